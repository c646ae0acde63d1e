/*
 * Builds the Failure values that are returned and reported: a number, a description and, for some,
 * a Cause that tells apart failures with the same number. Errors come in by two ways,
 * fromFileError for Qt's file errors and fromOpenError for errno values. Both sort them into the
 * same few kinds and share builders such as diskFull and permissionDenied, so a full disk reads
 * alike whichever way it was met.
 */
#include "base/Failure.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cerrno>

Failure Failure::fromFile(const QFileDevice &file)
{
    return fromFileError(file.error(), file.errorString());
}

// Call it only after something failed: NoError would fall to the default and be reported as a
// device error. The disk-full test compares whole strings, so detail must be the system's message
// with nothing added.
Failure Failure::fromFileError(QFileDevice::FileError error, const QString &detail)
{
    // Qt names only a write that took nothing at all a resource error; a quota is a plain write error.
    if (detail == qt_error_string(ENOSPC) || detail == qt_error_string(EDQUOT))
        return diskFull(detail);
    switch (error) {
    case QFileDevice::ResourceError:
        return diskFull(detail);
    case QFileDevice::PermissionsError:
        return permissionDenied(detail);
    case QFileDevice::OpenError:
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return {PathFileAccessError, QCoreApplication::translate("Failure", "Path/File access error (%1)").arg(detail)};
    default:
        return {DeviceIoError, QCoreApplication::translate("Failure", "Device I/O error (%1)").arg(detail)};
    }
}

Failure Failure::fileNotFound(const QString &path)
{
    return {FileNotFound, QCoreApplication::translate("Failure", "File not found (%1)").arg(path)};
}

Failure Failure::permissionDenied(const QString &path)
{
    // What fills the brackets is not always a bare path: fromFileError passes Qt's error text, and
    // fromOpenError the path with the system's reason.
    return {PermissionDenied, QCoreApplication::translate("Failure", "Permission denied (%1)").arg(path)};
}

Failure Failure::firstRecordLikeHeader(const QString &path)
{
    return {InvalidArgument, QCoreApplication::translate("Failure", "Invalid procedure call or argument: the first word of %1 "
                                                                    "would begin as a list in a language does, and the list "
                                                                    "would no longer read as it is")
                                 .arg(path)};
}

Failure Failure::unstorableText()
{
    return {InvalidArgument, QCoreApplication::translate("Failure", "Invalid procedure call or argument: the text holds a character a word list cannot store")};
}

Failure Failure::diskFull(const QString &detail)
{
    return {DiskFull, QCoreApplication::translate("Failure", "Disk full (%1)").arg(detail)};
}

Failure Failure::notOpen()
{
    return {BadFileNameOrNumber, QCoreApplication::translate("Failure", "Bad file name or number: the word list is not open")};
}

Failure Failure::fromOpenError(int error, const QString &path)
{
    // For /lists/a.dat and EACCES the detail is "/lists/a.dat: " and the system's text for that
    // error. A file not found is reported by its path alone.
    const QString detail = path + QStringLiteral(": ") + qt_error_string(error);
    switch (error) {
    case ENOENT:
    // ENOTDIR means that a part of the path used as a folder is not one, so no file can be there
    // either.
    case ENOTDIR:
        return fileNotFound(path);
    case EACCES:
    case EPERM:
    case EROFS:
        return permissionDenied(detail);
    case ENOSPC:
    case EDQUOT:
        return diskFull(detail);
    default:
        return {PathFileAccessError, QStringLiteral("Path/File access error (%1)").arg(detail)};
    }
}

Failure Failure::notRegularFile(const QString &path, const QString &kind)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains %2 is
    // shown unchanged.
    return {PathFileAccessError,
            QCoreApplication::translate("Failure", "Path/File access error (%1 is %2, not a file: it was not opened)").arg(path, kind),
            Cause::NotRegularFile};
}

namespace {
// The macro only marks the text for translation; each use translates it, once a translator may be
// installed. The leading space parts it from the sentence before.
const char *const NothingWritten = QT_TRANSLATE_NOOP("Failure", " Nothing was written.");
}

// Like the next three, this tells the user that nothing was written, so return it only where no
// write has begun.
Failure Failure::listReplaced(const QString &path)
{
    return {PathFileAccessError,
            QCoreApplication::translate("Failure", "%1 has changed: another program replaced it after it was opened here.").arg(path)
                + QCoreApplication::translate("Failure", NothingWritten),
            Cause::Replaced};
}

Failure Failure::listGone(const QString &path)
{
    return {PathFileAccessError,
            QCoreApplication::translate("Failure", "%1 is gone: another program deleted or moved it after it was opened here.").arg(path)
                + QCoreApplication::translate("Failure", NothingWritten),
            Cause::Gone};
}

Failure Failure::listCutShort(const QString &path)
{
    return {PathFileAccessError,
            QCoreApplication::translate("Failure", "%1 has changed: another program shortened it after it was read here.").arg(path)
                + QCoreApplication::translate("Failure", NothingWritten),
            Cause::CutShort};
}

Failure Failure::listRewritten(const QString &path)
{
    // The cause is the same as listReplaced gives, so only the description tells the two apart.
    return {PathFileAccessError,
            QCoreApplication::translate("Failure", "%1 has changed: another program wrote to it after it was read here.").arg(path)
                + QCoreApplication::translate("Failure", NothingWritten),
            Cause::Replaced};
}

Failure Failure::listInUse(const QString &path, const QString &holder)
{
    // The number is that of any denied permission; Cause::InUse sets this case apart. A holder
    // named Editor gives "another program, Editor:", and an empty one leaves out the comma too.
    return {PermissionDenied,
            QCoreApplication::translate("Failure", "Permission denied (%1 is in use by another program%2: it is open here for playing only)")
                .arg(path, holder.isEmpty() ? QString() : QStringLiteral(", ") + holder),
            Cause::InUse};
}
