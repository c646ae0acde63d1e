#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QSaveFile;
struct Failure;

// Small files the program reads and writes whole (scores, worksheets, exported collections), kept to
// the rules the lists follow: nothing but a regular file is opened, nothing is read without bound, and
// a write that did not reach the disk is never reported as done.

// The whole of a regular file of at most maxBytes, opened without waiting (a FIFO or a device fails at
// once) and bounded by the bytes actually read, not by a size a device does not have.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, Failure *failure);

// Whether a file may be written over path: it names nothing yet, or a regular file. A FIFO, a device
// or a folder would be replaced by the file, or written into.
bool mayReplace(const QString &path, Failure *failure);

// Puts a QSaveFile's content in place only once all of it is on the disk: Qt's buffer is flushed and
// the file synced first, and either failing discards the new file and keeps the old one.
bool commitChecked(QSaveFile &file, Failure *failure);
// The first half of that, for a writer with a step to take between the sync and the commit: false, with
// the reason, when the flush or the sync failed (the file is then still open, to be cancelled).
bool syncChecked(QSaveFile &file, Failure *failure);
