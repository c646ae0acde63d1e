#include "wordlist/ListLock.h"

#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <limits>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A lock holds a process number, a program and a host: a few dozen bytes.
constexpr qint64 MostLockBytes = 4096;
// An empty lock is no running copy's, as a lock is linked into place whole; where the file system
// has no links and the lock is written after it is made, a copy may be that young while it writes.
constexpr time_t YoungestStaleSeconds = 5;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeAllTo(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t took = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (took < 0 && errno == EINTR)
            continue;
        if (took <= 0)
            return false;
        written += took;
    }
    return true;
}

QByteArray lockContent()
{
    const QString program = QCoreApplication::applicationName();
    return QByteArray::number(qint64(::getpid())) + '\n' + program.toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n';
}

QString userName(uint uid)
{
    struct passwd entry {};
    struct passwd *found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid_t(uid), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}
} // namespace

ListLock::ListLock(QString lockPath) : m_path(std::move(lockPath)) {}

ListLock::~ListLock()
{
    if (!m_taken)
        return;
    // Only the lock this object made: one put there by another copy after a takeover stays.
    struct stat info {};
    if (::lstat(encoded(m_path).constData(), &info) == 0 && quint64(info.st_ino) == m_inode)
        ::unlink(encoded(m_path).constData());
}

ListLock::Outcome ListLock::tryLock()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (place()) {
            m_taken = true;
            return Outcome::Taken;
        }
        if (errno != EEXIST)
            return Outcome::NotPossible;
        quint64 inode = 0;
        uint ownerId = 0;
        switch (inspect(&inode, &ownerId)) {
        case Found::Nothing: // gone since: try again
            continue;
        case Found::Live:
        case Found::Unreadable:
            return Outcome::Held;
        case Found::Odd:
            return Outcome::Unusable;
        case Found::Dead: {
            bool denied = false;
            if (takeOver(inode, &denied))
                continue;
            if (!denied)
                return Outcome::Held;
            m_owner = userName(ownerId);
            return Outcome::Stuck;
        }
        }
    }
    return Outcome::Held;
}

// Written under a name of its own first, then linked to the lock's name, which fails when that name
// is taken: the lock appears complete or not at all.
bool ListLock::place()
{
    QByteArray name = encoded(m_path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0644); // who holds it is for every user of the list to read
    const bool written = writeAllTo(fd, lockContent());
    ::close(fd);
    if (!written) {
        ::unlink(name.constData());
        errno = ENOSPC;
        return false;
    }
    const QByteArray lock = encoded(m_path);
    int linked = ::link(name.constData(), lock.constData());
    int error = errno;
    if (linked != 0 && (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK)) {
        // A file system without links: the lock is made exclusively and then written.
        const int made = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        error = errno;
        if (made >= 0) {
            linked = writeAllTo(made, lockContent()) ? 0 : -1;
            error = ENOSPC;
            ::close(made);
            if (linked != 0)
                ::unlink(lock.constData());
        }
    }
    ::unlink(name.constData());
    if (linked != 0) {
        errno = error;
        return false;
    }
    struct stat info {};
    if (::lstat(lock.constData(), &info) == 0)
        m_inode = quint64(info.st_ino);
    return true;
}

ListLock::Found ListLock::inspect(quint64 *inode, uint *ownerId)
{
    const QByteArray lock = encoded(m_path);
    struct stat info {};
    if (::lstat(lock.constData(), &info) != 0)
        return errno == ENOENT ? Found::Nothing : Found::Unreadable;
    if (S_ISLNK(info.st_mode)) {
        m_holder = QCoreApplication::translate("ListLock", "a symbolic link");
        return Found::Odd;
    }
    if (!S_ISREG(info.st_mode)) {
        m_holder = nonRegularKind(m_path);
        return Found::Odd;
    }
    const int fd = ::open(lock.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Found::Nothing : Found::Unreadable;
    // Judged by what was opened: the name may have been given to something else since the look.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        m_holder = QCoreApplication::translate("RegularFile", "not a regular file");
        return Found::Odd;
    }
    QByteArray content(MostLockBytes + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t n = ::read(fd, content.data() + got, size_t(content.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > MostLockBytes) {
        m_holder = QCoreApplication::translate("ListLock", "a file far too large for a lock");
        return Found::Odd;
    }
    content.truncate(got);
    *inode = quint64(info.st_ino);
    *ownerId = uint(info.st_uid);

    const QList<QByteArray> lines = content.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&isNumber);
    const QString program = QString::fromUtf8(lines.value(1).trimmed());
    const QString host = QString::fromUtf8(lines.value(2).trimmed());
    if (!isNumber || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return std::time(nullptr) - info.st_mtime < YoungestStaleSeconds ? Found::Live : Found::Dead;
    m_holder = QCoreApplication::translate("ListState", "%1, process %2 on %3")
                   .arg(program.isEmpty() ? QCoreApplication::translate("ListState", "a program") : program,
                        QString::number(pid), host);
    // A process on another machine cannot be asked after.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return Found::Live;
    if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
        return Found::Live;
    return Found::Dead;
}

// Moved aside before it is removed, and removed only when what was moved is the lock that was judged:
// a copy that took the name over in between keeps its lock.
bool ListLock::takeOver(quint64 inode, bool *denied)
{
    const QByteArray lock = encoded(m_path);
    const QByteArray aside = encoded(m_path + QStringLiteral(".stale.%1").arg(qint64(::getpid())));
    if (::rename(lock.constData(), aside.constData()) != 0) {
        *denied = errno == EPERM || errno == EACCES;
        return errno == ENOENT;
    }
    struct stat info {};
    const bool judged = ::lstat(aside.constData(), &info) == 0 && quint64(info.st_ino) == inode;
    if (!judged && ::link(aside.constData(), lock.constData()) != 0) {
        // Yet another lock has the name by now: the one moved aside is given up, as its owner would
        // find it gone and take the list again.
    }
    ::unlink(aside.constData());
    return judged;
}
