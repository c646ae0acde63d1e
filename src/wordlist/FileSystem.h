#pragma once

#include "base/RegularFile.h"

#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <memory>

struct Failure;

// The file operations the lists need, behind one seam so tests can make any step fail.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // Read-write, created when missing; read-only when the file exists but may not be written.
    virtual std::unique_ptr<QFileDevice> openRandomAccess(const QString &path, Failure *failure);
    virtual std::unique_ptr<QFileDevice> openForReading(const QString &path, Failure *failure);
    // A file that did not exist, created with these permissions (never wider) in the open itself:
    // a file already there, perhaps someone else's, is not written into.
    virtual std::unique_ptr<QFileDevice> createNew(const QString &path, QFileDevice::Permissions permissions,
                                                   Failure *failure);
    // Written beside the target and put in its place only by commit().
    virtual std::unique_ptr<QSaveFile> openAtomic(const QString &path, Failure *failure);
    // Synced first, unless its writer has just synced it (syncChecked) and written nothing since.
    enum class Sync { Now, Done };
    virtual bool commit(QSaveFile &file, Sync sync, Failure *failure);
    virtual bool remove(const QString &path, Failure *failure);
    // Puts from in to's place in one step: to names either its old file or from's, never neither.
    virtual bool rename(const QString &from, const QString &to, Failure *failure);
    // A second name for existing's file, which newPath must not hold yet; false where the file system
    // (or the folder's, when it is another) has no links for it.
    virtual bool link(const QString &existing, const QString &newPath, Failure *failure);
    virtual bool exists(const QString &path);
    virtual bool isWritable(const QString &path);
};

// bytes as the whole of path, written beside it and renamed over it once complete, through the seam.
// A path that holds anything but a regular file is left alone.
bool writeFileAtomically(FileSystem &fileSystem, const QString &path, const QByteArray &bytes, Failure *failure);
