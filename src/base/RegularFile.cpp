/*
 * Opens files by descriptor and hands them on as Qt devices only after the descriptor itself has
 * proved to be a regular file. Checking the open descriptor rather than the path leaves no gap in
 * which the name could come to lead elsewhere. Failures go out through an optional pointer, and
 * the write helper works on the devices opened here as on other file devices.
 */
#include "base/RegularFile.h"

#include "base/Failure.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void setFailure(Failure *failure, const Failure &value)
{
    // Callers that only need to know whether it worked pass null.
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

QString kindOfFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "a FIFO (a named pipe)");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("RegularFile", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "a block device");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "a folder");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "a socket");
    return QCoreApplication::translate("RegularFile", "not a regular file");
}
} // namespace

QString nonRegularKind(const QString &path)
{
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as regular. A path that
    // cannot be looked at gives an empty kind too, which leaves the error to the open that
    // follows.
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
    // Writing also opens for reading, and nothing is truncated: an existing file keeps its
    // content.
    int flags = (writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags, 0666);
    if (fd < 0) {
        setFailure(failure, Failure::fromOpenError(errno, path));
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Kept before close(), which may set errno itself.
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
    // Of the caller's mode only Unbuffered is passed on. With AutoCloseHandle the descriptor
    // belongs to the returned file and is closed with it.
    if (!file->open(fd, (writing ? QIODevice::ReadWrite : QIODevice::ReadOnly) | (mode & QIODevice::Unbuffered),
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setFailure(failure, Failure::fromFile(*file));
        return nullptr;
    }
    return file;
}

bool writeFully(QFileDevice &device, const QByteArray &bytes, Failure *failure)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        // Goes on where the last write stopped: if 60 of 100 bytes were taken, the next call
        // offers the 40 from offset 60.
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
