/*
 * Carries out the file operations of the word lists: opening, creating, replacing, removing,
 * renaming and linking. Each fallible operation returns null or false on failure and describes the
 * cause through an optional Failure pointer. writeFileAtomically() combines openAtomic() and
 * commit() of the FileSystem it is given, so an override of either takes part in the whole write.
 */
#include "wordlist/FileSystem.h"

#include "base/Failure.h"
#include "base/RegularFile.h"
#include "base/SafeFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void setFailure(Failure *failure, const Failure &value)
{
    // Callers that do not want the reason may pass null.
    if (failure)
        *failure = value;
}

Failure namingFile(const QFileDevice &file, const QString &path)
{
    // The path goes in front because the system's message alone does not name the file.
    return Failure::fromFileError(file.error(), path + QStringLiteral(": ") + file.errorString());
}

} // namespace

std::unique_ptr<QFileDevice> FileSystem::openRandomAccess(const QString &path, Failure *failure)
{
    // The first refusal stays in a local, because it is no failure for the caller if the read-only
    // attempt then succeeds.
    Failure refused;
    if (auto file = openRegularFile(path, QIODevice::ReadWrite | QIODevice::Unbuffered, true, &refused))
        return file;
    // A list the user may read but not change still opens for play.
    if (QFileInfo::exists(path) && refused.cause != Failure::Cause::NotRegularFile)
        return openRegularFile(path, QIODevice::ReadOnly, false, failure);
    // Reached when nothing exists at the path or it is not a regular file; a read-only attempt
    // could not help, so the first refusal is the one to report.
    setFailure(failure, refused);
    return nullptr;
}

std::unique_ptr<QFileDevice> FileSystem::openForReading(const QString &path, Failure *failure)
{
    // Checked before opening so that a missing file gets the file-not-found failure and not a
    // general open error.
    if (!QFileInfo::exists(path)) {
        setFailure(failure, Failure::fileNotFound(path));
        return nullptr;
    }
    return openRegularFile(path, QIODevice::ReadOnly, false, failure);
}

std::unique_ptr<QFileDevice> FileSystem::createNew(const QString &path, QFileDevice::Permissions permissions,
                                                  Failure *failure)
{
    auto file = std::make_unique<QFile>(path);
    // Unbuffered, so that a write that fails shows it at once and not at a later flush.
    if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, permissions))
        return file;
    setFailure(failure, namingFile(*file, path));
    return nullptr;
}

std::unique_ptr<QSaveFile> FileSystem::openAtomic(const QString &path, Failure *failure)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file;
    // Made beside the list: a folder that may not be written fails here, and the system's text does
    // not say which.
    setFailure(failure, namingFile(*file, path));
    return nullptr;
}

bool FileSystem::commit(QSaveFile &file, Sync sync, Failure *failure)
{
    if (sync == Sync::Now)
        return commitChecked(file, failure);
    if (file.commit())
        return true;
    setFailure(failure, Failure::fromFile(file));
    return false;
}

bool FileSystem::remove(const QString &path, Failure *failure)
{
    QFile file(path);
    if (!file.exists()) {
        setFailure(failure, Failure::fileNotFound(path));
        return false;
    }
    if (file.remove())
        return true;
    setFailure(failure, Failure::fromFile(file));
    return false;
}

bool FileSystem::rename(const QString &from, const QString &to, Failure *failure)
{
    // The system call replaces an existing target in one step, whereas QFile::rename() refuses
    // when the target exists.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // errno must be read before another system call can change it.
    setFailure(failure, Failure::fromOpenError(errno, to));
    return false;
}

bool FileSystem::link(const QString &existing, const QString &newPath, Failure *failure)
{
    // link() fails when newPath already exists, so an existing file is not replaced.
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(newPath).constData()) == 0)
        return true;
    setFailure(failure, Failure::fromOpenError(errno, newPath));
    return false;
}

bool FileSystem::exists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool FileSystem::isWritable(const QString &path)
{
    return QFileInfo(path).isWritable();
}

bool writeFileAtomically(FileSystem &fileSystem, const QString &path, const QByteArray &bytes, Failure *failure)
{
    if (!mayReplace(path, failure))
        return false;
    // A local gives the steps below a place to write even when the caller passed null.
    Failure why;
    auto file = fileSystem.openAtomic(path, &why);
    if (!file) {
        setFailure(failure, why);
        return false;
    }
    if (!writeFully(*file, bytes, &why)) {
        setFailure(failure, why);
        // After cancelWriting(), commit() discards the temporary file and leaves the target as it
        // was.
        file->cancelWriting();
        file->commit();
        return false;
    }
    if (fileSystem.commit(*file, FileSystem::Sync::Now, &why))
        return true;
    setFailure(failure, why);
    return false;
}
