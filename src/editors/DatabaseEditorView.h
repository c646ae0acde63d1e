#pragma once

#include "base/Notice.h"

#include <QString>

// What the word list editor's rules do to its window; the window implements it, tests record it.
class DatabaseEditorView
{
public:
    virtual ~DatabaseEditorView() = default;

    virtual QString searchText() const = 0; // the edit field of DatabaseBox
    virtual void setSearchText(const QString &text) = 0;
    virtual int selectedRow() const = 0;    // -1 when no item is selected
    // Selects the item as a click would, which runs the selection handler; -1 clears quietly.
    virtual void selectRow(int row) = 0;

    virtual QString wordText() const = 0;
    virtual QString definitionText() const = 0;
    virtual void setWordText(const QString &text) = 0;
    virtual void setDefinitionText(const QString &text) = 0;
    virtual void focusWordBox() = 0;

    virtual void setButtonsEnabled(bool enabled) = 0; // Add, Edit and Delete
    virtual void showMode(bool editing) = 0;          // every control the view/edit table names
    virtual void showListPath(const QString &path) = 0;
    virtual void hideWindow() = 0;
    // Tells a listener what a command did ("kazoo deleted."); nothing is shown.
    virtual void confirm(const QString &sentence) = 0;

    // What a command has to tell, in order: the window says it in its message boxes.
    virtual void tell(const Notices &notices) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool askYesNo(const QString &question) = 0;
};
