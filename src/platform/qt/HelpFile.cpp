/*
 * Turns help text into a list of topics in one pass over its lines, then answers lookups by
 * context number, title or keyword with an index into that list. read() only fetches the bytes and
 * leaves the rest to parse(). The index of a topic is its place in the text, and the same index
 * serves as the contents mark and in the keyword entries. The locateHelpFile() functions stand
 * apart: they settle which path to read.
 */
#include "platform/qt/HelpFile.h"

#include "platform/LanguageFile.h"
#include "platform/qt/ProgramFolder.h"
#include "base/SafeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {
struct Directive
{
    QString name;
    QString argument;
};

// The '@' must be the line's very first character. "@Keywords  hint; word" gives the name
// "keywords" and the argument "hint; word".
std::optional<Directive> directiveOf(const QString &line)
{
    if (!line.startsWith(QLatin1Char('@')))
        return std::nullopt;
    const QString rest = line.mid(1);
    const qsizetype end = std::find_if(rest.begin(), rest.end(), [](QChar c) { return c.isSpace(); }) - rest.begin();
    return Directive{rest.left(end).toLower(), rest.mid(end).trimmed()};
}

// 0 stands for no number, so "abc", "-3" and "0" all come out the same.
int contextNumberOf(const QString &argument)
{
    bool ok = false;
    const int number = argument.toInt(&ok);
    return ok && number > 0 ? number : 0;
}
}

HelpFile HelpFile::parse(const QString &text)
{
    HelpFile file;
    QString content = text;
    // A byte order mark left in place would hide the '@' of a directive on the first line.
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);

    // CR LF is tried first; otherwise it would count as two line ends with a blank line between,
    // which would end a paragraph.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = content.split(lineEnd);
    for (const QString &line : lines) {
        const std::optional<Directive> directive = directiveOf(line);
        if (directive && directive->name == QLatin1String("topic")) {
            const QString title = directive->argument.isEmpty() ? QCoreApplication::translate("HelpFile", "Untitled topic") : directive->argument;
            file.m_topics.push_back(HelpTopic{title, 0, {}, {}});
            continue;
        }
        // Up to the first topic only @title has an effect, and a later one replaces an earlier
        // one.
        if (file.m_topics.empty()) {
            if (directive && directive->name == QLatin1String("title"))
                file.m_title = directive->argument;
            continue;
        }
        HelpTopic &topic = file.m_topics.back();
        if (!directive) {
            topic.body << line;
        } else if (directive->name == QLatin1String("context")) {
            // A number that is not valid leaves one given earlier in the same topic standing.
            if (const int number = contextNumberOf(directive->argument); number > 0)
                topic.contextNumber = number;
        } else if (directive->name == QLatin1String("keywords")) {
            for (const QString &keyword : directive->argument.split(QLatin1Char(';'))) {
                if (const QString trimmed = keyword.trimmed(); !trimmed.isEmpty())
                    topic.keywords << trimmed;
            }
        } else if (directive->name == QLatin1String("contents") && file.m_contents < 0) {
            // The topic being read is the last in the list: with three topics so far its index is
            // 2. The first @contents wins, as m_contents is no longer negative after it.
            file.m_contents = static_cast<int>(file.m_topics.size()) - 1;
        }
    }
    if (file.m_contents < 0 && !file.m_topics.empty())
        file.m_contents = 0;
    return file;
}

std::optional<HelpFile> HelpFile::read(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    // A FIFO under the help file's name would hold the program for good; a help file is some
    // kilobytes, and one of gigabytes would not fit in memory.
    const auto bytes = readRegularFile(path, 16 * 1024 * 1024, nullptr);
    if (!bytes)
        return std::nullopt;
    return parse(QString::fromUtf8(*bytes));
}

int HelpFile::contentsTopic() const
{
    return m_contents;
}

int HelpFile::topicForContext(int contextNumber) const
{
    // Topics without a number hold 0, so a search for 0 would wrongly find the first of those.
    if (contextNumber <= 0)
        return -1;
    const auto found = std::find_if(m_topics.begin(), m_topics.end(),
                                    [contextNumber](const HelpTopic &t) { return t.contextNumber == contextNumber; });
    return found == m_topics.end() ? -1 : static_cast<int>(found - m_topics.begin());
}

// Only the title asked for is trimmed here, since parse() has trimmed the stored ones. Of several
// equal titles the first is found.
int HelpFile::topicForTitle(const QString &title) const
{
    const auto found = std::find_if(m_topics.begin(), m_topics.end(), [&title](const HelpTopic &t) {
        return t.title.compare(title.trimmed(), Qt::CaseInsensitive) == 0;
    });
    return found == m_topics.end() ? -1 : static_cast<int>(found - m_topics.begin());
}

std::vector<HelpKeyword> HelpFile::keywordIndex() const
{
    std::vector<HelpKeyword> index;
    for (int topic = 0; topic < static_cast<int>(m_topics.size()); ++topic) {
        // Starts afresh for each topic: "Hint; hint" in one topic gives one entry, spelled "Hint",
        // while another topic with the same keyword adds its own.
        QStringList seen;
        for (const QString &keyword : m_topics[topic].keywords) {
            if (seen.contains(keyword, Qt::CaseInsensitive))
                continue;
            seen << keyword;
            index.push_back(HelpKeyword{keyword, topic});
        }
    }
    // A stable sort keeps the entries of a keyword shared by several topics in the order of those
    // topics.
    std::stable_sort(index.begin(), index.end(), [](const HelpKeyword &a, const HelpKeyword &b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
    return index;
}

QString locateHelpFile(const QString &name)
{
    const QFileInfo given(name);
    // A relative name that exists from the current folder wins over the one in the data folder.
    if (given.isAbsolute() || given.exists())
        return name;
    const QString beside = QDir(programDataFolder()).filePath(name);
    return QFileInfo::exists(beside) ? beside : name;
}

QString locateHelpFile(const QString &name, const QStringList &languages)
{
    // Each candidate is tested through the search above, so a language's file in the data folder
    // counts too. The name chosen is still unlocated, hence the second call below.
    const QString chosen = fileForLanguages(name, languages, [](const QString &candidate) {
        return QFileInfo::exists(locateHelpFile(candidate));
    });
    return locateHelpFile(chosen);
}
