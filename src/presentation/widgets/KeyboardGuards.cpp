#include "presentation/widgets/KeyboardGuards.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

class HiddenFocusGuard : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Sent after Qt has tried to pass the focus on; with nothing else to take it, it stays here.
        // The window's own focus child counts too: it gets the focus back when the window is activated.
        if (event->type() == QEvent::HideToParent) {
            auto *control = static_cast<QWidget *>(watched);
            QWidget *focus = control->window()->focusWidget();
            if (focus && (focus == control || control->isAncestorOf(focus)))
                focus->clearFocus();
        }
        return false;
    }
};

class EscapeSwallower : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    }
};

} // namespace

void guardHiddenFocus(QWidget *control)
{
    static HiddenFocusGuard guard;
    control->installEventFilter(&guard);
}

void ignoreEscape(QWidget *window)
{
    window->installEventFilter(new EscapeSwallower(window));
}

void makeDefaultButton(QAbstractButton *button)
{
    if (auto *push = qobject_cast<QPushButton *>(button))
        push->setDefault(true);
}
