/*
 * Holds the table of the main game window, from which its widgets and menus are built and later
 * scaled. hangmanForm fills one FormDefinition on its first call, with the rows from menus and
 * controls, and gives the same object to each caller. Control rows are in twips relative to their
 * container, which stands before its contents in the list. Texts are only marked for translation
 * here; translatedText looks them up later.
 */
#include "presentation/forms/FormDefinitions.h"

namespace {

using Kind = ControlKind;
using Control = ControlDefinition;
using Item = MenuItemDefinition;

const FontDefinition LetterButtonFont{QStringLiteral("MS Sans Serif"), 24, true};
const FontDefinition TileFont{QStringLiteral("MS Sans Serif"), 18, true, true};
const FontDefinition GuessesLeftFont{QStringLiteral("MS Sans Serif"), 12, true};

// Alphabet button i is in column i % 7; "O" and "P" stand lower than the rest of their row.
constexpr int AlphabetTops[26] = {
    120,  120,  120,  120,  120,  120,  120,  // A to G
    720,  720,  720,  720,  720,  720,  720,  // H to N
    1380, 1380, 1320, 1320, 1320, 1320, 1320, // O to U
    1920, 1920, 1920, 1920, 1920,             // V to Z
};

// One access key per item, unique within its menu; Exit takes x, as on the desktop.
std::vector<Item> menus()
{
    // The disabled and checkMark values are starting states, which setUpAction gives to the
    // actions. HintsMenu has items of its own, so addItem makes a submenu of it. The blank that
    // ends "&Transfer Words " is part of the text translations are looked up by, so it cannot be
    // dropped here alone.
    return {
        Item::menu(QStringLiteral("GameMenu"), QT_TRANSLATE_NOOP("Hangman", "&Game"),
                   {
                       Item::command(QStringLiteral("CreateNewMenu"), QT_TRANSLATE_NOOP("Hangman", "&Create New Word List")),
                       Item::command(QStringLiteral("SelectDatabaseMenu"), QT_TRANSLATE_NOOP("Hangman", "&Select Word List")),
                       Item::command(QStringLiteral("BeginGameMenu"), QT_TRANSLATE_NOOP("Hangman", "&Restart Game")).disabled(),
                       Item::command(QStringLiteral("SecretWordMenu"), QT_TRANSLATE_NOOP("Hangman", "Enter a Secret &Word…")),
                       Item::command(QStringLiteral("ScoresMenu"), QT_TRANSLATE_NOOP("Hangman", "Sc&ores…")),
                       Item::separatorLine(QStringLiteral("GameMenuSep")),
                       Item::menu(QStringLiteral("HintsMenu"), QT_TRANSLATE_NOOP("Hangman", "&Hints"),
                                  {
                                      Item::command(QStringLiteral("HintsEnabledMenu"), QT_TRANSLATE_NOOP("Hangman", "&Enable Hints"))
                                          .checkMark(true),
                                      Item::command(QStringLiteral("WhenShownMenu"), QT_TRANSLATE_NOOP("Hangman", "&When Shown")),
                                  }),
                       Item::command(QStringLiteral("EnableKeyboardMenu"), QT_TRANSLATE_NOOP("Hangman", "Enable &Keyboard"))
                           .checkMark(false),
                       Item::command(QStringLiteral("PlainLettersMenu"),
                                     QT_TRANSLATE_NOOP("Hangman", "&Accented letters are guessed with their plain letter"))
                           .checkMark(false),
                       Item::command(QStringLiteral("ColourLettersMenu"), QT_TRANSLATE_NOOP("Hangman", "Colour Right and Wrong &Letters"))
                           .checkMark(false),
                       Item::command(QStringLiteral("GuessesLeftMenu"), QT_TRANSLATE_NOOP("Hangman", "Show &Guesses Left"))
                           .checkMark(false),
                       Item::separatorLine(QStringLiteral("separator3")),
                       Item::command(QStringLiteral("ExitMenu"), QT_TRANSLATE_NOOP("Hangman", "E&xit")),
                   }),
        Item::menu(QStringLiteral("EditMenu"), QT_TRANSLATE_NOOP("Hangman", "&Edit"),
                   {
                       Item::command(QStringLiteral("EditDatabaseMenu"), QT_TRANSLATE_NOOP("Hangman", "&Edit Word List")),
                       Item::command(QStringLiteral("TransferToDatabaseMenu"), QT_TRANSLATE_NOOP("Hangman", "&Transfer Words ")),
                   }),
        Item::menu(QStringLiteral("ViewMenu"), QT_TRANSLATE_NOOP("Hangman", "&View"),
                   {
                       Item::command(QStringLiteral("FullScreenMenu"), QT_TRANSLATE_NOOP("Hangman", "&Full Screen"))
                           .checkMark(false)
                           .keys(QKeySequence(Qt::Key_F11)),
                   }),
        Item::menu(QStringLiteral("HelpMenu"), QT_TRANSLATE_NOOP("Hangman", "&Help"),
                   {
                       Item::command(QStringLiteral("HowToPlayMenu"), QT_TRANSLATE_NOOP("Hangman", "How To &Play ")),
                       Item::command(QStringLiteral("HelpTopicsMenu"), QT_TRANSLATE_NOOP("Hangman", "Help &Topics")),
                       Item::separatorLine(QStringLiteral("separator1")),
                       Item::command(QStringLiteral("TechSupportMenu"), QT_TRANSLATE_NOOP("Hangman", "Technical &Support")),
                       Item::separatorLine(QStringLiteral("separator2")),
                       Item::command(QStringLiteral("AboutHangmanMenu"), QT_TRANSLATE_NOOP("Hangman", "&About Wendle Hangman")),
                   }),
    };
}

std::vector<Control> controls()
{
    std::vector<Control> list = {
        Control(Kind::PictureBox, QStringLiteral("TileBox"), {0, 0, 750, 735})
            .showing(Pictures::Tile)
            .spoken(QT_TRANSLATE_NOOP("Hangman", "Background pattern"))
            .spokenAs(QAccessible::Graphic),
        Control(Kind::Panel3D, QStringLiteral("SSPanel2"), {240, 780, 5535, 2655}).back(FormColors::LightGrey),
    };
    // Seven buttons to a row, 780 twips apart and 615 wide, so the last column ends at 120 + 4680
    // + 615 = 5415 in a panel 5535 wide. Q, with i = 16, is in column 2 at left 1680, takes its
    // top, 1320, from the table and is named Label1_16.
    for (int i = 0; i < 26; ++i) {
        list.push_back(Control(Kind::ClickableLabel, QStringLiteral("Label1"), i,
                               {120 + 780 * (i % 7), AlphabetTops[i], 615, 495})
                           .in(QStringLiteral("SSPanel2"))
                           .text(QString(QChar(char16_t('A' + i))))
                           .aligned(Qt::AlignCenter) // the large letters sit in the middle of their faces
                           .styled(LetterButtonFont)
                           .back(FormColors::LightGrey)
                           .spoken(QStringLiteral("Letter ") + QChar(char16_t('A' + i)))
                           .spokenAs(QAccessible::Button));
    }
    // Lies over SSPanel2, in the two columns that the row V to Z leaves free: they reach from 240
    // + 4020 = 4260 to 5655, the button from 4440 to 5595. It is a child of the client area and
    // not of the panel, so its row follows the panel's: among siblings Qt draws the one created
    // later on top.
    list.push_back(Control(Kind::CommandButton, QStringLiteral("HintButton"), {4440, 2760, 1155, 375})
                       .text(QT_TRANSLATE_NOOP("Hangman", "Show Hint"))
                       .hidden());
    // The window reads the tiles out as one text: the word so far.
    list.push_back(Control(Kind::Panel3D, QStringLiteral("SSPanel4"), {300, 3900, 5535, 615})
                       .back(FormColors::LightGrey)
                       .spokenAs(QAccessible::StaticText));
    // Eleven tiles fill the panel: the last starts at 180 + 4800 = 4980 and ends at 5355 of 5535,
    // and a twelfth would end at 5835, outside it. translatedText returns the four blanks
    // unchanged.
    for (int i = 0; i < 11; ++i) {
        list.push_back(Control(Kind::Label, QStringLiteral("Letter"), i, {180 + 480 * i, 120, 375, 375})
                           .in(QStringLiteral("SSPanel4"))
                           .text(QStringLiteral("    "))
                           .styled(TileFont)
                           .seeThrough());
    }
    // The bottom strip is nested, SSPanel5 around SSPanel7 around DatabaseLabel, so the label lies
    // at 0 + 60 + 120 = 180 from the client area's left edge and at 4800 + 60 + 60 = 4920 from its
    // top. SSPanel5 ends at 4800 + 495 = 5295, the full client height, so the two change together.
    const std::vector<Control> rest = {
        Control(Kind::GallowsPicture, QStringLiteral("Picture1"), {6300, 780, 2415, 3735})
            .bordered()
            .showing(Pictures::Landscape)
            .spokenAs(QAccessible::Graphic),
        // "Show Guesses Left": above the gallows, where the board has room.
        Control(Kind::Label, QStringLiteral("GuessesLeftLabel"), {6300, 300, 2415, 375})
            .styled(GuessesLeftFont)
            .aligned(Qt::AlignCenter)
            .back(FormColors::LightGrey)
            .fore(FormColors::Black)
            .hidden(),
        Control(Kind::Panel3D, QStringLiteral("SSPanel5"), {0, 4800, 9015, 495}).back(FormColors::LightGrey),
        Control(Kind::Panel3D, QStringLiteral("SSPanel7"), {60, 60, 8895, 375})
            .in(QStringLiteral("SSPanel5"))
            .inset()
            .back(FormColors::LightGrey),
        Control(Kind::Label, QStringLiteral("DatabaseLabel"), {120, 60, 8715, 255})
            .in(QStringLiteral("SSPanel7"))
            .back(FormColors::LightGrey)
            .fore(FormColors::Black),
    };
    list.insert(list.end(), rest.begin(), rest.end());
    return list;
}

} // namespace

const FormDefinition &hangmanForm()
{
    // Built on the first call, when the fonts and picture names at namespace scope already have
    // their values, provided that no static initialiser calls it. The object then lasts until the
    // program ends, so references to it stay good.
    static const FormDefinition form = [] {
        FormDefinition f;
        // Has to equal the context in the QT_TRANSLATE_NOOP marks, or translatedText finds no
        // entry and the texts stay as written.
        f.name = QStringLiteral("Hangman");
        f.title = QT_TRANSLATE_NOOP("Hangman", "Wendle Hangman");
        f.border = BorderKind::FixedSingle;
        f.clientArea = {375, 930, 9015, 5295};
        f.backColor = FormColors::LightGrey;
        f.icon = Pictures::ProgramIcon;
        f.keyPreview = true;
        f.scalesWithWindow = true;
        f.menus = menus();
        f.controls = controls();
        // tabOrder and spokenName keep their empty defaults, so the title is the window's spoken
        // name.
        return f;
    }();
    return form;
}
