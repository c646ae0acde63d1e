#include "support/FaultyFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
// Only a file engine can fail where Qt's own write buffer sits.
#include <QtCore/private/qabstractfileengine_p.h>
#include <QtCore/private/qfsfileengine_p.h>
#include <cerrno>

namespace {
// A real file that takes at most *freeBytes more, then fails as the kernel does on a full disk.
class FullDiskEngine : public QFSFileEngine
{
public:
    FullDiskEngine(const QString &path, qint64 *freeBytes, bool overQuota)
        : QFSFileEngine(path), m_freeBytes(freeBytes), m_overQuota(overQuota)
    {
    }

    qint64 write(const char *data, qint64 len) override
    {
        const qint64 room = qMin(len, *m_freeBytes);
        if (room == 0 && len > 0) {
            if (m_overQuota)
                setError(QFile::WriteError, qt_error_string(EDQUOT));
            else
                setError(QFile::ResourceError, qt_error_string(ENOSPC));
            return -1;
        }
        const qint64 written = QFSFileEngine::write(data, room);
        if (written > 0)
            *m_freeBytes -= written;
        return written;
    }

private:
    qint64 *m_freeBytes;
    bool m_overQuota;
};

// Writes what fits of its room, then takes nothing, as a full disk does.
template<class Base>
class NoRoomFile : public Base
{
public:
    NoRoomFile(const QString &path, qint64 *freeBytes) : Base(path), m_freeBytes(freeBytes) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        const qint64 written = Base::writeData(data, qMin(len, *m_freeBytes));
        if (written > 0)
            *m_freeBytes -= written;
        return written;
    }

private:
    qint64 *m_freeBytes;
};

// Writes its budget of bytes, then fails as a full disk would.
template<class Base>
class ShortWriteFile : public Base
{
public:
    ShortWriteFile(const QString &path, qint64 budget) : Base(path), m_budget(budget) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        if (len <= m_budget) {
            m_budget -= len;
            return Base::writeData(data, len);
        }
        if (m_budget > 0)
            Base::writeData(data, m_budget);
        m_budget = 0;
        return -1;
    }

private:
    qint64 m_budget;
};

Failure injected(const char *what)
{
    return {Failure::DeviceIoError, QStringLiteral("Injected fault: %1").arg(QLatin1String(what))};
}
} // namespace

// A list whose record reads and writes fail while the file system's switches say so.
class FaultyFileSystem::SwitchedFile : public QFile
{
public:
    SwitchedFile(const QString &path, const FaultyFileSystem &fs) : QFile(path), m_fs(fs) {}

protected:
    qint64 readData(char *data, qint64 len) override { return fails(m_fs.failReads) ? -1 : QFile::readData(data, len); }
    qint64 writeData(const char *data, qint64 len) override
    {
        return fails(m_fs.failWrites) ? -1 : QFile::writeData(data, len);
    }

private:
    bool fails(bool armed) const { return armed && (m_fs.failingPath.isEmpty() || m_fs.failingPath == fileName()); }
    const FaultyFileSystem &m_fs;
};

// Gives the paths opened under FullDisk their failing engine, for as long as the file system lives.
class FaultyFileSystem::FullDiskEngines : public QAbstractFileEngineHandler
{
public:
    FullDiskEngines(qint64 *freeBytes, bool *overQuota) : m_freeBytes(freeBytes), m_overQuota(overQuota) {}
    void add(const QString &path) { m_paths.insert(path); }

    // Asked for every file the process touches; named as the file system was asked for them.
    QAbstractFileEngine *create(const QString &fileName) const override
    {
        if (!m_paths.contains(fileName))
            return nullptr;
        return new FullDiskEngine(fileName, m_freeBytes, *m_overQuota);
    }

private:
    qint64 *m_freeBytes;
    bool *m_overQuota;
    QSet<QString> m_paths;
};

bool FaultyFileSystem::refusedByFolder(const QString &path, Failure *failure) const
{
    if (readOnlyFolder.isEmpty() || QFileInfo(path).absoluteDir() != QDir(readOnlyFolder))
        return false;
    if (failure)
        *failure = Failure::fromOpenError(EACCES, path);
    return true;
}

FaultyFileSystem::FaultyFileSystem() = default;
FaultyFileSystem::~FaultyFileSystem() = default;

void FaultyFileSystem::fullDiskFor(const QString &path)
{
    if (!m_fullDisk)
        m_fullDisk = std::make_unique<FullDiskEngines>(&freeBytes, &overQuota);
    m_fullDisk->add(path);
}

std::unique_ptr<QFileDevice> FaultyFileSystem::openRandomAccess(const QString &path, Failure *failure)
{
    // What is no regular file is refused as the real file system refuses it, before any fault applies.
    if (!nonRegularKind(path).isEmpty())
        return FileSystem::openRandomAccess(path, failure);
    if (!QFileInfo::exists(path) && refusedByFolder(path, failure))
        return nullptr;
    if (fault == Fault::FullDisk) {
        fullDiskFor(path);
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::ReadWrite))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    if (fault == Fault::ReadOnlyLists) {
        auto file = std::make_unique<QFile>(path);
        if (!file->exists())
            file->open(QIODevice::WriteOnly), file->close();
        if (file->open(QIODevice::ReadOnly))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    if (fault == Fault::WriteList) {
        auto file = std::make_unique<ShortWriteFile<QFile>>(path, failAfterBytes);
        if (file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    // Unbuffered, so every read and write of a record reaches the switches.
    auto file = std::make_unique<SwitchedFile>(path, *this);
    if (file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return file;
    return FileSystem::openRandomAccess(path, failure); // a list that may not be written, as the real one opens it
}

std::unique_ptr<QFileDevice> FaultyFileSystem::openForReading(const QString &path, Failure *failure)
{
    if (fault == Fault::ReadList) {
        *failure = injected("read list");
        return nullptr;
    }
    return FileSystem::openForReading(path, failure);
}

std::unique_ptr<QFileDevice> FaultyFileSystem::createNew(const QString &path, QFileDevice::Permissions permissions,
                                                         Failure *failure)
{
    if (fault == Fault::OpenBackup) {
        *failure = injected("open backup");
        return nullptr;
    }
    if (refusedByFolder(path, failure))
        return nullptr;
    std::unique_ptr<QFile> file;
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly;
    if (fault == Fault::WriteBackup) {
        file = std::make_unique<ShortWriteFile<QFile>>(path, failAfterBytes);
        mode |= QIODevice::Unbuffered;
    } else if (fault == Fault::FullDisk) {
        fullDiskFor(path);
        file = std::make_unique<QFile>(path);
    } else if (fault != Fault::WideBackup) {
        return FileSystem::createNew(path, permissions, failure);
    } else {
        file = std::make_unique<QFile>(path);
    }
    if (file->open(mode, permissions)) {
        if (fault == Fault::WideBackup)
            file->setPermissions(permissions | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return file;
    }
    *failure = Failure::fromFile(*file);
    return nullptr;
}

std::unique_ptr<QSaveFile> FaultyFileSystem::openAtomic(const QString &path, Failure *failure)
{
    if (fault == Fault::OpenReplacement) {
        *failure = injected("open replacement");
        return nullptr;
    }
    // The new file is made beside the old one, so the folder decides.
    if (refusedByFolder(path, failure))
        return nullptr;
    if (fault == Fault::WriteReplacement || fault == Fault::FullDisk) {
        std::unique_ptr<QSaveFile> file;
        QIODevice::OpenMode mode = QIODevice::WriteOnly;
        if (fault == Fault::FullDisk) {
            file = std::make_unique<NoRoomFile<QSaveFile>>(path, &freeBytes);
        } else {
            file = std::make_unique<ShortWriteFile<QSaveFile>>(path, failAfterBytes);
            mode |= QIODevice::Unbuffered;
        }
        if (file->open(mode))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    return FileSystem::openAtomic(path, failure);
}

bool FaultyFileSystem::commit(QSaveFile &file, Sync sync, Failure *failure)
{
    if (fault == Fault::Commit) {
        file.cancelWriting();
        file.commit(); // discards the written copy, as a failed rename leaves nothing in place
        *failure = injected("rename");
        return false;
    }
    return FileSystem::commit(file, sync, failure);
}

// A backup is any file named like one; the new backup written beside it can go.
static bool isOldBackup(const QString &path)
{
    return path.endsWith(QLatin1String(".BAK"), Qt::CaseInsensitive) && QFile::exists(path);
}

bool FaultyFileSystem::rename(const QString &from, const QString &to, Failure *failure)
{
    if (beforeRename)
        beforeRename();
    if (fault == Fault::RemoveBackup && isOldBackup(to)) {
        if (failure)
            *failure = {Failure::PermissionDenied, QStringLiteral("Injected fault: replace")};
        return false;
    }
    if (refusedByFolder(from, failure) || refusedByFolder(to, failure))
        return false;
    return FileSystem::rename(from, to, failure);
}

bool FaultyFileSystem::link(const QString &existing, const QString &newPath, Failure *failure)
{
    if (!hasLinks) {
        if (failure)
            *failure = {Failure::PermissionDenied, QStringLiteral("Operation not permitted")};
        return false;
    }
    if (refusedByFolder(newPath, failure))
        return false;
    return FileSystem::link(existing, newPath, failure);
}

bool FaultyFileSystem::remove(const QString &path, Failure *failure)
{
    if (fault == Fault::RemoveBackup && isOldBackup(path)) {
        if (failure)
            *failure = {Failure::PermissionDenied, QStringLiteral("Injected fault: remove")};
        return false;
    }
    if (QFileInfo::exists(path) && refusedByFolder(path, failure))
        return false;
    return FileSystem::remove(path, failure);
}

bool FaultyFileSystem::isWritable(const QString &path)
{
    return fault != Fault::ReadOnlyLists && FileSystem::isWritable(path);
}
