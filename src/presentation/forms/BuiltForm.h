#pragma once

#include "presentation/forms/FormDefinition.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

// The widgets made from a form definition, found by the names of the definition. A window looks its
// controls up once, in its constructor; an unknown name or a control of another type is a slip in that
// window's code, so the lookup aborts the program there instead of handing back a null.
class BuiltForm
{
public:
    BuiltForm(const FormDefinition &definition, QWidget *window, QWidget *client, QMenuBar *menuBar);

    const FormDefinition &definition() const { return *m_definition; }
    QWidget *window() const { return m_window; }
    QWidget *client() const { return m_client; }    // the client area, below the menu bar
    QMenuBar *menuBar() const { return m_menuBar; } // null without menus

    // name is the object name: "DatabaseLabel", or "Label1_4" for element 4 of Label1.
    QWidget *widget(const QString &name) const;
    template <typename T = QWidget> T *control(const QString &name) const
    {
        T *typed = qobject_cast<T *>(widget(name));
        if (!typed)
            failType(name, T::staticMetaObject.className());
        return typed;
    }
    template <typename T = QWidget> T *control(const QString &name, int index) const
    {
        return control<T>(elementName(name, index));
    }
    // The control a widget belongs to: itself, or the control whose part it is (a combo's edit field).
    QWidget *controlOf(QWidget *widget) const;
    QString tagOf(QWidget *widget) const;

    QAction *action(const QString &name) const; // menu items, menus and separators
    QMenu *menu(const QString &name) const;

    // While building: registered under their object names.
    void addControl(QWidget *widget);
    void addAction(QAction *action);
    void addMenu(QMenu *menu);

private:
    [[noreturn]] void failType(const QString &name, const char *type) const;

    const FormDefinition *m_definition;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_client;
    QPointer<QMenuBar> m_menuBar;
    QHash<QString, QPointer<QWidget>> m_controls;
    QHash<QString, QPointer<QAction>> m_actions;
    QHash<QString, QPointer<QMenu>> m_menus;
};
