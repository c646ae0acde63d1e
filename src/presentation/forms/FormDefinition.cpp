/*
 * Holds the functions behind the form tables: they make menu rows, name the elements of control
 * arrays and look up the translation of a text.
 */
#include "presentation/forms/FormDefinition.h"

#include <QCoreApplication>

QString elementName(const QString &arrayName, int index)
{
    return arrayName + QLatin1Char('_') + QString::number(index);
}

QString ControlDefinition::objectName() const
{
    // Index 0 is a real element, so Label1 with 0 becomes Label1_0.
    return index < 0 ? name : elementName(name, index);
}

MenuItemDefinition MenuItemDefinition::command(const QString &name, const QString &caption)
{
    MenuItemDefinition item;
    item.name = name;
    item.caption = caption;
    return item;
}

MenuItemDefinition MenuItemDefinition::menu(const QString &name, const QString &caption,
                                            std::vector<MenuItemDefinition> items)
{
    // An empty items list leaves a plain command, which addItem turns into an action, not a menu.
    MenuItemDefinition item = command(name, caption);
    item.items = std::move(items);
    return item;
}

MenuItemDefinition MenuItemDefinition::separatorLine(const QString &name)
{
    MenuItemDefinition item;
    item.name = name;
    item.separator = true;
    return item;
}

QString translatedText(const FormDefinition &form, const QString &text)
{
    if (text.trimmed().isEmpty())
        return text;
    return QCoreApplication::translate(form.name.toUtf8().constData(), text.toUtf8().constData());
}
