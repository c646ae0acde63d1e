#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ListState;

// A full list (32,767 records, every tenth deleted) of made-up but word-like words and sentence
// definitions, written once into a temporary folder and shared by every benchmark.
class GeneratedList
{
public:
    static const GeneratedList &instance();

    QString path() const { return m_dir.filePath(QStringLiteral("LIST.DAT")); }
    QString folder() const { return m_dir.path(); }
    const QByteArray &bytes() const { return m_bytes; }
    void restore() const; // puts the list back as generated, after a save has compacted it
    // Half of them in the list (some in another case), half not.
    const QStringList &queries() const { return m_queries; }

    static constexpr int Records = 32767;

private:
    GeneratedList();

    QTemporaryDir m_dir;
    QByteArray m_bytes;
    QStringList m_queries;
};
