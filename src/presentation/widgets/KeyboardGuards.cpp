#include "presentation/widgets/KeyboardGuards.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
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

class FocusedButtonEnter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Reaches the window only when the focused control did not take the key itself.
        auto *window = static_cast<QWidget *>(watched);
        QWidget *focus = window->focusWidget();
        if (auto *button = qobject_cast<QPushButton *>(focus); button && button->isEnabled())
            button->click();
        else if (auto *option = qobject_cast<QRadioButton *>(focus); option && option->isEnabled())
            option->setChecked(true);
        return true;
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

void enterPressesOnlyFocusedButton(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    window->installEventFilter(new FocusedButtonEnter(window));
}
