#pragma once

#include <QString>
#include <QStringList>

class FileSystem;

// What keeps a list named on the command line from being opened: it must be a readable file within the
// record limit. Empty when the list can be opened. Looks only; nothing is created or written.
QString problemWithNamedList(const QString &path, FileSystem &files);

// The list the sample-list choice opens, or why there is none.
struct SampleListChoice
{
    QString path;
    QString problem;
};

// shippedPath: the sample list the program came with. Run from its build folder, that list is opened
// itself. An installed program never writes into its installed folders, whoever runs it and whatever their
// permissions (an upgrade would overwrite the edits): a copy in userFolder is opened, made from the shipped
// list the first time, so that a teacher can edit it; the copy has the shipped list's file name.
SampleListChoice chooseSampleList(const QString &shippedPath, bool installed, const QString &userFolder);

// The file name of the sample list for the interface languages (see fileForLanguages): "words-de.dat"
// when programFolder holds it and German comes before English; "words.dat" otherwise.
QString sampleListFileName(const QString &programFolder, const QStringList &languages);

// The command line after the program's name: the list named (the first word that is no option) and
// --backups-in-data-folder, which the desktop entry passes: started from a menu, the working folder is
// the home folder, no place for backups.
struct StartOptions
{
    QString namedList;
    bool backupsInDataFolder = false;
};
StartOptions startOptions(const QStringList &arguments);
