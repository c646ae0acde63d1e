/*
 * Describes the window that offers to add a missing word to the word lists: a word box, a
 * definition box, two check boxes, and OK and Cancel. The form is built at the first call and
 * shared by later ones, so it is returned as const. Its texts are only marked for translation
 * here.
 */
#include "presentation/forms/FormDefinitions.h"

const FormDefinition &addToDatabaseForm()
{
    using Kind = ControlKind;
    using Control = ControlDefinition;
    static const FormDefinition form = [] {
        FormDefinition f;
        f.name = QStringLiteral("AddToDatabase");
        f.title = QT_TRANSLATE_NOOP("AddToDatabase", "Word Not Found");
        f.border = BorderKind::Sizable;
        // At 15 twips a pixel the client area is 391 by 182 pixels.
        f.clientArea = {1095, 1485, 5865, 2730};
        f.backColor = FormColors::LightGrey;
        f.foreColor = FormColors::WindowText;
        f.icon = Pictures::NotepadIcon;
        // Label1 gets no text here, only room to wrap it. The word's limit of 11 matches the
        // eleven tiles, Letter_0 to Letter_10, of the classic board. The two check boxes share one
        // name and differ by index, 0 for the source list and 1 for the destination list, so
        // swapping the indexes would swap their meaning for code that reads them by index. Both
        // start selected.
        f.controls = {
            Control(Kind::Label, QStringLiteral("Label1"), {120, 120, 3495, 495}).wrapping().back(FormColors::LightGrey),
            Control(Kind::Label, QStringLiteral("Label2"), {120, 720, 735, 255})
                .text(QT_TRANSLATE_NOOP("AddToDatabase", "Word:"))
                .back(FormColors::LightGrey),
            Control(Kind::TextBox, QStringLiteral("WordBox"), {120, 960, 1335, 375})
                .limit(11)
                .spoken(QT_TRANSLATE_NOOP("AddToDatabase", "Word")),
            Control(Kind::Label, QStringLiteral("Label3"), {120, 1560, 1215, 255})
                .text(QT_TRANSLATE_NOOP("AddToDatabase", "Definition:"))
                .back(FormColors::LightGrey),
            Control(Kind::TextBox, QStringLiteral("DefinitionBox"), {120, 1920, 5055, 615})
                .limit(60)
                .spoken(QT_TRANSLATE_NOOP("AddToDatabase", "Definition")),
            Control(Kind::CheckBox, QStringLiteral("AddCheckBox"), 0, {2160, 1080, 2655, 195})
                .text(QT_TRANSLATE_NOOP("AddToDatabase", "Add to source word list"))
                .selected(),
            Control(Kind::CheckBox, QStringLiteral("AddCheckBox"), 1, {2160, 1380, 2355, 195})
                .text(QT_TRANSLATE_NOOP("AddToDatabase", "Add to destination word list"))
                .selected(),
            Control(Kind::CommandButton, QStringLiteral("Command1"), {4800, 120, 975, 375}).text(QT_TRANSLATE_NOOP("AddToDatabase", "OK")),
            Control(Kind::CommandButton, QStringLiteral("Command2"), {4800, 720, 975, 375})
                .text(QT_TRANSLATE_NOOP("AddToDatabase", "Cancel"))
                .cancelButton(),
        };
        // Differs from the order of the controls above: the buttons come before the check boxes,
        // so Tab leads from the definition straight to OK. An indexed control is named through
        // elementName(), since its plain name would fit both check boxes.
        f.tabOrder = {QStringLiteral("WordBox"),  QStringLiteral("DefinitionBox"),
                      QStringLiteral("Command1"), QStringLiteral("Command2"),
                      elementName(QStringLiteral("AddCheckBox"), 0), elementName(QStringLiteral("AddCheckBox"), 1)};
        return f;
    }();
    return form;
}
