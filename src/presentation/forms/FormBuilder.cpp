/*
 * Builds a whole window from a form definition: frame and colours first, then the client area,
 * menus, controls, tab order and final size. Each step registers its widgets in a BuiltForm or
 * finds them there by name, so the steps depend on their order. The definition itself is only
 * read; translated texts go into copies or straight into the widgets. The caller owns the returned
 * BuiltForm.
 */
#include "presentation/forms/FormBuilder.h"

#include "presentation/forms/ControlFactory.h"
#include "presentation/forms/FormScaler.h"
#include "presentation/widgets/KeyboardGuards.h"
#include "presentation/forms/MenuBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

void setUpFrame(QWidget *window, const FormDefinition &definition)
{
    // A plain child widget has no window type of its own and is made a window; dialogs and main
    // windows keep theirs.
    Qt::WindowFlags flags = window->windowType() == Qt::Widget ? Qt::Window : window->windowType();
    // CustomizeWindowHint switches off the default title bar hints, so the minimise and maximise
    // buttons appear only if the definition asks for them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (definition.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (definition.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    // Changing the flags hides a window that is already showing, so this belongs before the first
    // show.
    window->setWindowFlags(flags);
    window->setWindowTitle(translatedText(definition, definition.title));
    if (!definition.spokenName.isEmpty())
        window->setAccessibleName(translatedText(definition, definition.spokenName));
    if (QFile::exists(definition.icon)) {
        QIcon icon(definition.icon);
        // The small size, where one is drawn, beside the large: "hangman16.png" beside "hangman.png".
        QString small = definition.icon;
        small.replace(QLatin1String(".png"), QLatin1String("16.png"));
        if (QFile::exists(small))
            icon.addFile(small);
        window->setWindowIcon(icon);
    }
}

void setUpColours(QWidget *window, const FormDefinition &definition)
{
    QPalette palette = window->palette();
    if (definition.backColor)
        palette.setColor(QPalette::Window, toQColor(*definition.backColor, palette));
    if (definition.foreColor) {
        const QColor colour = toQColor(*definition.foreColor, palette);
        // Set for the active and inactive states only, which leaves disabled text its usual look.
        palette.setColor(QPalette::Active, QPalette::WindowText, colour);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    }
    window->setPalette(palette);
}

// Menus keep the look of the system, not the colours of the form.
QMenuBar *createMenuBar(QWidget *window)
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Keeps the bar inside the window on every platform, where arrange can count its height.
    bar->setNativeMenuBar(false);
    // Without a palette of its own the bar would inherit the form colours from the window.
    bar->setPalette(QApplication::palette(bar));
    return bar;
}

void addControls(const FormDefinition &definition, QWidget *window, BuiltForm &form)
{
    bool hasCancelButton = false;
    for (const ControlDefinition &control : definition.controls) {
        // A parent must stand before its children in the table, because widget() aborts on a name
        // not yet registered.
        QWidget *container = control.parent.isEmpty() ? form.client() : form.widget(control.parent);
        // A copy takes the translated texts, so the shared definition keeps its source texts for
        // the next window built from it.
        ControlDefinition shown = control;
        shown.caption = translatedText(definition, control.caption);
        shown.spokenName = translatedText(definition, control.spokenName);
        QWidget *widget = createControl(shown, container);
        form.addControl(widget);
        guardHiddenFocus(widget);
        if (control.cancel) {
            hasCancelButton = true;
            // Esc clicks the cancel button, so the key and the mouse run the same code.
            auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
            QObject::connect(escape, &QShortcut::activated, qobject_cast<QAbstractButton *>(widget),
                             &QAbstractButton::click);
        }
    }
    // A dialog closes on Esc by itself; only a window with a cancel button reacts to it.
    if (!hasCancelButton && qobject_cast<QDialog *>(window))
        ignoreEscape(window);
}

void setUpTabOrder(const FormDefinition &definition, const BuiltForm &form)
{
    QWidget *previous = nullptr;
    // setTabOrder links two widgets at a time, so the chain is made pair by pair in the order of
    // the table.
    for (const QString &name : definition.tabOrder) {
        QWidget *next = form.widget(name);
        if (previous)
            QWidget::setTabOrder(previous, next);
        else
            next->setFocus(); // the first in the order has the focus when the window opens
        previous = next;
    }
}

int menuBarHeight(QMenuBar *bar, int width)
{
    if (!bar)
        return 0;
    // A bar too narrow for its items wraps onto more rows, so the height depends on the width. The
    // size hint stands in when no usable height comes back.
    const int height = bar->heightForWidth(width);
    return height > 0 ? height : bar->sizeHint().height();
}

// Places the client area below the menu bar and sizes the window so that the client area gets its
// designed size. With an area at top 100 and height 200 and a bar of 20, the window starts at 80
// and is 220 high, so the controls stay where the design put them.
void arrange(const FormDefinition &definition, QWidget *window, QWidget *client, QMenuBar *bar)
{
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        if (bar)
            mainWindow->setMenuBar(bar);
        mainWindow->setCentralWidget(client);
    } else {
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (bar)
            layout->setMenuBar(bar);
        layout->addWidget(client);
    }
    const QRect area = twipsToPixels(definition.clientArea);
    const int barHeight = menuBarHeight(bar, area.width());
    const QSize size(area.width(), area.height() + barHeight);
    window->setGeometry(QRect(QPoint(area.left(), area.top() - barHeight), size));
    // A scaling window may grow but not shrink below the design, even with a fixed border.
    // Otherwise FixedSingle locks the size, and the other borders set no limit here.
    if (definition.scalesWithWindow)
        window->setMinimumSize(size);
    else if (definition.border == BorderKind::FixedSingle)
        window->setFixedSize(size);
}

} // namespace

std::unique_ptr<BuiltForm> buildForm(const FormDefinition &definition, QWidget *window)
{
    window->setObjectName(definition.name);
    setUpFrame(window, definition);
    setUpColours(window, definition);

    // Transparent, so that a window that paints its own background shows it between the controls.
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    // Controls without a font of their own inherit this one, since createControl sets a font only
    // if the row names it.
    client->setFont(toQFont(definition.font));
    QMenuBar *bar = definition.menus.empty() ? nullptr : createMenuBar(window);

    auto form = std::make_unique<BuiltForm>(definition, window, client, bar);
    if (bar)
        addMenus(bar, definition.menus, *form);
    addControls(definition, window, *form);
    setUpTabOrder(definition, *form);
    arrange(definition, window, client, bar);
    // Comes last, when controls, menus and size are in place. Returning the unique_ptr moves
    // ownership but not the BuiltForm, so the reference handed over here stays valid.
    new FormScaler(*form, window);
    return form;
}
