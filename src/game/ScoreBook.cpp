#include "game/ScoreBook.h"

#include "base/Failure.h"
#include "base/SafeFiles.h"
#include "wordlist/FileSystem.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

namespace {
// A count read back from a file: anything but a whole number from 0 up is no count.
int countOf(const QJsonValue &value)
{
    const double n = value.toDouble(-1);
    if (!value.isDouble() || n < 0 || n > std::numeric_limits<int>::max() || n != double(qint64(n)))
        return 0;
    return int(n);
}

int plusOne(int n)
{
    return n < std::numeric_limits<int>::max() ? n + 1 : n;
}

QString canonical(const QString &listPath)
{
    const QFileInfo info(listPath);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? info.absoluteFilePath() : real;
}
} // namespace

ScoreBook::ScoreBook(QString folder, FileSystem &files) : m_folder(std::move(folder)), m_files(files) {}

QString ScoreBook::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Hangman");
}

QString ScoreBook::fileOf(const QString &listPath) const
{
    const QByteArray hash = QCryptographicHash::hash(canonical(listPath).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QStringLiteral("scores-") + QString::fromLatin1(hash.left(16)) + QStringLiteral(".json"));
}

void ScoreBook::useList(const QString &listPath)
{
    const QString list = listPath.isEmpty() ? QString() : canonical(listPath);
    if (list == m_list)
        return;
    m_list = list;
    m_session = Totals{};
    load();
    if (m_changed)
        m_changed();
}

std::optional<Failure> ScoreBook::record(const QString &listPath, bool won, const QString &word)
{
    useList(listPath);
    count(won);
    if (!won && !word.isEmpty())
        m_missed[word] = plusOne(m_missed.value(word));
    const auto failed = save();
    if (m_changed)
        m_changed();
    return failed;
}

void ScoreBook::count(bool won)
{
    for (Totals *t : {&m_session, &m_kept}) {
        if (won) {
            t->wins = plusOne(t->wins);
            t->run = plusOne(t->run);
        } else {
            t->losses = plusOne(t->losses);
            t->run = 0;
        }
    }
}

std::vector<ScoreBook::Missed> ScoreBook::mostMissed(const QLocale &language) const
{
    const WordOrder order(language);
    std::vector<Missed> words;
    for (auto it = m_missed.cbegin(); it != m_missed.cend(); ++it)
        words.push_back({it.key(), it.value()});
    std::sort(words.begin(), words.end(), [&order](const Missed &a, const Missed &b) {
        return a.count != b.count ? a.count > b.count : order.compare(a.word, b.word) < 0;
    });
    return words;
}

std::optional<Failure> ScoreBook::clear()
{
    m_session = Totals{};
    m_kept = Totals{};
    m_missed.clear();
    std::optional<Failure> failed;
    if (!m_list.isEmpty()) {
        const QString path = fileOf(m_list);
        Failure failure;
        const bool removed = !m_files.exists(path) || m_files.remove(path, &failure);
        m_saveProblem = removed ? QString() : failure.description;
        if (!removed)
            failed = Failure{Failure::PathFileAccessError, m_saveProblem};
    }
    if (m_changed)
        m_changed();
    return failed;
}

void ScoreBook::load()
{
    m_kept = Totals{};
    m_missed.clear();
    m_unreadableKeptAt.clear();
    m_unsaved.clear();
    if (m_list.isEmpty())
        return;
    // A score file is a few kilobytes; anything far larger is not one of ours. A FIFO or a device
    // under its name is not waited on nor read without end, and is left where it is.
    const auto bytes = readRegularFile(fileOf(m_list), 16 * 1024 * 1024, nullptr);
    if (!bytes)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject()) {
        keepAside(fileOf(m_list));
        return;
    }
    const QJsonObject root = document.object();
    // Another list whose path gives the same file name: its scores are not this list's.
    if (root.value(QStringLiteral("list")).toString() != m_list)
        return;
    m_kept.wins = countOf(root.value(QStringLiteral("wins")));
    m_kept.losses = countOf(root.value(QStringLiteral("losses")));
    m_kept.run = countOf(root.value(QStringLiteral("run")));
    const QJsonArray missed = root.value(QStringLiteral("missed")).toArray();
    for (const QJsonValue &item : missed) {
        const QJsonObject entry = item.toObject();
        const QString word = entry.value(QStringLiteral("word")).toString();
        const int n = countOf(entry.value(QStringLiteral("count")));
        if (!word.isEmpty() && n > 0)
            m_missed[word] = n;
    }
}

// The next save would put zeros in its place: the old file is moved to a name of its own first.
void ScoreBook::keepAside(const QString &path)
{
    const QString base = path.chopped(int(qstrlen(".json"))) + QStringLiteral("-unreadable");
    QString aside = base + QStringLiteral(".json");
    for (int n = 2; QFile::exists(aside); ++n)
        aside = base + QStringLiteral("-%1.json").arg(n);
    if (QFile::rename(path, aside))
        m_unreadableKeptAt = aside;
    else
        m_unsaved = path; // left where it is, and not written over
}

std::optional<Failure> ScoreBook::save()
{
    if (m_list.isEmpty())
        return std::nullopt;
    if (!m_unsaved.isEmpty()) {
        m_saveProblem = QCoreApplication::translate("ScoreBook", "%1 could not be read as scores, nor moved aside").arg(m_unsaved);
        return Failure{Failure::PathFileAccessError, m_saveProblem};
    }
    QJsonArray missed;
    for (const Missed &m : mostMissed(QLocale::c())) // the same file on every desktop
        missed.append(QJsonObject{{QStringLiteral("word"), m.word}, {QStringLiteral("count"), m.count}});
    const QJsonObject root{
        {QStringLiteral("list"), m_list},
        {QStringLiteral("wins"), m_kept.wins},
        {QStringLiteral("losses"), m_kept.losses},
        {QStringLiteral("run"), m_kept.run},
        {QStringLiteral("missed"), missed},
    };
    if (!QDir().mkpath(m_folder)) {
        m_saveProblem = QCoreApplication::translate("ScoreBook", "cannot create the folder %1").arg(m_folder);
        return Failure{Failure::PathFileAccessError, m_saveProblem};
    }
    // Written whole beside the old file and renamed over it: a full disk or a crash leaves the old one.
    Failure failure;
    if (!writeFileAtomically(m_files, fileOf(m_list), QJsonDocument(root).toJson(), &failure)) {
        m_saveProblem = failure.description;
        return Failure{Failure::PathFileAccessError, m_saveProblem};
    }
    m_saveProblem.clear();
    return std::nullopt;
}
