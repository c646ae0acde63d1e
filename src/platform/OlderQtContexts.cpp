/*
 * Answers lookups made under two platform theme contexts from the wrapped translator's
 * QDialogButtonBox entries, and gives an empty string for other contexts.
 */
#include "platform/OlderQtContexts.h"

#include <cstring>

// Only a reference to qt is kept, so it must outlive this object.
OlderQtContexts::OlderQtContexts(const QTranslator &qt, QObject *parent) : QTranslator(parent), m_qt(qt) {}

QString OlderQtContexts::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    if (std::strcmp(context, "QPlatformTheme") != 0 && std::strcmp(context, "QGnomeTheme") != 0)
        return QString();
    return m_qt.translate("QDialogButtonBox", sourceText, disambiguation, n);
}
