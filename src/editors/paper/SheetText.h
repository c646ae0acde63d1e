#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <vector>

class QPainter;
class QPaintDevice;
class QRectF;

// A font of a sheet with its measures on the device, made once, and the advance of each Latin-1 letter
// it holds once asked, so that a text's width can be bounded without laying the text out.
struct SheetFont
{
    SheetFont(const QFont &font, QPaintDevice &device);
    // More than a line of the text could be wide, kerning included; infinity for a text with a letter
    // beyond Latin-1 or missing from the font.
    double widthBound(const QString &text) const;

    QFont font;
    QFontMetricsF metrics;

private:
    mutable std::array<double, 256> m_advances; // infinity for a letter the font lacks, NaN until asked
};

// The wrapped texts of a sheet, laid out once while the pages are planned. What is kept is only where
// each line begins (a few bytes a text), so that drawing a text is drawing its lines, with no second
// layout, and a list of any length stays small. A text this cannot draw exactly as a word-wrapped box
// would (another script or direction, a line wider than its box, a font standing in for some letters,
// breaks or tabs of its own) is kept as a box and drawn as one.
class SheetTexts
{
public:
    explicit SheetTexts(const QPaintDevice &device) : m_device(device) {}

    // Room for that many texts, about a line each, made at once rather than grown.
    void reserve(size_t texts)
    {
        m_first.reserve(texts);
        m_starts.reserve(texts);
    }

    // The text's height as a box of that width wraps it (never less than a line). The texts are numbered
    // from 0 in the order they are added.
    double add(const QString &text, const SheetFont &font, double width);
    // The painter's font is the one it was added with; box as the word-wrapped box would be drawn.
    void draw(QPainter &painter, int index, const QString &text, const SheetFont &font, const QRectF &box) const;
    bool isBox(int index) const { return m_first[size_t(index)] & BoxFlag; }

private:
    static constexpr quint32 BoxFlag = 0x80000000u;
    const QPaintDevice &m_device;
    std::vector<quint32> m_first; // a text's first entry in m_starts, with BoxFlag for a box
    std::vector<quint16> m_starts; // where each of a text's lines begins
};

// One line of plain text where QPainter::drawText(box, flags, text) without wrapping puts it, without
// that call's layout, when the text is known to be at most width wide; else by that call, which clips
// it to the box.
void drawLineIn(QPainter &painter, const SheetFont &font, const QRectF &box, int flags, const QString &text, double width);
