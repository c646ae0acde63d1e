#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A real file system with no room left: a small tmpfs mounted on a folder of its own, then filled.
// Mounting needs root (or the right to mount); where it is refused, ready() is false and why() says so.
class FullDisk
{
public:
    FullDisk()
    {
        if (!m_folder.isValid()) {
            m_why = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray where = QFile::encodeName(m_folder.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0777") != 0) {
            m_why = QStringLiteral("a tmpfs cannot be mounted here (%1)").arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool ready() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Takes every block that is left, so the next write of any size fails with ENOSPC.
    bool fill()
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        for (char byte = 'x'; ::write(fd, &byte, 1) > 0;) {
        }
        ::close(fd);
        return true;
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_why;
};
