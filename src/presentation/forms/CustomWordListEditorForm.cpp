/*
 * Describes a window for moving words between two lists, with the source on the left and the
 * destination on the right. A frame at the top shows the names of both lists, and the File menu
 * has a command for opening each. buildForm reads the menus, then the controls in table order,
 * then the tab order, so names used later must be defined earlier.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &customWordListEditorForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    using Item = MenuItemDefinition;
    // Created once, on the first call, and never freed while the program runs, as built forms keep
    // a pointer to it.
    static const FormDefinition form = [] {
        FormDefinition f;
        f.name = QStringLiteral("CustomWordListEditor");
        f.title = QT_TRANSLATE_NOOP("CustomWordListEditor", "Word Transfer");
        f.border = BorderKind::Sizable;
        // The height leaves out the menu bar; arrange adds the bar's height above this area, so
        // the control positions below do not depend on it.
        f.clientArea = {1605, 1305, 6060, 5265};
        f.backColor = FormColors::LightGrey;
        f.foreColor = FormColors::WindowText;
        f.icon = Pictures::NotepadIcon;
        // An ampersand in a menu text marks the access key, unlike in control captions, where it
        // is shown as a character. HelpMenu and ExitMenu are commands placed directly on the bar,
        // with no submenu.
        f.menus = {
            Item::menu(QStringLiteral("FileMenu"), QT_TRANSLATE_NOOP("CustomWordListEditor", "&File"),
                       {
                           Item::command(QStringLiteral("OpenSourceMenu"), QT_TRANSLATE_NOOP("CustomWordListEditor", "Open &Source Word List")),
                           Item::command(QStringLiteral("OpenDestinationMenu"),
                                         QT_TRANSLATE_NOOP("CustomWordListEditor", "Open &Destination Word List")),
                       }),
            Item::command(QStringLiteral("HelpMenu"), QT_TRANSLATE_NOOP("CustomWordListEditor", "&Help")),
            Item::command(QStringLiteral("ExitMenu"), QT_TRANSLATE_NOOP("CustomWordListEditor", "E&xit")),
        };
        const QString frame = QStringLiteral("Frame1");
        // The frame has to precede its labels: addControls looks the parent up by name, and an
        // unregistered name aborts the program. Positions inside it count from the frame, so
        // Label1 at {120, 240} in the frame at {60, 120} lies at {180, 360} in the client area.
        f.controls = {
            Control(Kind::Frame, frame, {60, 120, 5895, 855}),
            Control(Kind::Label, QStringLiteral("Label1"), {120, 240, 1395, 195})
                .in(frame)
                .text(QT_TRANSLATE_NOOP("CustomWordListEditor", "Source Word List:"))
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("SourceName"), {1440, 240, 4395, 255}).in(frame).seeThrough(),
            Control(Kind::Label, QStringLiteral("Label2"), {120, 540, 1695, 195})
                .in(frame)
                .text(QT_TRANSLATE_NOOP("CustomWordListEditor", "Destination Word List:"))
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("DestinationName"), {1740, 540, 4095, 255}).in(frame).seeThrough(),
            Control(Kind::Label, QStringLiteral("Label3"), {840, 1140, 510, 195})
                .text(QT_TRANSLATE_NOOP("CustomWordListEditor", "Source"))
                .seeThrough(),
            // Reaches to the list's right edge, for the languages with longer words ("Destinazione").
            Control(Kind::Label, QStringLiteral("Label4"), {3720, 1200, 1455, 195})
                .text(QT_TRANSLATE_NOOP("CustomWordListEditor", "Destination"))
                .seeThrough(),
            Control(Kind::SimpleComboBox, QStringLiteral("DatabaseListBox"), {540, 1500, 2000, 3105})
                .spoken(QT_TRANSLATE_NOOP("CustomWordListEditor", "Source word list")),
            Control(Kind::SortedListBox, QStringLiteral("CustomWordListBox"), {3180, 1500, 1995, 3180})
                .spoken(QT_TRANSLATE_NOOP("CustomWordListEditor", "Destination word list")),
            Control(Kind::CommandButton, QStringLiteral("AddButton"), {1020, 4800, 1095, 375})
                .text(QT_TRANSLATE_NOOP("CustomWordListEditor", "Add")),
            Control(Kind::CommandButton, QStringLiteral("DeleteButton"), {3720, 4800, 1095, 375})
                .text(QT_TRANSLATE_NOOP("CustomWordListEditor", "Delete")),
        };
        // Starts with the destination list, which gets the focus first, and reaches the source
        // list last. Labels and the frame are left out, as they take no typing.
        f.tabOrder = {QStringLiteral("CustomWordListBox"), QStringLiteral("AddButton"), QStringLiteral("DeleteButton"),
                      QStringLiteral("DatabaseListBox")};
        return f;
    }();
    return form;
}
