/*
 * Turns a word list's bytes into sorted worksheet words, supplies the texts and paper size a sheet
 * needs, and computes where entries and key lines fall on pages. The Worksheet functions are
 * static and keep nothing between calls. PageFlow does keep state, its current page and line, so
 * entries must be placed in reading order. KeyGrid works out each position from the index alone,
 * so its cells can be asked for in any order.
 */
#include "editors/Worksheet.h"

#include "game/Alphabet.h"
#include "game/TileRules.h"
#include "wordlist/FieldCodec.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

// An exact, case-sensitive match; on an unknown name *kind keeps the value it had.
bool Worksheet::kindFromName(const QString &name, Kind *kind)
{
    if (name == QLatin1String("vocabulary"))
        *kind = Kind::Vocabulary;
    else if (name == QLatin1String("puzzle"))
        *kind = Kind::Puzzle;
    else
        return false;
    return true;
}

std::vector<WorksheetWord> Worksheet::liveWordsInOrder(const QByteArray &list, const QLocale &language)
{
    std::vector<WorksheetWord> words;
    const ListFormat::Kind kind = ListFormat::ofList(list).kind;
    const RecordLayout &layout = ListFormat::layoutOf(kind);
    // Room for every record, deleted ones included, so this is an upper bound on the live words.
    words.reserve(size_t(layout.recordCount(list.size())));
    forEachRecord(list, [&](qint64 n, const char *record) {
        if (WordEntry::isLiveRecord(layout, record))
            words.push_back({FieldCodec::displayText(kind, record, layout.wordBytes),
                             FieldCodec::displayText(kind, record + layout.definitionOffset(), layout.definitionBytes), qint16(n)});
    });
    const WordOrder order(language);
    // Stable, so that words the order holds equal stay in file order and the same list gives the
    // same sheet each time.
    std::stable_sort(words.begin(), words.end(),
                     [&order](const WorksheetWord &a, const WorksheetWord &b) { return order.compare(a.word, b.word) < 0; });
    return words;
}

QString Worksheet::defaultTitle(const QString &listPath)
{
    return QFileInfo(listPath).completeBaseName();
}

Worksheet::Paper Worksheet::paperFor(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
        return Paper::Letter;
    default:
        return Paper::A4;
    }
}

QSizeF Worksheet::paperSize(Paper paper)
{
    return paper == Paper::Letter ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
}

QStringList Worksheet::tileCells(const QString &word, const Alphabet &alphabet)
{
    QStringList cells = alphabet.cellsOf(alphabet.isClassic() ? word.left(WordEntry::WordWidth) : word);
    for (QString &cell : cells) {
        // A cell that has a key in this alphabet is one to guess; the rest stay readable.
        if (alphabet.keyOf(cell, false) != Alphabet::NoKey)
            cell = QStringLiteral("_");
    }
    return cells;
}

QString Worksheet::clue(const QString &word, const QString &definition, const Alphabet &alphabet)
{
    return TileRules::blankWord(definition, word, alphabet);
}

QString Worksheet::pageFooter(int page, int pageCount)
{
    return QCoreApplication::translate("Worksheet", "Page %1 of %2").arg(page).arg(pageCount);
}

QString Worksheet::numberFooter(quint32 number)
{
    return QCoreApplication::translate("Worksheet", "Sheet %1").arg(number);
}

PageFlow::Place PageFlow::place(int lines)
{
    lines = std::clamp(lines, 1, m_linesPerPage);
    if (m_line + lines > m_linesPerPage) {
        ++m_page;
        m_line = 0;
    }
    const Place at{m_page, m_line, lines};
    m_line += lines;
    return at;
}

void PageFlow::breakPage()
{
    // At the top of a page there is nothing to break, so repeated calls add no blank pages.
    if (m_line > 0) {
        ++m_page;
        m_line = 0;
    }
}

KeyGrid::Cell KeyGrid::cellOf(int index) const
{
    // With 3 rows and 2 columns a page holds 6: index 10 is on page 1, fifth there, so column 1,
    // row 1. Rows or columns below 1 count as 1, which also avoids dividing by zero.
    const int perPage = std::max(1, rows) * std::max(1, columns);
    const int onPage = index % perPage;
    return Cell{index / perPage, onPage / std::max(1, rows), onPage % std::max(1, rows)};
}

int KeyGrid::pageCount(int entries) const
{
    const int perPage = std::max(1, rows) * std::max(1, columns);
    // Rounded up: 7 entries at 6 a page need 2 pages.
    return entries <= 0 ? 0 : (entries + perPage - 1) / perPage;
}
