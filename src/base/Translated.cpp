/*
 * Looks up text held in a QString, passing it to Qt as UTF-8.
 */
#include "base/Translated.h"

#include <QCoreApplication>

QString translated(const char *context, const QString &source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}
