/*
 * Runs the word list editor's rules without a window: a DatabaseEditor works on a ListState in a
 * temporary folder, and the fixture itself serves both as the editor's view and as the view the
 * lists report a load to. A test passes the bytes of a list to open(), acts through the editor or
 * selectRow(), then checks the fields, the notices or the bytes on disk. What the editor puts into
 * the boxes lands in the same strings it reads back as the user's input.
 */
#pragma once

#include "editors/DatabaseEditor.h"
#include "support/ListFixture.h"
#include "support/FaultyFileSystem.h"
#include "support/RecordingListView.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QTemporaryDir>

// The editor's rules on a recorded window: what the window would show is kept in plain fields.
struct EditorFixture : DatabaseEditorView, RecordingListView
{
    QTemporaryDir dir;
    // The members down to editor are declared in order of need: errors, lists, selection and
    // editor are each built from ones above them, and destruction runs in reverse.
    ScriptedPlatform scripted;
    FaultyFileSystem fileSystem;
    ErrorReporter errors{scripted};
    ListState lists{fileSystem};
    QItemSelectionModel selection{&lists.index()};
    // Receives *this while the fields below are not constructed yet, so its constructor must not
    // call back into the view.
    DatabaseEditor editor{lists, scripted.platform(), *this};
    Notices told; // what the rules gave the window to tell, in order

    QString search;
    QString word;
    QString definition;
    QString path;
    bool buttonsEnabled = true;
    bool editingShown = false;
    bool hidden = false;
    QStringList confirmed; // what a listener was told, in order

    EditorFixture()
    {
        QDir::setCurrent(dir.path()); // where the backups go
        lists.setView(this);
        editor.setResetBoard([this] { recordReset(); });
    }
    // lists is destroyed after the strings a view call would write to, so it has to let go of the
    // view while they still exist.
    ~EditorFixture() override { lists.setView(nullptr); }

    QString listPath() const { return dir.filePath(QStringLiteral("LIST.DAT")); }
    void open(const QByteArray &bytes)
    {
        writeBytes(listPath(), bytes);
        tell(lists.openCurrentList(listPath()));
        editor.Form_Activate();
    }
    QByteArray onDisk() const { return readBytes(listPath()); }
    QStringList items()
    {
        QStringList texts;
        for (const auto &item : lists.index().items())
            texts << item.text;
        return texts;
    }
    QString selectedText() { return selectedRow() < 0 ? QString() : lists.index().at(selectedRow()).text; }

    // DatabaseEditorView
    QString searchText() const override { return search; }
    void setSearchText(const QString &text) override { search = text; }
    int selectedRow() const override
    {
        const QModelIndexList rows = selection.selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    void selectRow(int row) override
    {
        // A negative row only drops the selection: no click handler runs, and the search text and
        // boxes stay as they are.
        if (row < 0) {
            selection.clearSelection();
            return;
        }
        selection.setCurrentIndex(lists.index().index(row), QItemSelectionModel::ClearAndSelect);
        // Set before the click handler runs, so that the handler finds the row and the search text
        // already agreeing.
        search = lists.index().at(row).text;
        editor.DatabaseBox_Click();
    }
    QString wordText() const override { return word; }
    QString definitionText() const override { return definition; }
    void setWordText(const QString &text) override { word = text; }
    void setDefinitionText(const QString &text) override { definition = text; }
    void focusWordBox() override {}
    void setButtonsEnabled(bool enabled) override { buttonsEnabled = enabled; }
    void showMode(bool editing) override { editingShown = editing; }
    void showListPath(const QString &shown) override { path = shown; }
    void hideWindow() override { hidden = true; }
    void confirm(const QString &sentence) override { confirmed << sentence; }
    // Kept, and said in the scripted message boxes as the window says it.
    void tell(const Notices &notices) override
    {
        append(told, notices);
        errors.tell(notices);
    }
    bool askYesNo(const QString &question) override { return scripted.askYesNo(question, ProgramTitle); }

    // WordListView: what the editor window does on a load besides
    void clearEditorBoxes() override
    {
        RecordingListView::clearEditorBoxes();
        word.clear(), definition.clear();
    }
    void selectFirstIndexEntry() override
    {
        RecordingListView::selectFirstIndexEntry();
        // Through selectRow(), so that this call from a load also runs the editor's click handler.
        selectRow(0);
    }
};
