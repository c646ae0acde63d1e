/*
 * Describes the About window as data: its frame, icon and client area, then its controls with
 * their places in twips, top to bottom.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &aboutForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    // The lambda runs at the first call only, and later calls return the same object; C++ makes
    // this initialisation of a local static thread-safe.
    static const FormDefinition form = [] {
        FormDefinition f;
        f.name = QStringLiteral("AboutForm");
        f.border = BorderKind::FixedSingle;
        f.minButton = false;
        f.maxButton = false;
        // Left, top, width and height: at 15 twips a pixel the client area is 266 by 224 pixels.
        f.clientArea = {2655, 2145, 3990, 3360};
        f.icon = Pictures::ProgramIcon;
        f.spokenName = QT_TRANSLATE_NOOP("AboutForm", "About Wendle Hangman"); // the caption is empty
        f.controls = {
            Control(Kind::Image, QStringLiteral("Image1"), {360, 180, 480, 480})
                .showing(Pictures::ProgramIcon)
                .spoken(QT_TRANSLATE_NOOP("AboutForm", "Wendle Hangman icon"))
                .spokenAs(QAccessible::Graphic),
            Control(Kind::Label, QStringLiteral("ProductName"), {1080, 240, 2475, 315})
                .text(QStringLiteral("Wendle Hangman"))
                .centred()
                .styled({QStringLiteral("MS Sans Serif"), 9.75, true}),
            Control(Kind::Label, QStringLiteral("VersionLabel"), {360, 840, 3495, 255}),
            Control(Kind::Label, QStringLiteral("CopyrightLabel"), {360, 1260, 3495, 315}),
            Control(Kind::Label, QStringLiteral("Label1"), {360, 1800, 690, 195}).text(MakerName),
            Control(Kind::Label, QStringLiteral("Label2"), {360, 2040, 1845, 195}).text(QStringLiteral("4 Mill Lane")),
            Control(Kind::Label, QStringLiteral("Label3"), {360, 2280, 1410, 195}).text(QStringLiteral("Ashby Vale")),
            Control(Kind::Label, QStringLiteral("Label4"), {330, 2610, 3240, 195})
                .text(QStringLiteral("www.larkspur.example")),
            // As wide as the address above it, for the languages with a longer word for e-mail.
            Control(Kind::Label, QStringLiteral("Label5"), {345, 2940, 3240, 195})
                .text(QT_TRANSLATE_NOOP("AboutForm", "e-mail: hi@larkspur.example")),
        };
        return f;
    }();
    return form;
}
