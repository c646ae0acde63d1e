#include "Console.h"

#include <QStringEncoder>
#include <cstdio>
#include <unistd.h>

namespace {
// One encoder and one buffer for every line: an export writes tens of thousands of them.
void write(std::FILE *stream, QStringView text, bool newLine)
{
    static QStringEncoder encoder(QStringEncoder::Utf8);
    static QByteArray bytes;
    bytes.resize(encoder.requiredSpace(text.size()) + 1);
    char *end = encoder.appendToBuffer(bytes.data(), text);
    if (newLine)
        *end++ = '\n';
    std::fwrite(bytes.constData(), 1, size_t(end - bytes.constData()), stream);
}
} // namespace

namespace Console {

void bufferOutput()
{
    // Into a file or a pipe the lines go out in large blocks; a terminal still sees each line at once.
    if (!isatty(fileno(stdout)))
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
}

void out(QStringView line)
{
    write(stdout, line, true);
}

void text(QStringView text)
{
    write(stdout, text, false);
}

void bytes(QByteArrayView bytes)
{
    std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout);
}

void error(const QString &line)
{
    std::fflush(stdout);
    write(stderr, QString(QStringLiteral("hangman-words: ") + line), true);
}

void errorText(const QString &text)
{
    std::fflush(stdout);
    write(stderr, text, false);
}

} // namespace Console
