/*
 * Measures texts while a sheet's pages are planned, and later draws them where they were measured
 * without a second layout. SheetTexts::add tries the cheapest way first: one line by the width
 * bound, then a QTextLayout whose line starts are kept, and last a plain word-wrapped box.
 * SheetTexts::draw finds a text by the order it was added in and repeats the height steps of add,
 * so the two must change together.
 */
#include "editors/paper/SheetText.h"

#include <QPainter>
#include <QRectF>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace {
// Laid-out text is placed on a grid of 1/64 pixel, its top rounded toward zero.
double onTextGrid(double y)
{
    // For example 10.02 * 64 is 641.28, cut to 641, which gives 10.015625.
    return std::trunc(y * 64) / 64;
}

// Letters a line of its own can be drawn from as the wrapped box draws them: left to right, no break,
// tab or soft hyphen that the box would treat on its own.
bool drawsAsLines(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The last test also sends surrogates to the box, so a letter outside the 16-bit range is
        // not split.
        if (u < 0x20 || u == 0x9c || u == 0xad || u >= 0x590)
            return false;
    }
    return !text.isEmpty();
}
} // namespace

SheetFont::SheetFont(const QFont &f, QPaintDevice &device) : font(f), metrics(f, &device)
{
    m_advances.fill(std::numeric_limits<double>::quiet_NaN());
}

double SheetFont::widthBound(const QString &text) const
{
    double sum = 0;
    for (const QChar c : text) {
        if (c.unicode() >= m_advances.size())
            return std::numeric_limits<double>::infinity();
        double &advance = m_advances[c.unicode()];
        if (std::isnan(advance))
            advance = metrics.inFont(c) ? metrics.horizontalAdvance(c) : std::numeric_limits<double>::infinity();
        sum += advance;
    }
    // A tenth more and half a line's height are spare room: advances of 100 in a font 20 high give
    // 120, so the text counts as one line from a box width of 120.
    return sum * 1.1 + metrics.height() / 2;
}

double SheetTexts::add(const QString &text, const SheetFont &font, double width)
{
    const QFontMetricsF &metrics = font.metrics;
    const auto asBox = [&] {
        // A box has no line starts, but its entry still holds the current end of m_starts, because
        // draw reads it to find where the text before it ends.
        m_first.push_back(quint32(m_starts.size()) | BoxFlag);
        const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text);
        return std::max(metrics.lineSpacing(), box.height());
    };
    if (!drawsAsLines(text))
        return asBox();

    const size_t first = m_starts.size();
    // Most words, and many clues, are clearly shorter than their box: one line, with nothing to lay out.
    if (font.widthBound(text) <= width) {
        m_first.push_back(quint32(first));
        m_starts.push_back(0);
        return std::max(metrics.lineSpacing(), metrics.ascent() + metrics.descent());
    }
    const double leading = metrics.leading();
    QTextLayout layout(text, font.font, const_cast<QPaintDevice *>(&m_device));
    layout.setCacheEnabled(false);
    double height = -leading;
    bool lines = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0.0, width));
        // The box's own clipping and a stand-in font's other height are left to the box.
        if (line.naturalTextWidth() > width - 1e-6 || line.ascent() != metrics.ascent()
            || line.descent() != metrics.descent() || line.textStart() > 0xffff) {
            lines = false;
            break;
        }
        height += leading;
        height = std::ceil(height);
        height += line.ascent() + line.descent();
        m_starts.push_back(quint16(line.textStart()));
    }
    layout.endLayout();
    if (!lines) {
        // Starts already stored for this text go first, so that the box's entry and the next text
        // begin at the right place.
        m_starts.resize(first);
        return asBox();
    }
    m_first.push_back(quint32(first));
    return std::max(metrics.lineSpacing(), height);
}

void SheetTexts::draw(QPainter &painter, int index, const QString &text, const SheetFont &font, const QRectF &box) const
{
    const QFontMetricsF &metrics = font.metrics;
    if (isBox(index)) {
        painter.drawText(box, Qt::TextWordWrap, text);
        return;
    }
    const size_t first = m_first[size_t(index)];
    const size_t end = size_t(index) + 1 < m_first.size() ? (m_first[size_t(index) + 1] & ~BoxFlag) : m_starts.size();
    const double top = onTextGrid(box.top());
    const double lineHeight = metrics.ascent() + metrics.descent();
    double y = -metrics.leading();
    for (size_t i = first; i < end; ++i) {
        y += metrics.leading();
        y = std::ceil(y);
        const int start = m_starts[i];
        const int next = i + 1 < end ? m_starts[i + 1] : int(text.size());
        painter.drawText(QPointF(box.left(), top + y + metrics.ascent()), text.mid(start, next - start));
        y += lineHeight;
    }
}

void drawLineIn(QPainter &painter, const SheetFont &font, const QRectF &box, int flags, const QString &text, double width)
{
    const QFontMetricsF &metrics = font.metrics;
    // The width is an upper bound, enough to place text from the left but not to centre it or set
    // it to the right.
    if (width > box.width() || text.isEmpty() || (flags & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify | Qt::TextWordWrap))) {
        painter.drawText(box, flags, text);
        return;
    }
    const double height = metrics.ascent() + metrics.descent();
    double offset = 0;
    if (flags & Qt::AlignBottom)
        offset = box.height() - height;
    else if (flags & Qt::AlignVCenter)
        offset = (box.height() - height) / 2;
    painter.drawText(QPointF(box.left(), onTextGrid(box.top() + offset) + metrics.ascent()), text);
}
