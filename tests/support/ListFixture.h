#pragma once

#include "wordlist/WordEntry.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Builds list files byte by byte, the way a test wants to see them on disk.
inline QByteArray record(const QString &word, const QString &definition = QString(), qint16 deleted = 0)
{
    WordEntry entry;
    entry.setText(word, definition);
    entry.Deleted = deleted;
    return entry.toRecord();
}

// A record of a Unicode list, and the header such a list of the language begins with.
inline QByteArray unicodeRecord(const QString &word, const QString &definition = QString(), qint16 deleted = 0)
{
    WordEntry entry = WordEntry::blank(ListFormat::Kind::Unicode);
    entry.setText(word, definition);
    entry.Deleted = deleted;
    return entry.toRecord();
}

inline QByteArray unicodeHeader(const QString &language)
{
    return ListFormat::unicode(language).header();
}

inline QByteArray deletedRecord(const QString &word, const QString &definition = QString())
{
    return record(word, definition, WordEntry::DeletedMark);
}

inline QByteArray records(const QStringList &words)
{
    QByteArray bytes;
    for (const QString &w : words)
        bytes += record(w, QStringLiteral("About ") + w);
    return bytes;
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
