/*
 * Marks windows with a dynamic property and finds the mark on a widget or on one of its parents.
 */
#include "platform/qt/ServiceWindow.h"

#include <QVariant>
#include <QWidget>

namespace {
const char *const ServiceWindowProperty = "hangmanServiceWindow";
}

void markServiceWindow(QWidget *w)
{
    w->setProperty(ServiceWindowProperty, true);
}

bool isServiceWindow(const QWidget *w)
{
    // A null widget skips the loop and counts as unmarked.
    for (; w; w = w->parentWidget()) {
        if (w->property(ServiceWindowProperty).toBool())
            return true;
    }
    return false;
}
