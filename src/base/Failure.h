#pragma once

#include <QFileDevice>
#include <QString>

// A trapped failure: a number and a description, as the error report shows them.
struct Failure
{
    // What a caller may do about it: a list changed by another program can be loaded again.
    // Unfit: a word the list cannot hold, told as a message that names it rather than as an error.
    enum class Cause { Other, NotRegularFile, Replaced, Gone, CutShort, InUse, Unfit };

    int number = 0;
    QString description;
    Cause cause = Cause::Other;

    // The numbers callers test for.
    static constexpr int FileNotFound = 53;
    static constexpr int DialogCancelled = 32755;
    // The rest follow the old numbering users may know from error reports.
    static constexpr int InvalidArgument = 5;
    static constexpr int BadFileNameOrNumber = 52;
    static constexpr int DeviceIoError = 57;
    static constexpr int DiskFull = 61;
    static constexpr int PermissionDenied = 70;
    static constexpr int PathFileAccessError = 75;
    static constexpr int TooManyRecords = 94;
    static constexpr int BadFileFormat = 321;

    static Failure fromFile(const QFileDevice &file);
    static Failure fileNotFound(const QString &path);
    static Failure permissionDenied(const QString &path);
    static Failure diskFull(const QString &detail);
    static Failure notOpen(); // a handle that holds no open file
    static Failure unstorableText(); // a character Windows-1252 has no byte for
    // A classic list whose first record would begin as the header of a Unicode list does.
    static Failure firstRecordLikeHeader(const QString &path);
    static Failure fromFileError(QFileDevice::FileError error, const QString &detail);
    // A failed open, named by its file: the system's own text does not say which file it was.
    static Failure fromOpenError(int error, const QString &path);
    // A FIFO, a device, a folder: nothing the program could read without waiting for good.
    static Failure notRegularFile(const QString &path, const QString &kind);
    // The name no longer leads to the file this program has open, or the file is shorter than it left it.
    static Failure listReplaced(const QString &path);
    static Failure listGone(const QString &path);
    static Failure listCutShort(const QString &path);
    static Failure listRewritten(const QString &path); // copied over in place: same file, other words
    static Failure listInUse(const QString &path, const QString &holder);
};
