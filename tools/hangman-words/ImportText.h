#pragma once

#include "wordlist/WordEntry.h"

#include <QByteArray>
#include <QString>

// The word<TAB>definition lines of a UTF-8 text, each checked to fit a record exactly as written.
class ImportText
{
public:
    qint64 count = 0;  // lines, each one record; 0 when a line does not fit
    int errorLine = 0; // 1-based line of the first line that does not fit
    QString error;

    static ImportText parse(const QByteArray &utf8, const ListFormat &format = ListFormat::classic());
    // The records of the next most lines at the end of block, in the format's layout. After a parse
    // that found no fault, up to count (and no more than a list holds), a part at a time, so that
    // they are made where they are written from.
    void putRecords(QByteArray &block, qint64 most);

private:
    // Lines end in LF, CRLF or a lone CR (old Mac texts); the last line may have no end.
    struct Lines
    {
        Lines() = default;
        explicit Lines(QByteArrayView text)
            : at(text.data()), end(text.data() + text.size()), nextLf(find(at, '\n')), nextCr(find(at, '\r'))
        {
        }
        bool next(QByteArrayView *line); // without its end; false after the last
        const char *find(const char *from, char c) const;

        const char *at = nullptr;
        const char *end = nullptr;
        const char *nextLf = nullptr;
        const char *nextCr = nullptr;
    };
    qsizetype plainTab(QByteArrayView line) const;

    QByteArray m_text;
    Lines m_lines; // where putRecords goes on
    ListFormat::Kind m_kind = ListFormat::Kind::Classic;
    int m_wordLimit = WordEntry::WordWidth;
    int m_definitionLimit = WordEntry::DefinitionWidth;
    QByteArray m_made; // the records of the lines that are not plain, in order
    qsizetype m_madeAt = 0;
};

// Empty when the word and definition fit a record of the format exactly as given (*entry is filled
// only then), else why not.
QString fitProblem(QStringView word, QStringView definition, WordEntry *entry,
                   const ListFormat &format = ListFormat::classic());
