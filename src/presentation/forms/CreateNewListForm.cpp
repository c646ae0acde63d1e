/*
 * Describes a dialog that asks how a new word list is to be made: by typing words or by
 * transferring them, and optionally in a chosen language. The table gives buildForm the layout and
 * starting state; the language list is created without entries.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &createNewListForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    // One shared definition, built on first use; windows made from it refer to it by pointer.
    static const FormDefinition form = [] {
        FormDefinition f;
        f.name = QStringLiteral("CreateNewList");
        f.title = QT_TRANSLATE_NOOP("CreateNewList", "Create a New Word List");
        f.border = BorderKind::Sizable;
        f.clientArea = {2115, 2250, 6270, 1845};
        f.icon = Pictures::NotepadIcon;
        // The two CreateOption elements share the client area as container, so they exclude each
        // other, and element 0 starts selected. The language list is indented from its check box,
        // 720 against 480.
        f.controls = {
            Control(Kind::CommandButton, QStringLiteral("OKCommand"), {4740, 120, 1200, 375})
                .text(QT_TRANSLATE_NOOP("CreateNewList", "OK")),
            Control(Kind::CommandButton, QStringLiteral("CancelCommand"), {4740, 600, 1200, 375})
                .text(QT_TRANSLATE_NOOP("CreateNewList", "Cancel")),
            Control(Kind::OptionButton, QStringLiteral("CreateOption"), 0, {480, 420, 2355, 195})
                .text(QT_TRANSLATE_NOOP("CreateNewList", "Create by entering words"))
                .selected(),
            Control(Kind::OptionButton, QStringLiteral("CreateOption"), 1, {480, 720, 3975, 195})
                .text(QT_TRANSLATE_NOOP("CreateNewList", "Create by transferring words from another word list")),
            Control(Kind::CheckBox, QStringLiteral("LanguageCheck"), {480, 1080, 5640, 195})
                .text(QT_TRANSLATE_NOOP("CreateNewList", "A list in a language (any alphabet, words up to 20 letters)")),
            Control(Kind::DropDownList, QStringLiteral("LanguageList"), {720, 1380, 3495, 315})
                .spoken(QT_TRANSLATE_NOOP("CreateNewList", "The list's language")),
        };
        // Elements of a control array need elementName, because lookups go by the full object
        // name, index included. OKCommand comes first and takes the opening focus.
        f.tabOrder = {QStringLiteral("OKCommand"), elementName(QStringLiteral("CreateOption"), 0),
                      QStringLiteral("CancelCommand"), elementName(QStringLiteral("CreateOption"), 1),
                      QStringLiteral("LanguageCheck"), QStringLiteral("LanguageList")};
        return f;
    }();
    return form;
}
