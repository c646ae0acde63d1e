/*
 * Turns one row of a form's control table into a live Qt widget. createControl lets makeWidget
 * choose the widget class and set what belongs to that class, then applies what the kinds share:
 * name, geometry, font, colours, tag, spoken texts and state. Captions of buttons, options, check
 * boxes and frames pass through withoutMnemonics, while labels are set to plain text instead.
 */
#include "presentation/forms/ControlFactory.h"

#include "presentation/widgets/ClickableLabel.h"
#include "presentation/widgets/GallowsPicture.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/Panel3D.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "presentation/widgets/SpokenControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Plain text keeps Qt from guessing at markup, so a caption or word containing "<b>" appears
// literally.
void setUpLabel(QLabel *label, const ControlDefinition &d)
{
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(d.alignment);
    label->setWordWrap(d.wordWrap);
    label->setText(d.caption);
}

// A missing picture leaves the control empty.
QLabel *pictureLabel(const ControlDefinition &d, QWidget *container)
{
    auto *label = new QLabel(container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(QPixmap(d.picture));
    if (d.border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

// Makes the widget for the kind and sets only what needs the concrete class; the caller sees a
// plain QWidget afterwards.
QWidget *makeWidget(const ControlDefinition &d, QWidget *container)
{
    switch (d.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(container);
        setUpLabel(label, d);
        return label;
    }
    case ControlKind::ClickableLabel: {
        auto *label = new ClickableLabel(container);
        setUpLabel(label, d);
        return label;
    }
    case ControlKind::CommandButton:
        return new QPushButton(withoutMnemonics(d.caption), container);
    case ControlKind::OptionButton: {
        auto *option = new QRadioButton(withoutMnemonics(d.caption), container);
        // Radio buttons in one container exclude each other by default, so checking one clears its
        // siblings.
        option->setChecked(d.checked);
        return option;
    }
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(withoutMnemonics(d.caption), container);
        box->setChecked(d.checked);
        return box;
    }
    case ControlKind::TextBox:
        // Both text boxes share one kind; the multiLine flag decides the class.
        if (d.multiLine) {
            auto *box = new MultiLineTextBox(container);
            box->setMaxLength(d.maxLength);
            box->setText(d.caption);
            return box;
        } else {
            auto *box = new QLineEdit(container);
            box->setValidator(new StorableTextValidator(box));
            // Zero means no limit here. Passed on to QLineEdit, it would allow no text at all, so
            // Qt's default stays in place.
            if (d.maxLength > 0)
                box->setMaxLength(d.maxLength);
            box->setText(d.caption);
            return box;
        }
    case ControlKind::SimpleComboBox: {
        auto *combo = new SimpleComboBox(container);
        combo->setText(d.caption);
        return combo;
    }
    case ControlKind::DropDownList:
        return new QComboBox(container);
    case ControlKind::SortedListBox:
        return new SortedListBox(container);
    case ControlKind::Frame:
        return new QGroupBox(withoutMnemonics(d.caption), container);
    case ControlKind::Panel3D:
        return new Panel3D(container, d.sunken ? Panel3D::Bevel::Inset : Panel3D::Bevel::Raised);
    case ControlKind::PictureBox:
    case ControlKind::Image:
        return pictureLabel(d, container);
    case ControlKind::GallowsPicture: {
        auto *picture = new GallowsPicture(container);
        picture->setBackground(QPixmap(d.picture));
        return picture;
    }
    }
    // Reached only by a kind without a case above. createControl uses the result unchecked, so a
    // new kind needs its case here.
    return nullptr;
}

struct ColourRoles
{
    QPalette::ColorRole back;
    QPalette::ColorRole fore;
};

// Names the palette entries a kind paints with: entry fields and lists use Base, push buttons use
// Button, and the rest use Window like an ordinary widget.
ColourRoles colourRoles(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::SimpleComboBox:
    case ControlKind::SortedListBox:
        return {QPalette::Base, QPalette::Text};
    case ControlKind::CommandButton:
        return {QPalette::Button, QPalette::ButtonText};
    default:
        return {QPalette::Window, QPalette::WindowText};
    }
}

// Backgrounds stay in every state; text colours leave the style its disabled look.
void applyColours(QWidget *widget, const ControlDefinition &d)
{
    const ColourRoles roles = colourRoles(d.kind);
    QPalette palette = widget->palette();
    if (d.backColor) {
        palette.setColor(roles.back, toQColor(*d.backColor, palette));
        // Only the Window role needs Qt to fill the area behind the widget; fields and buttons
        // paint their own. A grey TextBox therefore gets a grey Base without a fill, a grey Label
        // gets the fill, and a transparent Label lets its container show.
        widget->setAutoFillBackground(roles.back == QPalette::Window && !d.transparent);
    }
    if (d.foreColor) {
        const QColor colour = toQColor(*d.foreColor, palette);
        palette.setColor(QPalette::Active, roles.fore, colour);
        palette.setColor(QPalette::Inactive, roles.fore, colour);
    }
    widget->setPalette(palette);
}

} // namespace

QString withoutMnemonics(const QString &caption)
{
    QString escaped = caption;
    // Qt reads a single ampersand as an access key mark and a doubled one as the character, so "A
    // & B" becomes "A && B".
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

QWidget *createControl(const ControlDefinition &d, QWidget *container)
{
    QWidget *widget = makeWidget(d, container);
    // BuiltForm::addControl files the widget under this name, so it has to be set before the
    // widget is returned.
    widget->setObjectName(d.objectName());
    // The position counts from the container's corner, so a control inside a frame moves with the
    // frame.
    widget->setGeometry(twipsToPixels(d.geometry));
    if (d.font)
        widget->setFont(toQFont(*d.font));
    applyColours(widget, d);
    if (!d.tag.isEmpty())
        widget->setProperty("tag", d.tag);
    if (!d.enabled)
        widget->setEnabled(false);
    if (d.spokenRole)
        setSpokenRole(widget, *d.spokenRole);
    if (!d.spokenName.isEmpty())
        setSpokenName(widget, d.spokenName);
    // An explicit hide outlasts the showing of the parent, so the control stays hidden until code
    // shows it.
    if (!d.visible)
        widget->hide();
    return widget;
}
