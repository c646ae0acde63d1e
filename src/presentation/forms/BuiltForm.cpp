/*
 * Keeps one window's widgets, menu items and menus in three hashes keyed by object name and hands
 * them out by that name. The add methods must have filled the hashes before a lookup, because an
 * unknown name ends the program through qFatal. The definition is held by pointer, so it has to
 * outlive this object.
 */
#include "presentation/forms/BuiltForm.h"

#include <QMenuBar>

BuiltForm::BuiltForm(const FormDefinition &definition, QWidget *window, QWidget *client, QMenuBar *menuBar)
    : m_definition(&definition), m_window(window), m_client(client), m_menuBar(menuBar)
{
}

QWidget *BuiltForm::widget(const QString &name) const
{
    const auto found = m_controls.constFind(name);
    if (found == m_controls.constEnd()) {
        qFatal("%s has no control %s", qPrintable(m_definition->name), qPrintable(name));
    }
    return found.value();
}

void BuiltForm::failType(const QString &name, const char *type) const
{
    qFatal("%s's control %s is no %s", qPrintable(m_definition->name), qPrintable(name), type);
}

QWidget *BuiltForm::controlOf(QWidget *widget) const
{
    // Climbs from an inner part towards the client area, which itself is not tested. The pointer
    // is compared as well as the name, so a part that merely bears a control's name is not taken
    // for that control.
    for (QWidget *w = widget; w && w != m_client; w = w->parentWidget()) {
        const auto found = m_controls.constFind(w->objectName());
        if (found != m_controls.constEnd() && found.value() == w)
            return w;
    }
    return nullptr;
}

QString BuiltForm::tagOf(QWidget *widget) const
{
    QWidget *control = controlOf(widget);
    return control ? control->property("tag").toString() : QString();
}

QAction *BuiltForm::action(const QString &name) const
{
    const auto found = m_actions.constFind(name);
    if (found == m_actions.constEnd()) {
        qFatal("%s has no menu item %s", qPrintable(m_definition->name), qPrintable(name));
    }
    return found.value();
}

QMenu *BuiltForm::menu(const QString &name) const
{
    const auto found = m_menus.constFind(name);
    if (found == m_menus.constEnd()) {
        qFatal("%s has no menu %s", qPrintable(m_definition->name), qPrintable(name));
    }
    return found.value();
}

void BuiltForm::addControl(QWidget *widget)
{
    // The object name must already be set; a second widget of the same name would replace the
    // first.
    m_controls.insert(widget->objectName(), widget);
}

void BuiltForm::addAction(QAction *action)
{
    m_actions.insert(action->objectName(), action);
}

void BuiltForm::addMenu(QMenu *menu)
{
    m_menus.insert(menu->objectName(), menu);
}
