#pragma once

#include "wordlist/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/FileTable.h"
#include "wordlist/ListLock.h"
#include "wordlist/WordIndex.h"
#include "wordlist/WordListView.h"

#include <map>
#include <functional>
#include <optional>
#include <set>

class MessageBoxService;

// Two names of one existing file (links, "..", a second spelling), or the same name.
bool sameListFile(const QString &a, const QString &b);

// The program-wide word list state and the procedures that open, save and close lists.
class ListState
{
public:
    ListState(FileSystem &fileSystem, ErrorReporter &errors, MessageBoxService &messages);

    // The windows attach themselves once they exist; until then loading touches no window.
    void setView(WordListView *view) { m_view = view; }

    // The current list and the word transfer's destination, by name and by handle.
    QString DatabaseFile;
    FileTable::Handle ListFileNumber = 0;
    QString DestFile;
    FileTable::Handle DestFileNumber = 0;

    qint16 recordCount() const { return m_recordCount; } // of the current list, at its last load
    FileTable &files() { return m_files; }
    WordListFile *currentList() const { return m_files.file(ListFileNumber); }
    WordListFile *destinationList() const { return m_files.file(DestFileNumber); }
    WordIndex &index() { return m_index; } // the word index of the current list

    // Closing or opening the current list leaves the board to the caller: a game on it ends with the list.
    void closeCurrentList(); // closes it and forgets its name
    void closeDestinationList();
    void openCurrentList(const QString &path); // names it and loads it
    void LoadWordList();
    void SaveDatabase();
    void SaveDestFile();
    // SaveDatabase without loading the list again, for a caller with no window to show it: the
    // number of records the list now holds, nullopt when the save failed (and was reported). accept,
    // when given, sees the list as the save read it, before anything is written: false ends the save
    // there, with nothing reported (the caller has told why).
    std::optional<qint64> compactDatabase(const std::function<bool(const QByteArray &)> &accept = {});
    bool KillFile(const QString &fileName); // true when the file is gone (or was never there)
    // Opens a path as a list on a free handle; 0 (with the failure) when it cannot be opened.
    FileTable::Handle openList(const QString &path, Failure *failure);
    bool listFileExists(const QString &path) { return m_fileSystem.exists(path); }
    // An index of the live words of an open list, with their record numbers.
    static bool fillIndex(WordListFile &list, WordIndex &index, Failure *failure);
    static void fillIndex(const QByteArray &listBytes, WordIndex &index);

    // The editing windows claim the lists they change, each under its own owner tag: an advisory lock
    // beside the list tells a second copy of the program that this one edits it. A list another copy
    // holds stays open for playing only, and the user is told once per owner. Where no lock can be
    // made (a read-only folder, a network file system without locks) the claim passes: the check
    // before each write still guards. True when the list may be written.
    bool claimForEditing(FileTable::Handle handle, const void *owner);
    // The same claim with nothing shown, for a caller that tells the user itself: false, with the
    // reason, when the list may not be written.
    bool claimList(FileTable::Handle handle, const void *owner, Failure *refused);
    void releaseClaims(const void *owner);
    static QString lockFileName(const QString &listPath);

    static inline const QString DatabaseBackup = QStringLiteral("DATABASE.BAK");
    static inline const QString DestBackup = QStringLiteral("DESTFILE.BAK");
    // Where the backups are written; empty (the default): the working folder.
    void setBackupFolder(const QString &folder) { m_backupFolder = folder; }
    QString backupPath(const QString &backupName) const;

private:
    // The handle is cleared as well: a closed role's number is soon another file's, and nothing may
    // close or write through it after that.
    void CloseWordList(const QString &path, FileTable::Handle &handle);
    // The list's new bytes once they are in its place; nullopt when the save failed (reported).
    // readBefore, when given, gets the bytes the save read and compacted.
    std::optional<QByteArray> compactList(const QString &path, const QString &backupName, const QString &label,
                                          QByteArray *readBefore,
                                          const std::function<bool(const QByteArray &)> &accept = {});
    // LoadWordList; saved, when given, is what the list's file was just made to hold, so it is not read
    // again, and beforeSave what it held before, to keep the index where nothing else changed it.
    void loadWordList(const QByteArray *saved, const QByteArray *beforeSave);
    bool writeBackup(const QString &path, const QString &backupName, const QByteArray &bytes, Failure *failure);
    // Before a save: the list's name must still lead to the file open here. False, after the report,
    // when it does not; a list that is gone is closed, so that no reload makes an empty one.
    bool stillTheOpenFile(const WordListFile *file, const QString &label, Failure::Cause *cause);

    struct Claim
    {
        std::unique_ptr<ListLock> lock; // none when another copy holds it, or none could be made
        bool held = false;               // by a running program, named by holder
        QString holder;
        std::set<const void *> owners;
        std::set<const void *> told; // owners whose user has heard that the list is in use
    };
    std::map<QString, Claim> m_claims;

    FileSystem &m_fileSystem;
    ErrorReporter &m_errors;
    MessageBoxService &m_messages;
    FileTable m_files;
    WordIndex m_index;
    qint16 m_recordCount = 0;
    WordListView *m_view = nullptr;
    QString m_backupFolder;
    // What the index was built from, and its revision then.
    QByteArray m_indexedBytes;
    quint64 m_indexRevision = 0;
};
