#pragma once

#include <QFileDevice>
#include <QString>
#include <memory>

struct Failure;

// Files opened only when they are regular files: a FIFO or a device under a list's, the settings' or
// the help file's name would hold the program for good, or read without end.

// What a path is when it is there but is no regular file ("a FIFO (a named pipe)", "a character
// device", ...); empty for a regular file or nothing at all. Looks without opening.
QString nonRegularKind(const QString &path);

// Opens path only when it is a regular file; anything else fails, naming the file and what it is.
// ReadOnly or ReadWrite; create makes a missing file.
std::unique_ptr<QFileDevice> openRegularFile(const QString &path, QIODevice::OpenMode mode, bool create,
                                             Failure *failure);

// Writes all of bytes, going on after a short write; a write that takes nothing means the disk is full.
bool writeFully(QFileDevice &device, const QByteArray &bytes, Failure *failure);
