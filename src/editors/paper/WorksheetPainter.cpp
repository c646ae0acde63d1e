#include "editors/paper/WorksheetPainter.h"

#include "base/Failure.h"
#include "base/SafeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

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

QFont blanksFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(15);
    return font;
}

constexpr int KeyColumns = 3;
const char *const NoClue = QT_TRANSLATE_NOOP("WorksheetPainter", "(no clue)");

// Where things go on every page, in the device's pixels.
class SheetLayout
{
public:
    SheetLayout(QPagedPaintDevice &device, QPainter &painter, const Worksheet &sheet)
        : m_sheet(sheet),
          m_body(sheetFont(11), &device),
          // The painter's origin is the top left of the printable area.
          m_page(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()))
    {
        Q_UNUSED(painter);
        const QFontMetricsF title(sheetFont(16, true), &device);
        const QFontMetricsF footer(sheetFont(9), &device);
        m_line = m_body.lineSpacing();
        m_bodyTop = title.lineSpacing() * 1.6;
        m_footerHeight = footer.lineSpacing() * 1.5;
        // The vocabulary table's heading takes a line and a half of every page.
        m_tableHead = sheet.kind == Worksheet::Kind::Vocabulary ? m_line * 1.5 : 0;
        m_linesPerPage = int((m_page.height() - m_bodyTop - m_footerHeight - m_tableHead) / m_line);
        m_wordColumn = m_page.width() * 0.3;
    }

    int linesPerPage() const { return m_linesPerPage; }
    double line() const { return m_line; }
    QRectF page() const { return m_page; }
    double bodyTop() const { return m_bodyTop + m_tableHead; }
    double wordColumn() const { return m_wordColumn; }
    double clueIndent() const { return m_body.horizontalAdvance(QStringLiteral("00000. ")); }

    QString clueOf(const WorksheetWord &w) const
    {
        return w.definition.isEmpty() ? QCoreApplication::translate("WorksheetPainter", NoClue) : Worksheet::clue(w.word, w.definition);
    }

    int wrappedLines(const QString &text, double width) const
    {
        const QRectF box = m_body.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text);
        return std::max(1, int(std::ceil(box.height() / m_line - 0.01)));
    }

    // An entry's height in body lines.
    int linesOf(const WorksheetWord &w) const
    {
        if (m_sheet.kind == Worksheet::Kind::Vocabulary)
            return std::max(wrappedLines(w.word, m_wordColumn), wrappedLines(w.definition, m_page.width() - m_wordColumn));
        // The blanks line in its larger type, the clue, a line between entries.
        return 2 + wrappedLines(clueOf(w), m_page.width() - clueIndent()) + 1;
    }

private:
    const Worksheet &m_sheet;
    QFontMetricsF m_body;
    QRectF m_page;
    double m_line = 1;
    double m_bodyTop = 0;
    double m_footerHeight = 0;
    double m_tableHead = 0;
    double m_wordColumn = 0;
    int m_linesPerPage = 1;
};

void paintFrame(QPainter &painter, const SheetLayout &layout, const QString &title, int page, int pageCount)
{
    const QRectF area = layout.page();
    painter.setFont(sheetFont(16, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), layout.bodyTop()), Qt::AlignLeft | Qt::AlignTop,
                     title);
    painter.setFont(sheetFont(9));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, Worksheet::pageFooter(page, pageCount));
    painter.setFont(sheetFont(11));
}

void paintTableHead(QPainter &painter, const SheetLayout &layout)
{
    const QRectF area = layout.page();
    const double top = layout.bodyTop() - layout.line() * 1.5;
    painter.setFont(sheetFont(11, true));
    painter.drawText(QRectF(area.left(), top, layout.wordColumn(), layout.line()), Qt::AlignLeft, QStringLiteral("Word"));
    painter.drawText(QRectF(area.left() + layout.wordColumn(), top, area.width() - layout.wordColumn(), layout.line()),
                     Qt::AlignLeft, QStringLiteral("Definition"));
    const double rule = top + layout.line() * 1.2;
    painter.drawLine(QPointF(area.left(), rule), QPointF(area.right(), rule));
    painter.setFont(sheetFont(11));
}

void paintEntry(QPainter &painter, const SheetLayout &layout, const Worksheet &sheet, int index, const PageFlow::Place &at)
{
    const WorksheetWord &w = sheet.words[size_t(index)];
    const QRectF area = layout.page();
    const double top = layout.bodyTop() + at.line * layout.line();
    const double height = at.lines * layout.line();
    painter.save();
    painter.setClipRect(QRectF(area.left(), top, area.width(), height));
    if (sheet.kind == Worksheet::Kind::Vocabulary) {
        painter.drawText(QRectF(area.left(), top, layout.wordColumn(), height), Qt::TextWordWrap, w.word);
        painter.drawText(QRectF(area.left() + layout.wordColumn(), top, area.width() - layout.wordColumn(), height),
                         Qt::TextWordWrap, w.definition);
    } else {
        const double indent = layout.clueIndent();
        painter.drawText(QRectF(area.left(), top, indent, layout.line() * 2), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(index + 1) + QLatin1Char('.'));
        painter.setFont(blanksFont());
        painter.drawText(QRectF(area.left() + indent, top, area.width() - indent, layout.line() * 2),
                         Qt::AlignLeft | Qt::AlignVCenter, Worksheet::blanksLine(w.word));
        painter.setFont(sheetFont(11));
        painter.drawText(QRectF(area.left() + indent, top + layout.line() * 2, area.width() - indent, height),
                         Qt::TextWordWrap, layout.clueOf(w));
    }
    painter.restore();
}
} // namespace

bool paintWorksheet(QPagedPaintDevice &device, const Worksheet &sheet, const WorksheetProgress &progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const SheetLayout layout(device, painter, sheet);

    // The places first (a few bytes an entry), so that every page can say how many there are.
    std::vector<PageFlow::Place> places;
    places.reserve(sheet.words.size());
    PageFlow flow(layout.linesPerPage());
    for (const WorksheetWord &w : sheet.words)
        places.push_back(flow.place(layout.linesOf(w)));
    const int bodyPages = std::max(1, flow.pageCount());
    KeyGrid key;
    key.rows = std::max(1, layout.linesPerPage() - 2); // below the key's heading
    key.columns = KeyColumns;
    const bool withKey = sheet.kind == Worksheet::Kind::Puzzle && !sheet.words.empty();
    const int pageCount = bodyPages + (withKey ? key.pageCount(int(sheet.words.size())) : 0);

    int page = 0;
    const auto beginPage = [&](const QString &title) {
        if (page > 0)
            device.newPage();
        ++page;
        if (progress && !progress(page, pageCount))
            return false;
        paintFrame(painter, layout, title, page, pageCount);
        return true;
    };

    size_t next = 0;
    for (int bodyPage = 0; bodyPage < bodyPages; ++bodyPage) {
        if (!beginPage(sheet.title)) {
            painter.end();
            return false;
        }
        if (sheet.kind == Worksheet::Kind::Vocabulary)
            paintTableHead(painter, layout);
        for (; next < places.size() && places[next].page == bodyPage; ++next)
            paintEntry(painter, layout, sheet, int(next), places[next]);
    }

    if (withKey) {
        const QString keyTitle = QCoreApplication::translate("WorksheetPainter", "%1: answer key").arg(sheet.title);
        const QRectF area = layout.page();
        const double columnWidth = area.width() / KeyColumns;
        int keyPage = -1;
        for (int i = 0; i < int(sheet.words.size()); ++i) {
            const KeyGrid::Cell cell = key.cellOf(i);
            if (cell.page != keyPage) {
                keyPage = cell.page;
                if (!beginPage(keyTitle)) {
                    painter.end();
                    return false;
                }
            }
            const double top = layout.bodyTop() + cell.row * layout.line();
            painter.drawText(QRectF(area.left() + cell.column * columnWidth, top, columnWidth, layout.line()),
                             Qt::AlignLeft | Qt::TextSingleLine,
                             QString::number(i + 1) + QStringLiteral(". ") + sheet.words[size_t(i)].word);
        }
    }
    return painter.end();
}

PdfOutcome writeWorksheetPdf(const QString &path, const Worksheet &sheet, Worksheet::Paper paper,
                             const WorksheetProgress &progress, QString *problem)
{
    const auto cannotWrite = [&](const QString &why) {
        *problem = QCoreApplication::translate("WorksheetPainter", "Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
        return PdfOutcome::Failed;
    };
    Failure failure;
    if (!mayReplace(path, &failure))
        return cannotWrite(failure.description);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(file.errorString());
    bool cancelled = false;
    const WorksheetProgress watched = [&](int page, int pageCount) {
        if (!progress || progress(page, pageCount))
            return true;
        cancelled = true;
        return false;
    };
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Wendle Hangman"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(paper == Worksheet::Paper::Letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
        painted = paintWorksheet(writer, sheet, watched);
    }
    if (cancelled) {
        file.cancelWriting();
        return PdfOutcome::Cancelled;
    }
    if (!painted) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : QCoreApplication::translate("WorksheetPainter", "the pages could not be drawn");
        file.cancelWriting();
        return cannotWrite(why);
    }
    if (!commitChecked(file, &failure))
        return cannotWrite(failure.description);
    return PdfOutcome::Written;
}
