/*
 * Breaks one chosen step of the file system so that tests can see how its callers cope. The
 * overrides compare `fault` with their own cases: they report a failure at once, hand back an open
 * file whose writes will fail, or pass the call on to FileSystem. The byte budget is copied from
 * failAfterBytes when a file is opened, so a later change does not reach that file.
 */
#include "FaultyFileSystem.h"

namespace {
// Writes its budget of bytes, then fails as a full disk would.
template<class Base>
class ShortWriteFile : public Base
{
public:
    ShortWriteFile(const QString &path, qint64 budget) : Base(path), m_budget(budget) {}

protected:
    // With a budget of 100, a write of 60 passes and leaves 40; a second write of 60 puts 40 bytes
    // in the file and returns -1. No error code is set here, so the caller has to look at the
    // return value.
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

std::unique_ptr<QFileDevice> FaultyFileSystem::openRandomAccess(const QString &path, Failure *failure)
{
    if (fault == Fault::ReadOnlyLists) {
        auto file = std::make_unique<QFile>(path);
        // ReadOnly does not create a missing file, so an empty one is made first.
        if (!file->exists())
            file->open(QIODevice::WriteOnly), file->close();
        if (file->open(QIODevice::ReadOnly))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    if (fault == Fault::WriteList) {
        auto file = std::make_unique<ShortWriteFile<QFile>>(path, failAfterBytes);
        // ReadWrite keeps what the file holds: the budget counts bytes written, not the file's
        // size. Unbuffered sends them on in the write itself, so the part within the budget is
        // there when the write fails.
        if (file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    return FileSystem::openRandomAccess(path, failure);
}

std::unique_ptr<QFileDevice> FaultyFileSystem::openForReading(const QString &path, Failure *failure)
{
    if (fault == Fault::ReadList) {
        *failure = injected("read list");
        return nullptr;
    }
    return FileSystem::openForReading(path, failure);
}

std::unique_ptr<QFileDevice> FaultyFileSystem::openForWriting(const QString &path, Failure *failure)
{
    if (fault == Fault::OpenBackup) {
        *failure = injected("open backup");
        return nullptr;
    }
    if (fault == Fault::WriteBackup) {
        auto file = std::make_unique<ShortWriteFile<QFile>>(path, failAfterBytes);
        if (file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    return FileSystem::openForWriting(path, failure);
}

std::unique_ptr<QSaveFile> FaultyFileSystem::openAtomic(const QString &path, Failure *failure)
{
    if (fault == Fault::OpenReplacement) {
        *failure = injected("open replacement");
        return nullptr;
    }
    if (fault == Fault::WriteReplacement) {
        auto file = std::make_unique<ShortWriteFile<QSaveFile>>(path, failAfterBytes);
        if (file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }
    return FileSystem::openAtomic(path, failure);
}

bool FaultyFileSystem::commit(QSaveFile &file, Failure *failure)
{
    if (fault == Fault::Commit) {
        // Without this, commit() would put the written copy in the target's place.
        file.cancelWriting();
        file.commit(); // discards the written copy, as a failed rename leaves nothing in place
        *failure = injected("rename");
        return false;
    }
    return FileSystem::commit(file, failure);
}

bool FaultyFileSystem::remove(const QString &path, Failure *failure)
{
    // A missing file takes the normal path, so the fault strikes only when there is something to
    // remove.
    if (fault == Fault::RemoveBackup && QFile::exists(path)) {
        if (failure)
            *failure = {Failure::PermissionDenied, QStringLiteral("Injected fault: remove")};
        return false;
    }
    return FileSystem::remove(path, failure);
}

bool FaultyFileSystem::isWritable(const QString &path)
{
    return fault != Fault::ReadOnlyLists && FileSystem::isWritable(path);
}
