#pragma once

#include "presentation/forms/FontDefinition.h"
#include "presentation/forms/FormColor.h"
#include "presentation/Twips.h"

#include <QAccessible>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

enum class ControlKind {
    Label,
    ClickableLabel,
    CommandButton,
    OptionButton,
    CheckBox,
    TextBox,
    SimpleComboBox,
    DropDownList, // chosen from, never typed into
    SortedListBox,
    Frame,
    Panel3D,
    PictureBox,
    GallowsPicture,
    Image,
};

// One row of a form's control table. The chained setters keep the tables readable as rows.
// The names of forms, controls and menu items are kept verbatim on purpose, even where they say
// nothing ("Label4", "Command1"): they are the forms' own names, which the error-report labels quote
// and the tests find controls by. Each window gives the controls it uses role names of its own.
struct ControlDefinition
{
    ControlKind kind = ControlKind::Label;
    QString name;
    int index = -1;  // element of a control array; -1 for a single control
    QString parent;  // the container's object name; empty for the client area
    TwipsRect geometry;
    QString caption; // caption, or the text of text and combo boxes
    std::optional<FontDefinition> font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    std::optional<FormColor> backColor;
    std::optional<FormColor> foreColor;
    bool transparent = false;
    bool visible = true;
    bool enabled = true;
    bool checked = false;   // option button selected, check box ticked
    bool wordWrap = false;
    bool multiLine = false;
    int maxLength = 0;      // 0: no limit
    bool border = false;    // picture boxes
    bool sunken = false;    // 3-D panels
    bool cancel = false;    // pressed by the Esc key
    QString tag;
    QString picture;        // resource path
    QString spokenName;     // for screen readers, where the control shows no text of its own
    std::optional<QAccessible::Role> spokenRole;
    int farPitch = 0;       // see readFromAfar; 0: the text grows with the form like the rest

    ControlDefinition(ControlKind k, QString n, TwipsRect g) : kind(k), name(std::move(n)), geometry(g) {}
    ControlDefinition(ControlKind k, QString n, int i, TwipsRect g)
        : kind(k), name(std::move(n)), index(i), geometry(g)
    {
    }

    QString objectName() const;

    ControlDefinition &in(const QString &container) { parent = container; return *this; }
    ControlDefinition &text(const QString &t) { caption = t; return *this; }
    ControlDefinition &styled(const FontDefinition &f) { font = f; return *this; }
    ControlDefinition &centred() { alignment = Qt::AlignHCenter | Qt::AlignTop; return *this; }
    ControlDefinition &aligned(Qt::Alignment a) { alignment = a; return *this; }
    ControlDefinition &back(FormColor c) { backColor = c; return *this; }
    ControlDefinition &fore(FormColor c) { foreColor = c; return *this; }
    ControlDefinition &seeThrough() { transparent = true; return *this; }
    ControlDefinition &hidden() { visible = false; return *this; }
    ControlDefinition &disabled() { enabled = false; return *this; }
    ControlDefinition &selected() { checked = true; return *this; }
    ControlDefinition &wrapping() { wordWrap = true; return *this; }
    ControlDefinition &severalLines() { multiLine = true; return *this; }
    ControlDefinition &limit(int characters) { maxLength = characters; return *this; }
    ControlDefinition &bordered() { border = true; return *this; }
    ControlDefinition &inset() { sunken = true; return *this; }
    ControlDefinition &cancelButton() { cancel = true; return *this; }
    ControlDefinition &tagged(const QString &t) { tag = t; return *this; }
    ControlDefinition &showing(const QString &resource) { picture = resource; return *this; }
    ControlDefinition &spoken(const QString &name) { spokenName = name; return *this; }
    ControlDefinition &spokenAs(QAccessible::Role role) { spokenRole = role; return *this; }
    // On a magnified form the text is drawn as large as its place allows, centred, and the control
    // spreads on every side by half the gap to its neighbours, pitch twips apart, so that no wide
    // letter is cut. Its container must have that much room round it.
    ControlDefinition &readFromAfar(int pitch) { farPitch = pitch; return *this; }
};

// A menu item; with items it is a menu, otherwise a command (also on the menu bar itself).
struct MenuItemDefinition
{
    QString name;
    QString caption; // & before the access key, as the desktop writes it
    bool separator = false;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    QKeySequence shortcut;
    std::vector<MenuItemDefinition> items;

    static MenuItemDefinition command(const QString &name, const QString &caption);
    static MenuItemDefinition menu(const QString &name, const QString &caption,
                                   std::vector<MenuItemDefinition> items);
    static MenuItemDefinition separatorLine(const QString &name);

    MenuItemDefinition &disabled() { enabled = false; return *this; }
    MenuItemDefinition &checkMark(bool on) { checkable = true; checked = on; return *this; }
    MenuItemDefinition &keys(const QKeySequence &k) { shortcut = k; return *this; }
};

enum class BorderKind { FixedSingle, Sizable };

struct FormDefinition
{
    QString name;
    QString title;
    BorderKind border = BorderKind::Sizable;
    bool minButton = true;
    bool maxButton = true;
    TwipsRect clientArea; // position on the screen and size, without the menu bar
    std::optional<FormColor> backColor;
    std::optional<FormColor> foreColor;
    FontDefinition font = DialogFont;
    QString icon;
    bool keyPreview = false; // the window sees typed keys before its controls
    // The window may grow beyond its designed size, and its form is magnified to fill it (the main
    // window's board); never smaller than designed.
    bool scalesWithWindow = false;
    std::vector<MenuItemDefinition> menus;
    std::vector<ControlDefinition> controls; // containers before their contents
    QStringList tabOrder;                    // object names
    QString spokenName;                      // for screen readers; the title when empty
};

// A text of the form's table in the interface's language: the tables mark their texts for translation
// under the form's name, and a text no catalogue has (a letter, a file name) stays as it is.
QString translatedText(const FormDefinition &form, const QString &text);

// Object name of element index of a control array: "Label1_4".
QString elementName(const QString &arrayName, int index);

namespace Pictures {
inline const QString ProgramIcon = QStringLiteral(":/pictures/hangman.png");
inline const QString NotepadIcon = QStringLiteral(":/pictures/notepad.png");
inline const QString Tile = QStringLiteral(":/pictures/tile.png");
inline const QString Landscape = QStringLiteral(":/pictures/landscape.png");
inline const QString ThumbsUp = QStringLiteral(":/pictures/thumbsup.png");
inline const QString Face = QStringLiteral(":/pictures/face.png");
inline const QString MakerBanner = QStringLiteral(":/pictures/maker.png");
inline const QString ProductBanner = QStringLiteral(":/pictures/orbtitle.png");
} // namespace Pictures
