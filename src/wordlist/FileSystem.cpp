#include "wordlist/FileSystem.h"

#include "wordlist/Failure.h"
#include "wordlist/SafeFiles.h"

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
    if (failure)
        *failure = value;
}

// A file opened from a descriptor keeps the name it was opened by.
class NamedFile : public QFile
{
public:
    explicit NamedFile(const QString &name) : m_name(name) {}
    QString fileName() const override { return m_name; }

private:
    QString m_name;
};

Failure namingFile(const QFileDevice &file, const QString &path)
{
    return Failure::fromFileError(file.error(), path + QStringLiteral(": ") + file.errorString());
}

QString kindOfFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileSystem", "a FIFO (a named pipe)");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("FileSystem", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("FileSystem", "a block device");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QCoreApplication::translate("FileSystem", "not a regular file");
}
} // namespace

QString nonRegularKind(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return QString();
    return kindOfFile(info.st_mode);
}

// Opened without blocking, so that a FIFO put under the name after any check cannot hold the open;
// the flag is cleared once the file is known to be regular, where it means nothing anyway.
std::unique_ptr<QFileDevice> openRegularFile(const QString &path, QIODevice::OpenMode mode, bool create,
                                             Failure *failure)
{
    const bool writing = mode & QIODevice::WriteOnly;
    int flags = (writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags, 0666);
    if (fd < 0) {
        setFailure(failure, Failure::fromOpenError(errno, path));
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        setFailure(failure, Failure::fromOpenError(error, path));
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        setFailure(failure, Failure::notRegularFile(path, kindOfFile(info.st_mode)));
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<NamedFile>(path);
    if (!file->open(fd, (writing ? QIODevice::ReadWrite : QIODevice::ReadOnly) | (mode & QIODevice::Unbuffered),
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setFailure(failure, Failure::fromFile(*file));
        return nullptr;
    }
    return file;
}

std::unique_ptr<QFileDevice> FileSystem::openRandomAccess(const QString &path, Failure *failure)
{
    Failure refused;
    if (auto file = openRegularFile(path, QIODevice::ReadWrite | QIODevice::Unbuffered, true, &refused))
        return file;
    // A list the user may read but not change still opens for play.
    if (QFileInfo::exists(path) && refused.cause != Failure::Cause::NotRegularFile)
        return openRegularFile(path, QIODevice::ReadOnly, false, failure);
    setFailure(failure, refused);
    return nullptr;
}

std::unique_ptr<QFileDevice> FileSystem::openForReading(const QString &path, Failure *failure)
{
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

bool FileSystem::commit(QSaveFile &file, Failure *failure)
{
    return commitChecked(file, failure);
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
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    setFailure(failure, Failure::fromOpenError(errno, to));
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
