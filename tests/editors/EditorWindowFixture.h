/*
 * Drives the real editor window with mouse and key events, on top of a fixture that starts the
 * whole program. openEditor() starts it with a list and opens the editor from the menu; after that
 * the helpers find controls by their names in the form, send input to them and read back what they
 * show. onDisk() gives the list file itself, to compare with the window.
 */
#pragma once

#include "game/WindowFixture.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include "wordlist/FaultyFileSystem.h"

// The program with its word list editor opened from the main menu.
struct EditorWindowFixture : WindowFixture
{
    DatabaseEditorWindow &editor() { return program->databaseEditor(); }
    template <typename T = QWidget> T *control(const char *name) { return editor().form().control<T>(QLatin1String(name)); }
    SimpleComboBox *databaseBox() { return control<SimpleComboBox>("DatabaseBox"); }
    QLineEdit *searchField() { return databaseBox()->lineEdit(); }
    QLineEdit *wordBox() { return control<QLineEdit>("WordBox"); }
    MultiLineTextBox *definitionBox() { return control<MultiLineTextBox>("DefinitionBox"); }
    QAction *editorAction(const char *name) { return editor().form().action(QLatin1String(name)); }
    QString listPath() const { return path(QStringLiteral("LIST.DAT")); }
    QByteArray onDisk() const { return readBytes(listPath()); }

    bool openEditor(const Words &words)
    {
        // The menu is triggered only if the program started with the list; false means that either
        // step failed.
        return startWithList(words) && showEditor();
    }
    // Edit > "Edit Word List", until the editor is the active window (and has had its activation).
    bool showEditor()
    {
        action("EditDatabaseMenu")->trigger();
        return QTest::qWaitFor([this] { return editor().isActiveWindow(); }, 5000);
    }

    QStringList items()
    {
        QStringList texts;
        for (int row = 0; row < databaseBox()->model()->rowCount(); ++row)
            texts << databaseBox()->listBox()->rowText(row);
        return texts;
    }
    QString selectedItem() { return databaseBox()->listBox()->rowText(databaseBox()->currentRow()); }

    void clickItem(int row)
    {
        SortedListBox *list = databaseBox()->listBox();
        // visualRect() answers in the viewport's coordinates, so the click is sent to the viewport
        // and not to the list box around it.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void clickButton(const char *name) { click(control(name)); }
    // Adds to what the box holds, without clearing it first.
    void typeInto(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // A character QTest has no key for, as a keyboard layout that has one sends it.
    static void typeCharacter(QWidget *box, const QString &character)
    {
        // The text of the event carries the character. sendEvent() delivers before it returns, so
        // events on the stack are enough.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
    void search(const QString &text)
    {
        // Emptied first, or the new text would join the old. The keys then arrive singly: "ab"
        // passes through "a" on its way.
        searchField()->clear();
        typeInto(searchField(), text);
    }
    bool editing() { return control("OKButton")->isVisible(); }
};
