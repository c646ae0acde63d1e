/*
 * Describes a word list editor: a searchable list on the left, and on the right the word, its
 * definition and the buttons that act on them. The button row serves two states, with one set
 * visible at first and the other hidden in the same places. buildForm turns the table into widgets
 * and menus, and the window's code reaches them by the names given here.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &databaseEditorForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    using Item = MenuItemDefinition;
    // The lambda runs once, at the first call; later calls return the same object, whose address
    // BuiltForm keeps.
    static const FormDefinition form = [] {
        FormDefinition f;
        f.name = QStringLiteral("DatabaseEditor");
        f.title = QT_TRANSLATE_NOOP("DatabaseEditor", "Word List Editor");
        f.border = BorderKind::Sizable;
        f.clientArea = {1095, 1770, 6495, 3825};
        f.backColor = FormColors::LightGrey;
        f.foreColor = FormColors::WindowText;
        f.icon = Pictures::NotepadIcon;
        f.keyPreview = true;
        // The ampersands mark access keys, so no two entries of one menu should share a letter;
        // File uses O, P and x.
        f.menus = {
            Item::menu(QStringLiteral("FileMenu"), QT_TRANSLATE_NOOP("DatabaseEditor", "&File"),
                       {
                           Item::command(QStringLiteral("OpenMenu"), QT_TRANSLATE_NOOP("DatabaseEditor", "&Open")),
                           Item::command(QStringLiteral("PrintWordListMenu"), QT_TRANSLATE_NOOP("DatabaseEditor", "&Print Word List…")),
                           Item::command(QStringLiteral("ExitMenu"), QT_TRANSLATE_NOOP("DatabaseEditor", "E&xit")),
                       }),
            Item::command(QStringLiteral("HelpMenu"), QT_TRANSLATE_NOOP("DatabaseEditor", "&Help")),
        };
        // OKButton lies exactly on AddButton at {2400, 3120} and CancelButton on EditButton at
        // {3840, 3120}. Each pair must change visibility together, or one button covers the other.
        // WordBox takes at most 11 characters and DefinitionBox 120; since the latter has several
        // lines, its limit goes to MultiLineTextBox, not to QLineEdit. The tag on DatabaseBox is
        // stored as a widget property, which BuiltForm::tagOf also finds from a part inside the
        // combo box.
        f.controls = {
            Control(Kind::SimpleComboBox, QStringLiteral("DatabaseBox"), {240, 120, 1815, 3495})
                .text(QStringLiteral("Combo1"))
                .tagged(QStringLiteral("SearchString"))
                .spoken(QT_TRANSLATE_NOOP("DatabaseEditor", "Word list")),
            Control(Kind::Label, QStringLiteral("Label3"), {2340, 60, 975, 255})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "Word List"))
                .back(FormColors::LightGrey),
            Control(Kind::Label, QStringLiteral("Label4"), {3360, 60, 2895, 795})
                .text(QStringLiteral(" "))
                .wrapping()
                .back(FormColors::LightGrey),
            Control(Kind::Label, QStringLiteral("Label1"), {2400, 960, 1455, 255})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "Word"))
                .back(FormColors::LightGrey),
            Control(Kind::TextBox, QStringLiteral("WordBox"), {2400, 1200, 1455, 375})
                .limit(11)
                .back(FormColors::LightGrey)
                .spoken(QT_TRANSLATE_NOOP("DatabaseEditor", "Word")),
            Control(Kind::Label, QStringLiteral("Label2"), {2400, 1800, 1575, 255})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "Definition"))
                .back(FormColors::LightGrey),
            Control(Kind::TextBox, QStringLiteral("DefinitionBox"), {2400, 2040, 3855, 855})
                .severalLines()
                .limit(120)
                .back(FormColors::LightGrey)
                .spoken(QT_TRANSLATE_NOOP("DatabaseEditor", "Definition")),
            Control(Kind::CommandButton, QStringLiteral("AddButton"), {2400, 3120, 1095, 375})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "Add")),
            Control(Kind::CommandButton, QStringLiteral("OKButton"), {2400, 3120, 1095, 375})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "OK"))
                .hidden(),
            Control(Kind::CommandButton, QStringLiteral("EditButton"), {3840, 3120, 1095, 375})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "Edit")),
            Control(Kind::CommandButton, QStringLiteral("CancelButton"), {3840, 3120, 1095, 375})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "Cancel"))
                .hidden(),
            Control(Kind::CommandButton, QStringLiteral("DeleteButton"), {5160, 3120, 1095, 375})
                .text(QT_TRANSLATE_NOOP("DatabaseEditor", "Delete")),
        };
        // The hidden OK and Cancel buttons belong to the order too; Qt skips them while they are
        // hidden, so the order needs no change when the button sets swap. DatabaseBox comes last
        // although it is first in the control table, because this list and not the table decides
        // the order. AddButton gets the opening focus.
        f.tabOrder = {QStringLiteral("AddButton"),     QStringLiteral("EditButton"),
                      QStringLiteral("DeleteButton"),  QStringLiteral("WordBox"),
                      QStringLiteral("DefinitionBox"), QStringLiteral("OKButton"),
                      QStringLiteral("CancelButton"),  QStringLiteral("DatabaseBox")};
        return f;
    }();
    return form;
}
