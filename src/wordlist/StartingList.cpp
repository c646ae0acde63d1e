/*
 * Works out which word list a start of the program uses. The command line is sorted into options
 * and at most one list name, a named file is tested for use as a list, and the sample list is
 * picked by language and, when installed, copied into the user's folder. The functions don't call
 * each other and keep no state between calls. Problems come back as translated text for the caller
 * to show, empty when there is none.
 */
#include "wordlist/StartingList.h"

#include "platform/LanguageFile.h"
#include "base/Failure.h"
#include "wordlist/FileSystem.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordListFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The first test that fails supplies the text. A file with exactly MaxRecordCount records still
// passes.
QString problemWithNamedList(const QString &path, FileSystem &files)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.exists())
        return QCoreApplication::translate("StartingList", "The word list %1 does not exist.").arg(shown);
    if (file.isDir())
        return QCoreApplication::translate("StartingList", "%1 is a folder, not a word list.").arg(shown);
    // A FIFO would hold the open below for good.
    const QString kind = nonRegularKind(path);
    if (!kind.isEmpty())
        return QCoreApplication::translate("StartingList", "%1 is %2, not a word list.").arg(shown, kind);
    Failure failure;
    auto device = files.openForReading(path, &failure);
    if (!device)
        return QCoreApplication::translate("StartingList", "The word list %1 cannot be read.").arg(shown);
    // Counted in the list's own records: a Unicode list's are larger than a classic list's.
    if (WordListFile(std::move(device)).recordCount() > MaxRecordCount)
        return QCoreApplication::translate("StartingList", "The word list %1 has more than %2 records, more than a word list can hold.")
            .arg(shown)
            .arg(MaxRecordCount);
    return {};
}

SampleListChoice chooseSampleList(const QString &shippedPath, bool installed, const QString &userFolder)
{
    // Used in place, without a look at whether the file exists.
    if (!installed)
        return {shippedPath, {}};
    const QString copy = QDir(userFolder).filePath(QFileInfo(shippedPath).fileName());
    // An existing copy wins even if the shipped list has changed or gone since, so the user's
    // edits to it are kept.
    if (QFileInfo::exists(copy))
        return {copy, {}};
    if (!QFileInfo::exists(shippedPath))
        return {{}, QCoreApplication::translate("StartingList", "The sample word list %1 is missing.").arg(QDir::toNativeSeparators(shippedPath))};
    // mkpath also succeeds on a folder that is already there; when it fails, no copy is tried.
    if (!QDir().mkpath(userFolder) || !QFile::copy(shippedPath, copy))
        return {{}, QCoreApplication::translate("StartingList", "The sample word list could not be copied to %1.").arg(QDir::toNativeSeparators(copy))};
    // The copy takes the shipped list's permissions, read-only when installed; it is the user's own.
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
    return {copy, {}};
}

QString sampleListFileName(const QString &programFolder, const QStringList &languages)
{
    const QDir folder(programFolder);
    // Names are looked up in the program's folder, whatever the working folder is.
    return fileForLanguages(QStringLiteral("words.dat"), languages,
                            [&folder](const QString &name) { return folder.exists(name); });
}

// Usage wins over Version in either order: --help replaces it, and --version only fills an empty
// choice.
StartOptions startOptions(const QStringList &arguments)
{
    StartOptions options;
    bool optionsEnded = false;
    // The first argument that is no known option becomes the list and later ones are dropped:
    // "a.dat b.dat" keeps a.dat. After "--", even "--help" is a list name.
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--backups-in-data-folder"))
            options.backupsInDataFolder = true;
        else if (!optionsEnded && (argument == QLatin1String("--help") || argument == QLatin1String("-h")))
            options.text = StartOptions::Text::Usage;
        else if (!optionsEnded && argument == QLatin1String("--version") && options.text == StartOptions::Text::None)
            options.text = StartOptions::Text::Version;
        else if (!optionsEnded && argument == QLatin1String("--"))
            optionsEnded = true;
        else if (options.namedList.isEmpty())
            options.namedList = argument;
    }
    return options;
}
