#pragma once

#include <QFileDevice>
#include <QString>

// A trapped failure: a number and a description, as the error report shows them.
struct Failure
{
    int number = 0;
    QString description;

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

    static Failure fromFile(const QFileDevice &file);
    static Failure fileNotFound(const QString &path);
    static Failure permissionDenied(const QString &path);
    static Failure diskFull(const QString &detail);
    static Failure notOpen(); // a handle that holds no open file
    static Failure unstorableText(); // a character Windows-1252 has no byte for
    static Failure fromFileError(QFileDevice::FileError error, const QString &detail);
};
