#include "wordlist/FileSystem.h"

#include "wordlist/Failure.h"

#include <QFile>
#include <QFileInfo>

namespace {
void setFailure(Failure *failure, const Failure &value)
{
    if (failure)
        *failure = value;
}

std::unique_ptr<QFileDevice> openFile(const QString &path, QIODevice::OpenMode mode, Failure *failure)
{
    auto file = std::make_unique<QFile>(path);
    if (file->open(mode))
        return file;
    setFailure(failure, Failure::fromFile(*file));
    return nullptr;
}
} // namespace

std::unique_ptr<QFileDevice> FileSystem::openRandomAccess(const QString &path, Failure *failure)
{
    if (auto file = openFile(path, QIODevice::ReadWrite | QIODevice::Unbuffered, failure))
        return file;
    // A list the user may read but not change still opens for play.
    if (QFileInfo::exists(path))
        return openFile(path, QIODevice::ReadOnly, failure);
    return nullptr;
}

std::unique_ptr<QFileDevice> FileSystem::openForReading(const QString &path, Failure *failure)
{
    if (!QFileInfo::exists(path)) {
        setFailure(failure, Failure::fileNotFound(path));
        return nullptr;
    }
    return openFile(path, QIODevice::ReadOnly, failure);
}

std::unique_ptr<QFileDevice> FileSystem::createNew(const QString &path, QFileDevice::Permissions permissions,
                                                  Failure *failure)
{
    auto file = std::make_unique<QFile>(path);
    if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, permissions))
        return file;
    setFailure(failure, Failure::fromFile(*file));
    return nullptr;
}

std::unique_ptr<QSaveFile> FileSystem::openAtomic(const QString &path, Failure *failure)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file;
    setFailure(failure, Failure::fromFile(*file));
    return nullptr;
}

bool FileSystem::commit(QSaveFile &file, Failure *failure)
{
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

bool FileSystem::exists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool FileSystem::isWritable(const QString &path)
{
    return QFileInfo(path).isWritable();
}

bool writeFully(QFileDevice &device, const QByteArray &bytes, Failure *failure)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 took = device.write(bytes.constData() + written, bytes.size() - written);
        if (took < 0) {
            setFailure(failure, Failure::fromFile(device));
            return false;
        }
        if (took == 0) {
            setFailure(failure, Failure::diskFull(device.fileName()));
            return false;
        }
        written += took;
    }
    return true;
}
