/*
 * Watches the whole application's events and, when a dialog or plain window is about to be shown,
 * brings it to the board's factor. A window with its own FormScaler is scaled by that; others have
 * font, size and layout margins scaled from values stored on the window as properties. Magnified
 * windows are then centred over the board.
 */
#include "presentation/forms/ScaledDialogs.h"

#include "presentation/forms/FormScaler.h"
#include "presentation/forms/ScaledBoard.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWidget>

namespace {
// The font and size a laid-out window had before it was first magnified.
const char *const DesignedFont = "hangmanDesignedFont";
const char *const DesignedSize = "hangmanDesignedSize";
const char *const DesignedMargins = "hangmanDesignedMargins"; // of the window's own layout, and its spacing
} // namespace

ScaledDialogs::ScaledDialogs(const ScaledBoard &board, QWidget *boardWindow)
    : QObject(boardWindow), m_board(board), m_boardWindow(boardWindow)
{
    qApp->installEventFilter(this);
}

bool ScaledDialogs::eventFilter(QObject *watched, QEvent *event)
{
    // Before the window's own show handling, so that a message box sizes itself for its new font.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        const Qt::WindowType type = window->windowType();
        // Menus, tooltips and other window types are left alone, as is the board's own window.
        if (window != m_boardWindow && window->isWindow() && (type == Qt::Dialog || type == Qt::Window))
            fitToBoard(window);
    } else if (event->type() == QEvent::Resize && watched == m_showing) {
        // The widget already has its new size when its resize event arrives, so centring here uses
        // the final width and height.
        centre(m_showing);
    }
    return false;
}

void ScaledDialogs::fitToBoard(QWidget *window)
{
    const double factor = m_board.scale().factor;
    if (FormScaler *scaler = FormScaler::of(window)) {
        if (scaler->scale().factor != factor) {
            scaler->applyToWindow(factor);
            if (factor == 1.0)
                window->move(scaler->designedPlace());
        }
    } else {
        scaleLaidOut(window, factor);
    }
    if (factor == 1.0)
        return;
    centre(window);
    // The zero timer fires once control is back in the event loop; until then each resize of this
    // window centres it again.
    if (!FormScaler::of(window)) {
        m_showing = window;
        QTimer::singleShot(0, this, [this] { m_showing = nullptr; });
    }
}

void ScaledDialogs::centre(QWidget *window)
{
    const QRect board = m_board.boardOnScreen();
    window->move(board.center() - QPoint(window->width() / 2, window->height() / 2));
}

void ScaledDialogs::scaleLaidOut(QWidget *window, double factor)
{
    // The designed values are stored once, before the first magnification, so repeated showings
    // never compound: 1.5 and then 2 gives twice the design, not three times. A window never
    // magnified stays untouched at 1, while one magnified earlier is set back from these values.
    if (!window->property(DesignedFont).isValid()) {
        if (factor == 1.0)
            return;
        window->setProperty(DesignedFont, window->font());
        window->setProperty(DesignedSize, window->size());
        if (QLayout *layout = window->layout()) {
            const QMargins m = layout->contentsMargins();
            window->setProperty(DesignedMargins, QVariantList{m.left(), m.top(), m.right(), m.bottom(), layout->spacing()});
        }
    }
    QFont font = window->property(DesignedFont).value<QFont>();
    if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * factor + 0.5));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    window->setFont(font);
    if (QLayout *layout = window->layout()) {
        // The space around and between the parts grows with the text.
        const QVariantList m = window->property(DesignedMargins).toList();
        const auto scaled = [&](int i) { return int(m.value(i).toInt() * factor + 0.5); };
        layout->setContentsMargins(scaled(0), scaled(1), scaled(2), scaled(3));
        // A negative spacing is not a pixel count, so the layout keeps its own.
        if (m.value(4).toInt() >= 0)
            layout->setSpacing(scaled(4));
        layout->activate();
    }
    const QSize designed = window->property(DesignedSize).toSize();
    // The text may need more room than the scaled size gives: 300 x 120 at 1.5 is 450 x 180, and a
    // minimum width of 470 makes it 470 x 180.
    window->resize((designed * factor).expandedTo(window->minimumSizeHint()));
}
