/*
 * Presents a QAction to screen readers as a menu item with a name chosen by the program.
 * setSpokenMenuName stores the name as a property on the action and installs a factory once, which
 * builds a SpokenMenuItem for actions that carry the property. The item holds no state of its own:
 * text, position, state and pressing are worked out at each query from the action and the menu or
 * menu bar that shows it.
 */
#include "presentation/widgets/SpokenMenuItem.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QVariant>
#include <QWindow>

namespace {

const char *const SpokenNameProperty = "hangmanSpokenMenuName";

// The command as Qt's own menu items present it, under the name it was given.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit SpokenMenuItem(QAction *action) : m_action(action) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes the action interface lies at another address than the object, so
        // the cast must come before the pointer turns into void.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // The QPointer becomes null when the action is deleted, and the item then reports itself
    // invalid. text(), state() and the action methods use the action unchecked, so they rely on a
    // valid item.
    bool isValid() const override { return m_action && owner(); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        QWidget *menu = owner();
        // The native window belongs to the top-level widget and does not exist until that widget
        // has been created on the platform, so null is a normal answer.
        return menu && menu->window()->windowHandle() ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_action->property(SpokenNameProperty).toString();
        case QAccessible::Accelerator:
            // A real shortcut wins; without one the mnemonic in the caption is used, so "&Open"
            // gives Alt+O.
            return m_action->shortcut().isEmpty() ? QKeySequence::mnemonic(m_action->text()).toString(QKeySequence::NativeText)
                                                  : m_action->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // actionGeometry() is relative to the menu, while screen readers expect screen
        // coordinates: an item at (0, 24) in a menu whose corner is at (300, 200) is reported at
        // (300, 224).
        if (auto *menu = qobject_cast<QMenu *>(owner()))
            return menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
        if (auto *bar = qobject_cast<QMenuBar *>(owner()))
            return bar->actionGeometry(m_action).translated(bar->mapToGlobal(QPoint(0, 0)));
        return QRect();
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget *menu = owner();
        if (!menu || !menu->isVisible() || !m_action->isVisible())
            s.invisible = true;
        // The keyboard focus is not held by an action, so the highlighted entry of the menu or bar
        // counts as the focused one.
        if (auto *popup = qobject_cast<QMenu *>(menu))
            s.focused = popup->activeAction() == m_action;
        else if (auto *bar = qobject_cast<QMenuBar *>(menu))
            s.focused = bar->activeAction() == m_action;
        if (menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            s.hotTracked = true;
        s.disabled = !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return m_action->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &actionName) override
    {
        // trigger() follows the same path as a user's choice, including the toggling of a
        // checkable action.
        if (actionName == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The menu or menu bar the command stands in.
    QWidget *owner() const
    {
        if (!m_action)
            return nullptr;
        // An action can also be attached to other objects, such as tool bars; these are passed
        // over and the first menu or menu bar found is taken.
        for (QObject *shown : m_action->associatedObjects()) {
            if (qobject_cast<QMenu *>(shown) || qobject_cast<QMenuBar *>(shown))
                return static_cast<QWidget *>(shown);
        }
        return nullptr;
    }

    QPointer<QAction> m_action;
};

QAccessibleInterface *spokenMenuItemFactory(const QString &, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action || !action->property(SpokenNameProperty).isValid())
        return nullptr;
    return new SpokenMenuItem(action);
}

} // namespace

void setSpokenMenuName(QAction *action, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenMenuItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // text() reads the property at each query, so a later call changes the name on an existing
    // item too.
    action->setProperty(SpokenNameProperty, name);
}
