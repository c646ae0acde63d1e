#include "base/SafeFiles.h"

#include "base/Failure.h"
#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {
void setFailure(Failure *failure, const Failure &value)
{
    if (failure)
        *failure = value;
}
} // namespace

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, Failure *failure)
{
    Failure opened;
    const auto file = openRegularFile(path, QIODevice::ReadOnly, false, &opened);
    if (!file) {
        setFailure(failure, opened);
        return std::nullopt;
    }
    // One byte more than allowed tells a file that is too long from one that just fits.
    QByteArray bytes = file->read(maxBytes + 1);
    if (file->error() != QFileDevice::NoError) {
        setFailure(failure, Failure::fromFile(*file));
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        setFailure(failure, {Failure::PathFileAccessError,
                             QCoreApplication::translate("SafeFiles", "%1 is longer than %2 bytes: it was not read")
                                 .arg(path, QString::number(maxBytes))});
        return std::nullopt;
    }
    return bytes;
}

bool mayReplace(const QString &path, Failure *failure)
{
    const QString kind = nonRegularKind(path);
    if (kind.isEmpty())
        return true;
    setFailure(failure, Failure::notRegularFile(path, kind));
    return false;
}

bool syncChecked(QSaveFile &file, Failure *failure)
{
    // QSaveFile::commit() neither looks at the flush of its buffer nor at the sync: a full disk would
    // put an empty or cut-off file in the old one's place and call it done.
    if (!file.flush()) {
        setFailure(failure, Failure::fromFile(file));
        return false;
    }
    if (file.handle() >= 0 && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        setFailure(failure, Failure::fromOpenError(errno, file.fileName()));
        return false;
    }
    return true;
}

bool commitChecked(QSaveFile &file, Failure *failure)
{
    if (!syncChecked(file, failure)) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (file.commit())
        return true;
    setFailure(failure, Failure::fromFile(file));
    return false;
}
