#pragma once

#include <QLocale>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

// A list put on paper for a class: the rules of what goes where. The painting is the paper/ folder's.
struct WorksheetWord
{
    QString word;
    QString definition;
    qint16 record = 0; // its record number in the list
};

class Alphabet;

struct Worksheet
{
    enum class Kind { Vocabulary, Puzzle };
    enum class Paper { A4, Letter };

    Kind kind = Kind::Vocabulary;
    QString title;
    std::vector<WorksheetWord> words; // in the sheet's order
    // The number that made its random choices, printed at its foot so that it can be made again; none
    // when nothing on it was left to chance.
    std::optional<quint32> number;
    QString language; // a Unicode list's (its letters are the blanks); empty for a classic list

    // "vocabulary" or "puzzle", as the tool names them.
    static bool kindFromName(const QString &name, Kind *kind);
    // The list's live words, sorted as the editor shows them (equal words in file order).
    static std::vector<WorksheetWord> liveWordsInOrder(const QByteArray &list, const QLocale &language);
    // The list's name without its extension, the title a sheet has unless given another.
    static QString defaultTitle(const QString &listPath);
    // Letter where that is the paper in the shops (North and Central America, the Philippines), else A4.
    static Paper paperFor(const QLocale &locale);
    static QSizeF paperSize(Paper paper); // in millimetres

    // The definition with the word blanked, as the hint on the list's board shows it.
    static QString clue(const QString &word, const QString &definition, const Alphabet &alphabet);
    static QString pageFooter(int page, int pageCount); // page from 1
    static QString numberFooter(quint32 number);
    // The word as the game first shows it, one cell a tile: '_' for a letter to guess, ' ' for the gap
    // between words, and what the player is not asked to guess as it is.
    // The alphabet is the board's for the list: a classic list's A to Z, or the letters of a Unicode list's language.
    static QStringList tileCells(const QString &word, const Alphabet &alphabet);
};

// Entries laid on pages from the top: one that does not fit in what is left of a page begins the next
// page, and one taller than a page is given a page of its own and cut at its foot.
class PageFlow
{
public:
    struct Place
    {
        int page = 0; // from 0
        int line = 0; // of the page, from 0
        int lines = 1; // as placed: at most a page
    };

    explicit PageFlow(int linesPerPage) : m_linesPerPage(linesPerPage < 1 ? 1 : linesPerPage) {}

    Place place(int lines);
    // The next entry begins a page of its own.
    void breakPage();
    int pageCount() const { return m_line == 0 ? m_page : m_page + 1; }

private:
    int m_linesPerPage;
    int m_page = 0;
    int m_line = 0;
};

// The answer key: "n. WORD" lines in columns, down the first column of a page, then the next.
struct KeyGrid
{
    int rows = 1;
    int columns = 1;

    struct Cell
    {
        int page = 0; // from the key's first page, from 0
        int column = 0;
        int row = 0;
    };
    Cell cellOf(int index) const;
    int pageCount(int entries) const;
};
