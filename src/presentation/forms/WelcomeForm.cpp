/*
 * Describes the opening window, where one of three ways to get a word list is picked and confirmed
 * with a button. Like the other form definitions it is constant data, built on the first call and
 * returned by reference from then on.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &welcomeForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    static const FormDefinition form = [] {
        FormDefinition f;
        f.name = QStringLiteral("Welcome");
        f.title = QT_TRANSLATE_NOOP("Welcome", "Welcome to Wendle Hangman");
        f.border = BorderKind::FixedSingle;
        f.minButton = false;
        f.maxButton = false;
        f.clientArea = {1500, 2490, 6690, 1920};
        f.icon = Pictures::ProgramIcon;
        // Option1 alone starts selected, so confirming at once already has a choice behind it. The
        // options sit 300 apart, at 900, 1200 and 1500.
        f.controls = {
            Control(Kind::Label, QStringLiteral("Label1"), {300, 180, 4395, 495})
                .text(QT_TRANSLATE_NOOP("Welcome", "Welcome to Wendle Hangman. Before starting, you must open a word list. "
                                     "Select an option below."))
                .wrapping(),
            Control(Kind::OptionButton, QStringLiteral("Option1"), {300, 900, 3555, 195})
                .text(QT_TRANSLATE_NOOP("Welcome", "Open the sample word list, WORDS.DAT"))
                .selected(),
            Control(Kind::OptionButton, QStringLiteral("Option2"), {300, 1200, 2295, 195})
                .text(QT_TRANSLATE_NOOP("Welcome", "Select a word list to open")),
            Control(Kind::OptionButton, QStringLiteral("Option3"), {300, 1500, 2235, 195})
                .text(QT_TRANSLATE_NOOP("Welcome", "Create a new word list")),
            Control(Kind::CommandButton, QStringLiteral("Command1"), {5280, 240, 1095, 375})
                .text(QT_TRANSLATE_NOOP("Welcome", "OK")),
        };
        // These names must match the controls above; focus runs down the options before it reaches
        // the button.
        f.tabOrder = {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"),
                      QStringLiteral("Command1")};
        return f;
    }();
    return form;
}
