/*
 * Describes a message window with a heading, a word, its definition, a picture and an OK button.
 * It is data only: buildForm makes the widgets from it and looks up the translations of the marked
 * texts then. WordLabel and DefinitionLabel have no caption here, so they start out empty.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &congratsForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    // Built on the first call and kept until the program ends, since BuiltForm stores just a
    // pointer to it.
    static const FormDefinition form = [] {
        const FontDefinition text{QStringLiteral("Arial"), 15.75};
        FormDefinition f;
        f.name = QStringLiteral("Congrats");
        f.title = QT_TRANSLATE_NOOP("Congrats", "Hangman");
        f.border = BorderKind::FixedSingle;
        f.minButton = false;
        f.maxButton = false;
        f.clientArea = {705, 825, 6720, 3945};
        f.backColor = FormColors::LightGrey;
        f.foreColor = FormColors::Black;
        f.icon = Pictures::ProgramIcon;
        f.spokenName = QT_TRANSLATE_NOOP("Congrats", "Congratulations");
        // Rectangles are left, top, width and height in twips inside the client area. Label2 ends
        // at 300 + 1620 = 1920, where WordLabel begins, and the picture ends at 4260 + 2460 =
        // 6720, the client area's full width, so widening one of them affects its neighbour or the
        // window.
        f.controls = {
            Control(Kind::Label, QStringLiteral("Label1"), {300, 180, 3855, 435})
                .text(QT_TRANSLATE_NOOP("Congrats", "CONGRATULATIONS !"))
                .centred()
                .styled({QStringLiteral("Arial"), 18, true})
                .fore(FormColors::DarkGrey)
                .seeThrough(),
            // The captions reach into the free space beside them, for the languages with longer words; the
            // word keeps a space's room after the longest ("PALABRA:").
            Control(Kind::Label, QStringLiteral("Label2"), {300, 720, 1620, 360})
                .text(QT_TRANSLATE_NOOP("Congrats", "WORD:"))
                .styled(text)
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("WordLabel"), {1920, 720, 2355, 375}).styled(text).seeThrough(),
            Control(Kind::Label, QStringLiteral("DefLabel"), {300, 1200, 2400, 360})
                .text(QT_TRANSLATE_NOOP("Congrats", "DEFINITION:"))
                .styled(text)
                .seeThrough(),
            Control(Kind::Label, QStringLiteral("DefinitionLabel"), {300, 1620, 3555, 2235})
                .styled(text)
                .wrapping()
                .seeThrough(),
            Control(Kind::Image, QStringLiteral("Image1"), {4260, 540, 2460, 3345})
                .showing(Pictures::ThumbsUp)
                .spoken(QT_TRANSLATE_NOOP("Congrats", "A hand giving the thumbs-up"))
                .spokenAs(QAccessible::Graphic),
            Control(Kind::CommandButton, QStringLiteral("OKButton"), {5940, 60, 675, 375})
                .text(QT_TRANSLATE_NOOP("Congrats", "OK"))
                .styled({QStringLiteral("Arial"), 8.25}),
        };
        // As the first entry, the button receives the focus when the form is built.
        f.tabOrder = {QStringLiteral("OKButton")};
        return f;
    }();
    return form;
}
