#include "presentation/forms/MenuBuilder.h"

#include "presentation/forms/BuiltForm.h"
#include "presentation/forms/ControlFactory.h"
#include "presentation/widgets/SpokenMenuItem.h"

#include <QMenuBar>

namespace {

// The caption as it is read: each "&" that marks the next letter left out; of "&&", the written "&" stays.
QString withoutMarks(const QString &caption)
{
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&') || (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')))
            read += caption.at(i);
    }
    return read;
}

void setUpAction(QAction *action, const MenuItemDefinition &item, BuiltForm &form)
{
    action->setObjectName(item.name);
    action->setEnabled(item.enabled);
    if (item.checkable) {
        action->setCheckable(true);
        action->setChecked(item.checked);
    }
    if (!item.shortcut.isEmpty())
        action->setShortcut(item.shortcut);
    form.addAction(action);
}

void addItems(QMenu *menu, const std::vector<MenuItemDefinition> &items, BuiltForm &form);

// A menu, or a command when the item has no items of its own. A menu caption's & marks its access key.
void addItem(QWidget *owner, const MenuItemDefinition &item, BuiltForm &form)
{
    QAction *action = nullptr;
    const QString caption = translatedText(form.definition(), item.caption);
    if (item.separator) {
        action = new QAction(owner);
        action->setSeparator(true);
    } else if (!item.items.empty()) {
        auto *menu = new QMenu(caption, owner);
        menu->setObjectName(item.name);
        form.addMenu(menu);
        addItems(menu, item.items, form);
        action = menu->menuAction();
    } else {
        action = new QAction(caption, owner);
        // A caption that ends in a blank keeps it on the screen, but is read without it.
        if (caption.trimmed() != caption)
            setSpokenMenuName(action, withoutMarks(caption).trimmed());
    }
    setUpAction(action, item, form);
    owner->addAction(action);
}

void addItems(QMenu *menu, const std::vector<MenuItemDefinition> &items, BuiltForm &form)
{
    for (const MenuItemDefinition &item : items)
        addItem(menu, item, form);
}

} // namespace

void addMenus(QMenuBar *bar, const std::vector<MenuItemDefinition> &menus, BuiltForm &form)
{
    for (const MenuItemDefinition &item : menus)
        addItem(bar, item, form);
}
