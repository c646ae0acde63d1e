/*
 * Gives widgets the name, description and role that a screen reader announces. Names and
 * descriptions are written onto the control and its focusable child widgets, while a role is kept
 * as a dynamic property on the widget. An accessibility factory reads that property when Qt asks
 * for the widget's interface, and the first call to setSpokenRole installs it.
 */
#include "presentation/widgets/SpokenControls.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace {

const char *const SpokenRoleProperty = "hangmanSpokenRole";

// A control read as the role of its definition; one read as a button can be pressed.
class SpokenControl : public QAccessibleWidget
{
public:
    SpokenControl(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
        if (role == QAccessible::Button)
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        // "clicked" is looked up by name at run time, so the widget needs a signal or slot of that
        // name without arguments, not a particular class.
        if (actionName == pressAction() && role() == QAccessible::Button && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *spokenControlFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(SpokenRoleProperty);
    // Null lets Qt go on to its other factories, so widgets that were given no role keep their
    // usual interface.
    if (!role.isValid())
        return nullptr;
    return new SpokenControl(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void setSpokenName(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    for (QWidget *part : control->findChildren<QWidget *>()) {
        // A part with a name of its own keeps it, unlike descriptions, which are overwritten.
        if (part->focusPolicy() != Qt::NoFocus && part->accessibleName().isEmpty())
            part->setAccessibleName(name);
    }
}

void setSpokenDescription(QWidget *control, const QString &description)
{
    control->setAccessibleDescription(description);
    for (QWidget *part : control->findChildren<QWidget *>()) {
        if (part->focusPolicy() != Qt::NoFocus)
            part->setAccessibleDescription(description);
    }
}

void setSpokenRole(QWidget *control, QAccessible::Role role)
{
    // A static local is initialised once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(spokenControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the old interface is deleted, so that the next one is built with the new role.
    control->setProperty(SpokenRoleProperty, int(role));
    // An interface made before the role was set stays cached for the widget's life: replace it.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control); made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void makeLineReadByTab(QLabel *line, const QString &spoken)
{
    line->setTextInteractionFlags(line->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    // Changing the interaction flags makes QLabel reset its focus policy, so this has to come
    // after them or Tab would pass the line by.
    line->setFocusPolicy(Qt::TabFocus);
    line->setAccessibleName(spoken);
    setSpokenRole(line, QAccessible::Client);
}

