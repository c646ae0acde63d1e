#pragma once

#include "KvtmlText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One entry of a kvtml document, with the text and comment of the translation asked for.
struct KvtmlEntry
{
    QString id;           // the entry's id attribute, empty when it has none
    qint64 line = 0;      // where the entry starts
    bool inactive = false;
    bool translated = false; // has a translation with the id asked for
    QString text;         // white space folded (see foldWhiteSpace)
    QString comment;
};

// The entries of a kvtml 2.0 document. Nothing outside the document is ever read: DTDs are not
// fetched, and a reference to an entity the document does not itself define refuses it.
struct KvtmlDocument
{
    QString error;          // empty when the document was read; else why not (with line and column for bad XML)
    QString translation;    // the translation id read: the one asked for, or the first identifier's
    std::vector<KvtmlEntry> entries;

    // An empty translation id asks for the identifier whose locale is locale, or with no locale either,
    // for the first identifier's. A locale without a country ("de") also matches one with it ("de_AT"),
    // when no identifier has it exactly; letter case and "-" or "_" do not matter.
    static KvtmlDocument read(const QByteArray &xml, const QString &translation, const QString &locale = QString());
};
