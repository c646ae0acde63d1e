/*
 * Loads the kvtml reader module at run time, looks up its one function by name and lets that fill
 * the document. A failure to load or to find the name comes back as the document's error.
 */
#include "KvtmlReader.h"

#include "KvtmlReaderEntry.h"
#include "PrivateFile.h"

#include <QCoreApplication>
#include <QLibrary>

KvtmlDocument readKvtmlDocument(const QByteArray &xml, const QString &translation, const QString &locale)
{
    // Never unloaded: the document's strings may share data made in it.
    QLibrary module(privateFile(QStringLiteral("hangman-words-kvtml.so")));
    // The pointer's type is taken from the declaration in the shared header; resolve() looks up
    // the name alone and cannot check the signature.
    const auto read = reinterpret_cast<decltype(&hangmanReadKvtml)>(module.resolve("hangmanReadKvtml"));
    KvtmlDocument document;
    if (read)
        read(xml, translation, locale, &document);
    else
        document.error = QCoreApplication::translate("hangman-words", "cannot load the kvtml reader: %1").arg(module.errorString());
    return document;
}
