/*
 * Passes the parsed document out through a pointer, so the function with C linkage returns no
 * class.
 */
#include "KvtmlReaderEntry.h"

void hangmanReadKvtml(const QByteArray &xml, const QString &translation, const QString &locale, KvtmlDocument *document)
{
    *document = KvtmlDocument::read(xml, translation, locale);
}
