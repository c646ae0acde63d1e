#pragma once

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
    virtual std::unique_ptr<QFileDevice> openForWriting(const QString &path, Failure *failure);
    // Written beside the target and put in its place only by commit().
    virtual std::unique_ptr<QSaveFile> openAtomic(const QString &path, Failure *failure);
    virtual bool commit(QSaveFile &file, Failure *failure);
    virtual bool remove(const QString &path, Failure *failure);
    virtual bool exists(const QString &path);
    virtual bool isWritable(const QString &path);
};
