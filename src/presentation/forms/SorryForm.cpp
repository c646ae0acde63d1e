/*
 * Describes the window that gives the word and its definition after a loss, as plain data: frame,
 * icon, controls and tab order. The definition is built on the first call, and later calls return
 * a reference to that same constant object.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &sorryForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    static const FormDefinition form = [] {
        // Shared by the word and definition captions and the labels they introduce; the title and
        // the button set their own fonts.
        const FontDefinition text{QStringLiteral("Arial"), 15.75};
        FormDefinition f;
        f.name = QStringLiteral("Sorry");
        // The macro only marks the text for the translation tools under the context "Sorry" and
        // leaves it in English, so translating is up to whoever reads the definition.
        f.title = QT_TRANSLATE_NOOP("Sorry", "Hangman");
        f.border = BorderKind::FixedSingle;
        f.minButton = false;
        f.maxButton = false;
        f.clientArea = {285, 1095, 5595, 4125};
        f.icon = Pictures::ProgramIcon;
        f.spokenName = QT_TRANSLATE_NOOP("Sorry", "Sorry");
        // Widening a caption means checking its neighbour: Label2 starts at 360 and is 1620 wide,
        // so it ends at 1980, exactly where WordLabel begins. WordLabel and DefinitionLabel carry
        // no wording of their own here.
        f.controls = {
            Control(Kind::Image, QStringLiteral("Image1"), {360, 240, 480, 480})
                .showing(Pictures::Face)
                .spoken(QT_TRANSLATE_NOOP("Sorry", "A face with a straight mouth"))
                .spokenAs(QAccessible::Graphic),
            // The captions reach into the free space beside them (the title about its same centre), for the
            // languages with longer words; the word keeps a space's room after the longest ("PALABRA:").
            Control(Kind::Label, QStringLiteral("Label1"), {900, 240, 2535, 480})
                .text(QT_TRANSLATE_NOOP("Sorry", "SORRY !"))
                .centred()
                .styled({QStringLiteral("Arial"), 20.25, true})
                .fore(FormColors::Black)
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("Label2"), {360, 960, 1620, 360})
                .text(QT_TRANSLATE_NOOP("Sorry", "WORD:"))
                .styled(text)
                .fore(FormColors::Black)
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("WordLabel"), {1980, 960, 3075, 375})
                .text(QStringLiteral(" "))
                .styled(text)
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("DefLabel"), {360, 1740, 2400, 360})
                .text(QT_TRANSLATE_NOOP("Sorry", "DEFINITION:"))
                .styled(text)
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("DefinitionLabel"), {360, 2220, 4635, 1635})
                .styled(text)
                .wrapping()
                .seeThrough(),
            Control(Kind::CommandButton, QStringLiteral("OKButton"), {4020, 240, 795, 375})
                .text(QT_TRANSLATE_NOOP("Sorry", "OK"))
                .styled({QStringLiteral("Arial"), 8.25}),
        };
        // Entries refer to controls by name, so renaming the button means changing it here too.
        f.tabOrder = {QStringLiteral("OKButton")};
        return f;
    }();
    return form;
}
