/*
 * Paints a worksheet's pages on a paged device and writes them as a PDF. The work has two passes:
 * SheetLayout measures the entries, SheetPlan turns their heights into pages and places, and the
 * pages are then painted from those places, with a puzzle's answer key last. Measuring also stores
 * the texts' line starts in the layout, and painting finds them again by number, so both passes
 * must take the same texts in the same order. writeWorksheetPdf runs this into a QSaveFile, which
 * is committed after a full painting and cancelled otherwise.
 */
#include "editors/paper/WorksheetPainter.h"

#include "base/Failure.h"
#include "base/SafeFiles.h"
#include "editors/SheetPlan.h"
#include "editors/paper/SheetText.h"
#include "game/Alphabet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
// Liberation Sans is installed with the program's fonts; any sans serif stands in for it.
QFont sheetFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString text(const char *source)
{
    // The context must be the one in the QT_TRANSLATE_NOOP marks, which merely register a string;
    // the lookup happens here at run time.
    return QCoreApplication::translate("WorksheetPainter", source);
}

// Sizes on paper: a child writes a letter in a blank 8 mm wide, on a line with room above it.
constexpr double BlankWidthMm = 8.5;
// From the start of one blank to the next, so 2 mm stay free between blanks 8.5 mm wide.
constexpr double CellPitchMm = 10.5;
constexpr double BlanksRowMm = 13;
constexpr double EntryGapMm = 6;
constexpr double NameLineMm = 13;
constexpr double KeyHeadingMm = 7; // from the words to the key's heading, the cut line halfway
constexpr double CellPaddingMm = 2.2; // above and below a vocabulary row's text
// Both the plan and the painting take the number from here; if they differed, keys would land in
// columns that are not there.
constexpr int KeyColumns = 3;
// Left, top, right, bottom: a page 210 mm wide keeps 174 mm for the sheet.
const QMarginsF PageMarginsMm(18, 15, 18, 15);

QFont titleFont() { return sheetFont(18, true); }
QFont footerFont() { return sheetFont(9); }
QFont clueFont() { return sheetFont(12); }
QFont numberFont() { return sheetFont(13, true); }
QFont shownFont() { return sheetFont(20); }
QFont tableFont() { return sheetFont(13); }
QFont tableHeadFont() { return sheetFont(13, true); }
QFont keyFont() { return sheetFont(12); }
QFont keyHeadFont() { return sheetFont(14, true); }

// Where things go on every page, in the device's pixels.
class SheetLayout
{
public:
    // Keeps references to the device and the sheet, so both must outlive the layout. The printable
    // area and resolution are read here once, so page size, margins and resolution must be set
    // before.
    SheetLayout(QPagedPaintDevice &device, const Worksheet &sheet)
        : m_device(device),
          m_sheet(sheet),
          m_alphabet(Alphabet::ofLanguage(sheet.language)),
          m_dpi(device.logicalDpiY()),
          // The painter's origin is the top left of the printable area.
          m_page(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size())),
          m_table(tableFont(), device),
          m_clue(clueFont(), device),
          m_number(numberFont(), device),
          m_shown(shownFont(), device),
          m_key(keyFont(), device),
          m_texts(device)
    {
        m_titleHeight = metrics(titleFont()).lineSpacing() * 1.4;
        m_footerHeight = metrics(footerFont()).lineSpacing() * 1.8;
        m_bodyTop = m_titleHeight + mm(NameLineMm) + mm(5);
        // A puzzle has no table head, so its body starts right at tableTop.
        m_tableHead = isPuzzle() ? 0 : rowHeight(1, tableHeadFont());
        m_wordColumn = m_page.width() * 0.32;
        // Room for a number of four digits with its point, and a gap before the blanks.
        m_indent = metrics(numberFont()).horizontalAdvance(QStringLiteral("0000.")) + mm(3);
        // Digits are as wide as each other: a number is as wide as that many noughts.
        for (int digits = 1; digits < int(m_numberWidths.size()); ++digits)
            m_numberWidths[size_t(digits)] = m_number.metrics.horizontalAdvance(QString(digits, QLatin1Char('0')) + QLatin1Char('.'));
    }

    bool isPuzzle() const { return m_sheet.kind == Worksheet::Kind::Puzzle; }
    const Alphabet &alphabet() const { return m_alphabet; } // the board's: its letters are blanked
    // At 300 dots an inch, 8.5 mm are about 100.4 pixels.
    double mm(double millimetres) const { return millimetres * m_dpi / 25.4; }
    QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, &m_device); }
    QRectF page() const { return m_page; }
    double titleHeight() const { return m_titleHeight; }
    double bodyTop() const { return m_bodyTop + m_tableHead; }
    double tableTop() const { return m_bodyTop; }
    // What is left between the body's top and the footer. The plan fills this height and the
    // painting clips to it.
    double bodyHeight() const { return m_page.height() - bodyTop() - m_footerHeight; }
    double wordColumn() const { return m_wordColumn; }
    double indent() const { return m_indent; }
    double keyRow() const { return m_key.metrics.lineSpacing() * 1.25; }
    const SheetFont &table() const { return m_table; }
    const SheetFont &clue() const { return m_clue; }
    const SheetFont &number() const { return m_number; }
    const SheetFont &shown() const { return m_shown; }
    const SheetFont &key() const { return m_key; }
    const SheetTexts &texts() const { return m_texts; }
    void reserveTexts(size_t count) { m_texts.reserve(count); }
    // The width of "N." for an entry's number, or more than any room when not known.
    double numberWidth(int number) const
    {
        const int digits = int(QString::number(number).size());
        // The table holds widths for one to five digits, index 0 being unused. From 100000 on the
        // answer is infinity, which makes drawLineIn leave the number to the painter's own call.
        return digits < int(m_numberWidths.size()) ? m_numberWidths[size_t(digits)] : std::numeric_limits<double>::infinity();
    }
    double keyHeading() const { return mm(KeyHeadingMm) + metrics(keyHeadFont()).lineSpacing() * 1.3; }
    // A page of the key alone has its heading as its title, and no name line.
    double keyPageTop() const { return m_titleHeight + mm(3); }
    // Rounded down, so that a last row that would reach into the footer goes to the next page.
    int keyRowsOnOwnPage() const { return int((m_page.height() - keyPageTop() - m_footerHeight) / keyRow()); }

    QString clueOf(const WorksheetWord &w) const
    {
        // Called once to measure and again to paint. Both calls must give the same text, since the
        // stored line starts are positions in it.
        return w.definition.isEmpty() ? text(QT_TRANSLATE_NOOP("WorksheetPainter", "(no clue)")) : Worksheet::clue(w.word, w.definition, m_alphabet);
    }

    // Laid out once here, where the pages are planned.
    double wrappedHeight(const QString &text, const SheetFont &font, double width)
    {
        // This also gives the text the next number, so a second call for the same text would shift
        // the numbers of all that follow.
        return m_texts.add(text, font, width);
    }
    double rowHeight(int lines, const QFont &font) const { return lines * metrics(font).lineSpacing() + 2 * mm(CellPaddingMm); }

    // An entry's height as placed, in whole pixels. A vocabulary entry's texts are numbered 2i and
    // 2i + 1, a puzzle's clue i.
    int heightOf(const WorksheetWord &w)
    {
        if (!isPuzzle()) {
            // The word is added before the definition, in a statement of its own, which fixes the
            // order of their numbers. The widths must match the boxes in paintEntry, or a text
            // kept as a box would wrap differently from its measured height.
            const double word = wrappedHeight(w.word, m_table, m_wordColumn - mm(3));
            const double text = std::max(word, wrappedHeight(w.definition, m_table, m_page.width() - m_wordColumn));
            // Rounded up so that no text loses a part of a pixel: at 300 dots an inch the padding
            // is 51.97, and with a text 57.2 high the entry takes 110.
            return int(std::ceil(text + 2 * mm(CellPaddingMm)));
        }
        // The fixed parts come to 21 mm, or 248.03 pixels at 300 dots an inch; a clue 59 pixels
        // high makes an entry of 308.
        return int(std::ceil(mm(BlanksRowMm) + mm(2) + wrappedHeight(clueOf(w), m_clue, m_page.width() - m_indent) + mm(EntryGapMm)));
    }

private:
    QPagedPaintDevice &m_device;
    const Worksheet &m_sheet;
    Alphabet m_alphabet;
    double m_dpi;
    QRectF m_page;
    double m_titleHeight = 0;
    double m_footerHeight = 0;
    double m_bodyTop = 0;
    double m_tableHead = 0;
    double m_wordColumn = 0;
    double m_indent = 0;
    SheetFont m_table;
    SheetFont m_clue;
    SheetFont m_number;
    SheetFont m_shown;
    SheetFont m_key;
    std::array<double, 6> m_numberWidths{};
    // Filled by heightOf during planning and read, unchanged, during painting.
    SheetTexts m_texts;
};

// The width is given on paper and scaled to the device. Flat caps end a line exactly at its end
// points, where Qt's default square cap would add half the pen's width at both ends.
QPen lineOf(const SheetLayout &layout, double millimetres, const QColor &colour = Qt::black,
            Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, layout.mm(millimetres), style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintFrame(QPainter &painter, const SheetLayout &layout, const Worksheet &sheet, const QString &title, int page,
                int pageCount)
{
    // The footers are aligned to the bottom of the whole page and so fall in the strip that
    // bodyHeight leaves free.
    const QRectF area = layout.page();
    painter.setFont(titleFont());
    painter.drawText(QRectF(area.left(), area.top(), area.width(), layout.titleHeight()), Qt::AlignLeft | Qt::AlignTop,
                     title);
    painter.setFont(footerFont());
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, Worksheet::pageFooter(page, pageCount));
    // The right corner stays empty on a sheet without a number.
    if (sheet.number)
        painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, Worksheet::numberFooter(*sheet.number));
}

// "Name: ______  Date: ____" under the title of every page a pupil gets.
void paintNameLine(QPainter &painter, const SheetLayout &layout)
{
    const QRectF area = layout.page();
    // The body, or the table head, starts 5 mm below this line.
    const double baseline = layout.titleHeight() + layout.mm(NameLineMm);
    painter.setFont(clueFont());
    const QFontMetricsF m = layout.metrics(clueFont());
    const QString name = text(QT_TRANSLATE_NOOP("WorksheetPainter", "Name:"));
    const QString date = text(QT_TRANSLATE_NOOP("WorksheetPainter", "Date:"));
    const double dateAt = area.left() + area.width() * 0.64;
    painter.drawText(QPointF(area.left(), baseline - layout.mm(1)), name);
    painter.drawText(QPointF(dateAt, baseline - layout.mm(1)), date);
    painter.setPen(lineOf(layout, 0.3));
    // The name's line starts 2 mm after its label, whatever the translation's length, and stops 8
    // mm before the date.
    painter.drawLine(QPointF(area.left() + m.horizontalAdvance(name) + layout.mm(2), baseline),
                     QPointF(dateAt - layout.mm(8), baseline));
    painter.drawLine(QPointF(dateAt + m.horizontalAdvance(date) + layout.mm(2), baseline), QPointF(area.right(), baseline));
    // Text takes the pen's colour, so the pen is set back for whatever is drawn next.
    painter.setPen(Qt::black);
}

void paintTableHead(QPainter &painter, const SheetLayout &layout)
{
    const QRectF area = layout.page();
    const double top = layout.tableTop();
    // The difference is the one row the constructor added for the head, so the rule below falls
    // exactly on the body's top.
    const double height = layout.bodyTop() - top;
    painter.setFont(tableHeadFont());
    const QRectF word(area.left(), top, layout.wordColumn(), height);
    const QRectF definition(area.left() + layout.wordColumn(), top, area.width() - layout.wordColumn(), height);
    painter.drawText(word, Qt::AlignLeft | Qt::AlignVCenter, text(QT_TRANSLATE_NOOP("WorksheetPainter", "Word")));
    painter.drawText(definition, Qt::AlignLeft | Qt::AlignVCenter, text(QT_TRANSLATE_NOOP("WorksheetPainter", "Definition")));
    painter.setPen(lineOf(layout, 0.5));
    painter.drawLine(QPointF(area.left(), top + height), QPointF(area.right(), top + height));
    painter.setPen(Qt::black);
}

// One blank a letter, the other tiles shown as the game shows them, over the line a child writes on.
// The blanks join the page's lines, drawn with one pen after its texts.
void paintBlanks(QPainter &painter, const SheetLayout &layout, const QStringList &cells, const QRectF &row,
                 std::vector<QLineF> &lines)
{
    const double baseline = row.bottom() - layout.mm(1);
    // A long word of a Unicode list has its blanks closer together, so that all of them fit the row.
    const double pitch = std::min(layout.mm(CellPitchMm), cells.isEmpty() ? 0.0 : row.width() / cells.size());
    // The blank keeps its share of the pitch: 20 cells in a row of 160 mm get 8 mm each and blanks
    // of about 6.5 mm, while 15 cells would still have the full 10.5 mm.
    const double blank = pitch * (BlankWidthMm / CellPitchMm);
    painter.setFont(layout.shown().font);
    for (int i = 0; i < cells.size(); ++i) {
        const double left = row.left() + i * pitch;
        // An underscore becomes a line, a space just takes up its pitch, and anything else is
        // drawn as it is.
        const QString &c = cells.at(i);
        if (c == QLatin1String("_"))
            lines.emplace_back(QPointF(left, baseline), QPointF(left + blank, baseline));
        else if (c != QLatin1String(" "))
            painter.drawText(QRectF(left, row.top(), blank, baseline - row.top()), Qt::AlignHCenter | Qt::AlignBottom, c);
    }
}

// An entry in its place; its lines (a rule or blanks) are added to the page's. Its texts stay inside it
// unless one was left to be drawn as a box or the entry is cut to fit a page (cut); only then does it
// need a clip of its own. The lines keep inside it without one.
void paintEntry(QPainter &painter, const SheetLayout &layout, const Worksheet &sheet, int index, const PageFlow::Place &at,
                bool cut, std::vector<QLineF> &lines)
{
    const WorksheetWord &w = sheet.words[size_t(index)];
    const QRectF area = layout.page();
    // The place's line and lines are device pixels here, because the plan was made from pixel
    // heights.
    const double top = layout.bodyTop() + at.line;
    const SheetTexts &texts = layout.texts();
    const bool vocabulary = sheet.kind == Worksheet::Kind::Vocabulary;
    const bool clip = cut || (vocabulary ? texts.isBox(2 * index) || texts.isBox(2 * index + 1) : texts.isBox(index));
    if (clip) {
        painter.save();
        // This replaces the body's clip until the restore at the end brings that one back.
        painter.setClipRect(QRectF(area.left(), top, area.width(), at.lines));
    }
    if (vocabulary) {
        const double pad = layout.mm(CellPaddingMm);
        const double height = at.lines - 2 * pad;
        const auto &font = layout.table();
        painter.setFont(font.font);
        texts.draw(painter, 2 * index, w.word, font, QRectF(area.left(), top + pad, layout.wordColumn() - layout.mm(3), height));
        texts.draw(painter, 2 * index + 1, w.definition, font,
                   QRectF(area.left() + layout.wordColumn(), top + pad, area.width() - layout.wordColumn(), height));
        // The rule is drawn 0.25 mm wide, half of it on either side, so 0.15 mm above the entry's
        // bottom keeps all of it inside.
        const double rule = top + at.lines - layout.mm(0.15);
        lines.emplace_back(QPointF(area.left(), rule), QPointF(area.right(), rule));
    } else {
        const double indent = layout.indent();
        const QRectF row(area.left() + indent, top, area.width() - indent, layout.mm(BlanksRowMm));
        painter.setFont(layout.number().font);
        // The box ends where paintBlanks has its writing line, so the number stands level with the
        // blanks and shown tiles.
        drawLineIn(painter, layout.number(), QRectF(area.left(), top, indent, row.height() - layout.mm(1)),
                   Qt::AlignLeft | Qt::AlignBottom, QString::number(index + 1) + QLatin1Char('.'), layout.numberWidth(index + 1));
        // This sets the font for the shown tiles, so the clue's font has to be set after it.
        paintBlanks(painter, layout, Worksheet::tileCells(w.word, layout.alphabet()), row, lines);
        painter.setFont(layout.clue().font);
        // The box is as high as the whole entry, more than is left below the blanks. Text drawn by
        // lines uses just its left and top, and a text kept as a box is held in by the clip set
        // above.
        texts.draw(painter, index, layout.clueOf(w), layout.clue(),
                   QRectF(row.left(), row.bottom() + layout.mm(2), row.width(), at.lines));
    }
    if (clip)
        painter.restore();
}

// Below the words: a dashed line to cut the key off along, then its heading.
void paintKeyHeading(QPainter &painter, const SheetLayout &layout, const QString &heading, double top)
{
    const QRectF area = layout.page();
    // Halfway into the gap, 3.5 mm below the end of the words.
    const double cut = top + layout.mm(KeyHeadingMm) / 2;
    painter.setPen(lineOf(layout, 0.3, QColor(0x60, 0x60, 0x60), Qt::DashLine));
    painter.drawLine(QPointF(area.left(), cut), QPointF(area.right(), cut));
    painter.setPen(Qt::black);
    painter.setFont(keyHeadFont());
    painter.drawText(QRectF(area.left(), top + layout.mm(KeyHeadingMm), area.width(), layout.keyHeading() - layout.mm(KeyHeadingMm)),
                     Qt::AlignLeft | Qt::AlignTop, heading);
}
} // namespace

// Returns false when painting cannot begin or end and also when progress asks to stop, so a caller
// that must tell these apart has to watch progress itself.
bool paintWorksheet(QPagedPaintDevice &device, const Worksheet &sheet, const WorksheetProgress &progress)
{
    // Margins change the printable area, so they are set before the painter begins and before
    // SheetLayout measures it.
    device.setPageMargins(PageMarginsMm, QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    SheetLayout layout(device, sheet);

    // The places first (a few bytes an entry), so that every page can say how many there are.
    std::vector<int> heights;
    heights.reserve(sheet.words.size());
    layout.reserveTexts(sheet.words.size() * (layout.isPuzzle() ? 1 : 2));
    // Measuring in the sheet's order, one time through, is what makes an entry's index lead to its
    // texts' numbers.
    for (const WorksheetWord &w : sheet.words)
        heights.push_back(layout.heightOf(w));
    std::optional<SheetPlan::Key> key;
    if (layout.isPuzzle())
        key = SheetPlan::Key{KeyColumns, int(std::ceil(layout.keyHeading())), int(std::ceil(layout.keyRow())),
                             layout.keyRowsOnOwnPage()};
    // The body's height is rounded down while the entries' heights were rounded up, so the plan
    // never counts on a pixel the page lacks. A vocabulary sheet passes no key.
    const SheetPlan plan(heights, int(layout.bodyHeight()), key);
    const int pageCount = plan.pageCount();
    const QString keyTitle = text(QT_TRANSLATE_NOOP("WorksheetPainter", "%1: answer key")).arg(sheet.title);

    int page = 0;
    // The device already has its first page when painting begins, so newPage is called from the
    // second on. Progress is asked before anything is drawn on the page, and false from here means
    // stop. The frame leaves the footer's font set, so callers must choose their own afterwards.
    const auto beginPage = [&](const QString &title) {
        if (page > 0)
            device.newPage();
        ++page;
        if (progress && !progress(page, pageCount))
            return false;
        paintFrame(painter, layout, sheet, title, page, pageCount);
        return true;
    };

    // Runs on from page to page. The inner loop stops at the first entry of another page, so it
    // relies on the places being in page order.
    size_t next = 0;
    const auto &places = plan.entries();
    std::vector<QLineF> lines;
    for (int bodyPage = 0; bodyPage < plan.bodyPages(); ++bodyPage) {
        if (!beginPage(sheet.title)) {
            painter.end();
            return false;
        }
        paintNameLine(painter, layout);
        if (!layout.isPuzzle())
            paintTableHead(painter, layout);
        // The entries keep to the body's width, as each one's own clip kept them.
        painter.save();
        // Set after the frame, the name line and the table head, which lie outside the body and
        // would be cut away.
        painter.setClipRect(QRectF(layout.page().left(), layout.bodyTop(), layout.page().width(), layout.bodyHeight()));
        lines.clear();
        for (; next < places.size() && places[next].page == bodyPage; ++next)
            paintEntry(painter, layout, sheet, int(next), places[next], places[next].lines < heights[next], lines);
        if (!lines.empty()) {
            // Blanks to write on are black and thicker; the rules between vocabulary rows are thin
            // and grey.
            painter.setPen(layout.isPuzzle() ? lineOf(layout, 0.35) : lineOf(layout, 0.25, QColor(0x80, 0x80, 0x80)));
            painter.drawLines(lines.data(), int(lines.size()));
            painter.setPen(Qt::black);
        }
        painter.restore();
    }

    if (plan.hasKey()) {
        const QRectF area = layout.page();
        const double columnWidth = area.width() / KeyColumns;
        // This holds for a key below the words; a page of the key alone sets its own top in the
        // loop.
        double rowsTop = layout.bodyTop() + plan.keyTop() + layout.keyHeading();
        if (plan.keySharesPage())
            paintKeyHeading(painter, layout, keyTitle, layout.bodyTop() + plan.keyTop());
        painter.setFont(layout.key().font);
        // The count of begun pages starts at 1 but the plan's pages at 0, so this is the page last
        // begun. After three body pages it is 2: a cell on page 2 goes below the words, and one on
        // page 3 begins a new page.
        int keyPage = page - 1;
        for (int i = 0; i < int(sheet.words.size()); ++i) {
            const SheetPlan::KeyCell cell = plan.keyCell(i);
            if (cell.page != keyPage) {
                keyPage = cell.page;
                if (!beginPage(keyTitle)) {
                    painter.end();
                    return false;
                }
                rowsTop = layout.keyPageTop();
                // beginPage has left the footer's font on the painter.
                painter.setFont(layout.key().font);
            }
            // The plan was given the row height rounded up, so rows placed at the exact height
            // take no more room than it set aside below the words.
            const double top = rowsTop + cell.row * layout.keyRow();
            const QString entry = QString::number(i + 1) + QStringLiteral(". ") + sheet.words[size_t(i)].word;
            // The columns keep 2 mm between them. An entry whose bound exceeds its cell, or is
            // infinite for a letter beyond Latin-1, goes through drawText and is clipped to the
            // cell.
            drawLineIn(painter, layout.key(), QRectF(area.left() + cell.column * columnWidth, top, columnWidth - layout.mm(2), layout.keyRow()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry, layout.key().widthBound(entry));
        }
    }
    return painter.end();
}

// The problem is written when the outcome is Failed and left alone otherwise; it must point to a
// string.
PdfOutcome writeWorksheetPdf(const QString &path, const Worksheet &sheet, Worksheet::Paper paper,
                             const WorksheetProgress &progress, QString *problem)
{
    const auto cannotWrite = [&](const QString &why) {
        *problem = text(QT_TRANSLATE_NOOP("WorksheetPainter", "Cannot write %1: %2")).arg(QDir::toNativeSeparators(path), why);
        return PdfOutcome::Failed;
    };
    Failure failure;
    if (!mayReplace(path, &failure))
        return cannotWrite(failure.description);
    // QSaveFile collects the pages in a temporary file, so a file already at the path stays as it
    // was until the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(file.errorString());
    bool cancelled = false;
    // paintWorksheet returns false for a stop and for a failure alike; the flag set here tells
    // them apart. Without a progress function the painting runs to its end.
    const WorksheetProgress watched = [&](int page, int pageCount) {
        if (!progress || progress(page, pageCount))
            return true;
        cancelled = true;
        return false;
    };
    bool painted = false;
    {
        // The writer lives just in this block, so it is done with the file before the file is
        // cancelled or committed.
        QPdfWriter writer(&file);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Wendle Hangman"));
        // The resolution and page size must be set before painting, as the layout turns them into
        // its pixel measures.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(Worksheet::paperSize(paper), QPageSize::Millimeter));
        painted = paintWorksheet(writer, sheet, watched);
    }
    // Tested before the painted flag, which is false after a stop too, so that a stop is not
    // reported as an error.
    if (cancelled) {
        file.cancelWriting();
        return PdfOutcome::Cancelled;
    }
    if (!painted) {
        // The file's error is read before cancelWriting, which sets an error of its own and would
        // hide the cause. When the file has none, the drawing itself failed.
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : text(QT_TRANSLATE_NOOP("WorksheetPainter", "the pages could not be drawn"));
        file.cancelWriting();
        return cannotWrite(why);
    }
    // A sheet painted in full can still fail here, and then the outcome is Failed with the reason
    // from the commit.
    if (!commitChecked(file, &failure))
        return cannotWrite(failure.description);
    return PdfOutcome::Written;
}
