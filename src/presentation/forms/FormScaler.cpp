/*
 * Lays a built form out at another scale, starting from the twips in its table each time, so that
 * rounding errors do not build up from one size to the next. apply stores the new BoardScale
 * before it passes the controls to layOut, which reads the factor and the board's origin from
 * there. Controls registered through place follow their entry in m_placed and not their table row,
 * until unplace drops the entry.
 */
#include "presentation/forms/FormScaler.h"

#include "presentation/forms/BuiltForm.h"
#include "presentation/forms/ScaledPicture.h"
#include "presentation/widgets/GallowsPicture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace {

// A capital's ink fills this much of its control's designed height when the text is read from afar.
constexpr double FarCapitalShare = 0.8;

// The control's place magnified and spread on every side by half the gap its pitch leaves: its edges
// fall where its neighbours' do, so that spread controls meet and never overlap.
QRect spreadPlace(const TwipsRect &cell, int pitch, double factor)
{
    // With pitch 780 and width 615 the gap is 82.5: a cell at 120 then ends at 817.5, just where
    // its neighbour at 900 begins. The corner below takes 1 off because QRect counts its bottom
    // right pixel in.
    const double gap = (pitch - cell.width) / 2.0;
    const auto pixels = [factor](double twips) { return int(std::lround(twips * factor / TwipsPerPixel)); };
    return QRect(QPoint(pixels(cell.left - gap), pixels(cell.top - gap)),
                 QPoint(pixels(cell.left + cell.width + gap) - 1, pixels(cell.top + cell.height + gap) - 1));
}

// The letters that reach furthest: the widest, a tail below the line, accents above the capitals.
const QString FarthestLetters = QStringLiteral("WQ\u00C4\u00C5\u00C9");

// Whether every letter's ink lies inside place with a pixel to spare, the line centred in it as a
// centred label draws it.
bool inkFits(const QFont &font, QSize place)
{
    const QFontMetrics metrics(font);
    const QRect inside = QRect(QPoint(0, 0), place).adjusted(1, 1, -1, -1);
    // tightBoundingRect measures ink from the baseline, so the centred line's baseline is needed
    // before the ink can be compared with the place.
    const int baseline = (place.height() - metrics.height()) / 2 + metrics.ascent();
    for (QChar letter : FarthestLetters) {
        const QRect ink = metrics.tightBoundingRect(QString(letter));
        const int left = (place.width() - metrics.horizontalAdvance(letter)) / 2;
        if (!inside.contains(ink.translated(left, baseline)))
            return false;
    }
    return true;
}

// The table's font grown until a capital's ink is the share of the cell's height, then shrunk while
// a letter would be cut.
QFont farFont(const FontDefinition &definition, int cellHeight, QSize place, double factor)
{
    QFont font = toQFont(definition, factor);
    const int capital = int(std::lround(cellHeight * FarCapitalShare));
    // Growth ends at the height of the place even if the capital falls short, and shrinking ends
    // at 1, the smallest pixel size Qt accepts. A cell 50 pixels high asks for an H of 40.
    while (font.pixelSize() < place.height() && QFontMetrics(font).tightBoundingRect(QStringLiteral("H")).height() < capital)
        font.setPixelSize(font.pixelSize() + 1);
    while (font.pixelSize() > 1 && !inkFits(font, place))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

// The window as parent deletes the scaler and lets of find it by name; form is kept by reference
// and has to stay alive while the scaler is used.
FormScaler::FormScaler(const BuiltForm &form, QWidget *window) : QObject(window), m_form(form)
{
    setObjectName(QStringLiteral("FormScaler"));
    m_scale.board = QRect(QPoint(0, 0), designedClientSize());
}

FormScaler *FormScaler::of(const QWidget *window)
{
    // Direct children only, or a window without a scaler could be given that of a dialog nested in
    // it.
    return window ? window->findChild<FormScaler *>(QStringLiteral("FormScaler"), Qt::FindDirectChildrenOnly) : nullptr;
}

QSize FormScaler::designedClientSize() const
{
    return twipsToPixels(m_form.definition().clientArea).size();
}

QPoint FormScaler::designedPlace() const
{
    const int bar = m_form.menuBar() ? m_form.menuBar()->height() : 0;
    return twipsToPixels(m_form.definition().clientArea).topLeft() - QPoint(0, bar);
}

void FormScaler::apply(const BoardScale &scale)
{
    if (scale == m_scale)
        return;
    // A board that merely moves keeps its fonts and pictures, and layOut then sets only geometry.
    const bool resized = scale.factor != m_scale.factor;
    m_scale = scale;
    const FormDefinition &definition = m_form.definition();
    const double factor = scale.factor;
    // Controls without a font in their row get none in layOut and inherit this one.
    if (resized)
        m_form.client()->setFont(toQFont(definition.font, factor));
    for (const ControlDefinition &control : definition.controls) {
        QWidget *widget = m_form.widget(control.objectName());
        if (!placed(widget))
            layOut(widget, control, resized);
    }
    for (const auto &[widget, control] : m_placed) {
        if (widget)
            layOut(widget, control, resized);
    }
}

void FormScaler::layOut(QWidget *widget, const ControlDefinition &control, bool resized)
{
    const double factor = m_scale.factor;
    const bool fromAfar = control.farPitch > 0 && factor > 1.0;
    QRect place = fromAfar ? spreadPlace(control.geometry, control.farPitch, factor) : twipsToPixels(control.geometry, factor);
    // A control in a container is placed relative to it and moves along with it; shifting it too
    // would count the board's origin twice.
    if (control.parent.isEmpty())
        place.translate(m_scale.board.topLeft());
    widget->setGeometry(place);
    if (!resized)
        return;
    if (fromAfar && control.font)
        widget->setFont(farFont(*control.font, twipsToPixels(control.geometry.height, factor), place.size(), factor));
    else if (control.font)
        widget->setFont(toQFont(*control.font, factor));
    // Tests the pitch and not fromAfar, so that a return to factor 1 restores the table's
    // alignment.
    if (auto *label = qobject_cast<QLabel *>(widget); label && control.farPitch > 0)
        label->setAlignment(fromAfar ? Qt::AlignCenter : control.alignment);
    if (auto *gallows = qobject_cast<GallowsPicture *>(widget)) {
        gallows->setBackground(pictureAtScale(control.picture, factor));
        gallows->setScale(factor);
    } else if (!control.picture.isEmpty()) {
        if (auto *picture = qobject_cast<QLabel *>(widget))
            picture->setPixmap(pictureAtScale(control.picture, factor));
    }
}

// The pointer leads into m_placed, so it is good only until the next place or unplace.
const ControlDefinition *FormScaler::placed(const QWidget *widget) const
{
    for (const auto &[placedWidget, control] : m_placed) {
        if (placedWidget == widget)
            return &control;
    }
    return nullptr;
}

void FormScaler::place(QWidget *widget, const ControlDefinition &definition)
{
    // Keeps one entry per widget; otherwise placed would go on finding the older one.
    unplace(widget);
    m_placed.emplace_back(widget, definition);
    layOut(widget, definition, true);
}

void FormScaler::unplace(QWidget *widget)
{
    const auto known = std::find_if(m_placed.begin(), m_placed.end(), [widget](const auto &p) { return p.first == widget; });
    if (known == m_placed.end())
        return;
    m_placed.erase(known);
    m_placed.erase(std::remove_if(m_placed.begin(), m_placed.end(), [](const auto &p) { return p.first.isNull(); }),
                   m_placed.end());
    for (const ControlDefinition &control : m_form.definition().controls) {
        if (control.objectName() == widget->objectName())
            layOut(widget, control, true);
    }
}

void FormScaler::applyToWindow(double factor)
{
    const FormDefinition &definition = m_form.definition();
    const QSize client(twipsToPixels(definition.clientArea.width, factor), twipsToPixels(definition.clientArea.height, factor));
    apply(BoardScale{factor, QRect(QPoint(0, 0), client)});
    QWidget *window = m_form.window();
    // The size hint is known even before the bar has been laid out, when its height is not.
    const int bar = m_form.menuBar() ? m_form.menuBar()->sizeHint().height() : 0;
    const QSize size(client.width(), client.height() + bar);
    if (definition.border == BorderKind::FixedSingle)
        window->setFixedSize(size);
    else
        window->resize(size);
}
