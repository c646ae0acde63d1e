#pragma once

#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"

#include <QMainWindow>
#include <memory>

// A form built into a window of its own; the main window goes into a QMainWindow, the others into
// plain widgets, so both ways of placing the menu bar are covered.
struct BuiltWindow
{
    std::unique_ptr<QWidget> window;
    std::unique_ptr<BuiltForm> form;

    explicit BuiltWindow(const FormDefinition &definition)
        : window(definition.name == QLatin1String("Hangman") ? new QMainWindow : new QWidget),
          form(buildForm(definition, window.get()))
    {
    }

    template <typename T = QWidget> T *control(const QString &name) const { return form->control<T>(name); }
};

inline const FormDefinition &formNamed(const QString &name)
{
    for (const FormDefinition *form : {&hangmanForm(), &welcomeForm(), &createNewListForm(), &databaseEditorForm(),
                                       &customWordListEditorForm(), &addToDatabaseForm(), &congratsForm(),
                                       &sorryForm(), &aboutForm()}) {
        if (form->name == name)
            return *form;
    }
    qFatal("no form %s", qPrintable(name));
}
