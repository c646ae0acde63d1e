#pragma once

#include "base/Failure.h"
#include "wordlist/FileSystem.h"

#include <QFile>
#include <QSaveFile>
#include <functional>

// A file system that fails one chosen step of a save, to show nothing is lost whichever it is; or,
// with no fault chosen, lists whose record reads or writes start failing when a test arms them, after
// they were opened and loaded.
class FaultyFileSystem : public FileSystem
{
public:
    enum class Fault {
        None,
        ReadList,        // the list cannot be opened for reading
        OpenReplacement, // the new list cannot be created
        WriteReplacement,// the new list's write stops after failAfterBytes
        RemoveBackup,    // the old backup cannot be deleted, nor replaced
        OpenBackup,      // the backup cannot be created
        WriteBackup,     // the backup's write stops after failAfterBytes
        Commit,          // the new list cannot be put in place
        ReadOnlyLists,   // every list opens read-only, as a file the user may not change
        WriteList,       // lists open for writing, but a record write stops after failAfterBytes
        FullDisk,        // the disk has room for freeBytes more: see below
        WideBackup,      // the backup is created readable by all, as on a file system without modes
    };

    Fault fault = Fault::None;
    qint64 failAfterBytes = 0;
    // Under FullDisk, lists and backups open buffered, as a plain QFile does, and fail inside a write
    // in the file engine, where Qt's buffer keeps what did not fit; the new list's writes stop short.
    qint64 freeBytes = 0;
    bool overQuota = false; // the disk says so as a quota does (EDQUOT), which Qt takes for a plain write error

    // A folder this user may not write, for every user (root too, whom permissions do not stop): nothing
    // is created, renamed or removed in it, as the kernel refuses it; its files open as their modes allow.
    QString readOnlyFolder;

    // Under no fault, lists open unbuffered and check these at every record read and write.
    QString failingPath; // only this list fails; every list when empty
    bool failReads = false;
    bool failWrites = false;

    // Run before each rename (a save renames its backup into place after it has read the list):
    // another program's write landing in the middle of a save.
    std::function<void()> beforeRename;

    // Without, as on a FAT file system, every backup is written as a copy: the steps the faults above fail.
    bool hasLinks = false;

    FaultyFileSystem();
    ~FaultyFileSystem() override;

    std::unique_ptr<QFileDevice> openRandomAccess(const QString &path, Failure *failure) override;
    std::unique_ptr<QFileDevice> openForReading(const QString &path, Failure *failure) override;
    std::unique_ptr<QFileDevice> createNew(const QString &path, QFileDevice::Permissions permissions,
                                           Failure *failure) override;
    std::unique_ptr<QSaveFile> openAtomic(const QString &path, Failure *failure) override;
    bool commit(QSaveFile &file, Sync sync, Failure *failure) override;
    bool remove(const QString &path, Failure *failure) override;
    bool rename(const QString &from, const QString &to, Failure *failure) override;
    bool link(const QString &existing, const QString &newPath, Failure *failure) override;
    bool isWritable(const QString &path) override;

private:
    bool refusedByFolder(const QString &path, Failure *failure) const;
    class SwitchedFile;
    class FullDiskEngines;
    void fullDiskFor(const QString &path);
    std::unique_ptr<FullDiskEngines> m_fullDisk;
};
