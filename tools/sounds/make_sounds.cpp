// Writes the game's four sounds as WAV files (16-bit mono, 44.1 kHz) into the folder named:
//   make-sounds resources/sounds
// Each is a few soft bell-like notes: a rising pair for a right guess, one low falling note for a
// wrong one, a rising major arpeggio for a won word and a falling minor one for a lost word.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

struct Note
{
    double hz;      // at the start
    double endHz;   // at the end: a slide when it differs
    double seconds; // until the next note starts
    double ring;    // how long it sounds on under the next ones
    double level;   // 0 to 1
};

std::vector<double> render(const std::vector<Note> &notes)
{
    double length = 0;
    double start = 0;
    for (const Note &n : notes) {
        length = std::max(length, start + n.seconds + n.ring);
        start += n.seconds;
    }
    std::vector<double> samples(size_t(std::ceil(length * Rate)) + 1, 0.0);
    start = 0;
    for (const Note &n : notes) {
        const double span = n.seconds + n.ring;
        double phase = 0;
        for (size_t i = 0; i < size_t(span * Rate); ++i) {
            const double t = double(i) / Rate;
            const double hz = n.hz + (n.endHz - n.hz) * std::min(1.0, t / span);
            phase += 2 * Pi * hz / Rate;
            // A short rise against clicks, then a bell's decay; a soft second and third partial.
            const double envelope = std::min(1.0, t / 0.006) * std::exp(-4.5 * t / span) * std::min(1.0, (span - t) / 0.01);
            const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
            samples[size_t(start * Rate) + i] += n.level * envelope * tone / 1.33;
        }
        start += n.seconds;
    }
    return samples;
}

bool writeWav(const QString &path, const std::vector<double> &samples)
{
    QByteArray pcm;
    pcm.reserve(int(samples.size() * 2));
    for (double s : samples) {
        const qint16 v = qint16(std::lround(std::max(-1.0, std::min(1.0, s)) * 32767 * 0.6));
        char b[2];
        qToLittleEndian(v, b);
        pcm.append(b, 2);
    }
    QByteArray wav;
    const auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    const auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    u32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);        // PCM
    u16(1);        // mono
    u32(Rate);
    u32(Rate * 2); // bytes a second
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(pcm.size()));
    wav.append(pcm);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::vector<std::pair<const char *, std::vector<Note>>> sounds = {
        {"right.wav", {{659.3, 659.3, 0.07, 0.05, 0.8}, {880.0, 880.0, 0.12, 0.06, 0.8}}},
        {"wrong.wav", {{220.0, 174.6, 0.26, 0.04, 1.0}}},
        {"won.wav",
         {{523.3, 523.3, 0.10, 0.05, 0.7}, {659.3, 659.3, 0.10, 0.05, 0.7}, {784.0, 784.0, 0.10, 0.05, 0.7},
          {1046.5, 1046.5, 0.30, 0.10, 0.8}}},
        {"lost.wav",
         {{392.0, 392.0, 0.16, 0.05, 0.8}, {311.1, 311.1, 0.16, 0.05, 0.8}, {261.6, 246.9, 0.40, 0.05, 0.9}}},
    };
    for (const auto &[name, notes] : sounds) {
        if (!writeWav(folder.filePath(QLatin1String(name)), render(notes))) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
