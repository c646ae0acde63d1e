/*
 * Builds Failure values, each a number paired with a translated description, from Qt's file errors
 * or from a cause the caller already knows. fromFile() hands its error and text to
 * fromFileError(), which picks the number and uses diskFull() and permissionDenied() where they
 * fit.
 */
#include "wordlist/Failure.h"

#include <QtGlobal>
#include <cerrno>
#include <QCoreApplication>

Failure Failure::fromFile(const QFileDevice &file)
{
    return fromFileError(file.error(), file.errorString());
}

Failure Failure::fromFileError(QFileDevice::FileError error, const QString &detail)
{
    // Qt names only a write that took nothing at all a resource error; a quota is a plain write error.
    if (detail == qt_error_string(ENOSPC) || detail == qt_error_string(EDQUOT))
        return diskFull(detail);
    // Reached only when the text was not exactly one of the two system messages above. A
    // WriteError with the quota message has thus already become 61, while one with another text
    // falls to the default and becomes 57.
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
    // The bracketed part is whatever the caller passes: fromFileError() gives the system's message
    // here, not a path.
    return {PermissionDenied, QCoreApplication::translate("Failure", "Permission denied (%1)").arg(path)};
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
