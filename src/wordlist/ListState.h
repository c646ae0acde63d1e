#pragma once

#include "base/Notice.h"
#include "wordlist/FileSystem.h"
#include "wordlist/FileTable.h"
#include "wordlist/ListLock.h"
#include "wordlist/WordIndex.h"
#include "wordlist/WordListView.h"

#include <map>
#include <functional>
#include <optional>
#include <set>

// The two lists the program holds: the current list, and the word transfer's destination.
enum class ListRole { Current, Destination };

// Two names of one existing file (links, "..", a second spelling), or the same name.
bool sameListFile(const QString &a, const QString &b);

// The program-wide word list state and the procedures that open, save and close lists. What goes
// wrong is returned, for the window or the tool to tell.
class ListState
{
public:
    explicit ListState(FileSystem &fileSystem);

    // The windows attach themselves once they exist; until then loading touches no window.
    void setView(WordListView *view) { m_view = view; }

    // The current list and the word transfer's destination, by name and as open files.
    const QString &currentListPath() const { return m_paths[0]; }
    const QString &destinationPath() const { return m_paths[1]; }
    const QString &path(ListRole role) const { return m_paths[int(role)]; }
    WordListFile *currentList() const { return list(ListRole::Current); }
    WordListFile *destinationList() const { return list(ListRole::Destination); }
    WordListFile *list(ListRole role) const { return m_files.file(m_handles[int(role)]); }

    // The kind and language of the role's open list (a classic list when none is open): the letters
    // of the board and the order of the words follow its language.
    ListFormat format(ListRole role) const;
    ListFormat currentFormat() const { return format(ListRole::Current); }

    qint16 recordCount() const { return m_recordCount; } // of the current list, at its last load
    WordIndex &index() { return m_index; } // the word index of the current list
    const FileTable &files() const { return m_files; }

    // Names a list without opening it: the next load of that role opens it.
    void nameList(ListRole role, const QString &path);
    // Closing or opening the current list leaves the board to the caller: a game on it ends with the list.
    void closeCurrentList(); // closes it and forgets its name
    void closeDestinationList();
    void closeAllFiles(); // the names stay, for the settings
    [[nodiscard]] Notices openCurrentList(const QString &path); // names it and loads it
    // The word transfer's Exit: the destination becomes the current list, and is loaded.
    [[nodiscard]] Notices makeDestinationCurrent();
    [[nodiscard]] Notices LoadWordList();
    [[nodiscard]] Notices SaveDatabase();
    [[nodiscard]] Notices SaveDestFile();
    // SaveDatabase without loading the list again, for a caller with no window to show it: the
    // number of records the list now holds, nullopt when the save failed (told). accept, when given,
    // sees the list as the save read it, before anything is written: false ends the save there, with
    // nothing told (the caller tells why).
    std::optional<qint64> compactDatabase(Notices *told, const std::function<bool(const QByteArray &)> &accept = {});
    // Opens the role's list under this name on a free handle, closing the one it held: nullopt when it
    // is open, else why it could not be (the role then holds no file). The index is not built.
    std::optional<Failure> openFile(ListRole role, const QString &path);
    // openFile, and a file that is new (missing or empty) becomes a list of this format; one that
    // holds anything stays as it is.
    std::optional<Failure> createFile(ListRole role, const QString &path, const ListFormat &format);
    // The same on the name the role has.
    std::optional<Failure> reopen(ListRole role) { return openFile(role, path(role)); }
    bool listFileExists(const QString &path) { return m_fileSystem.exists(path); }
    // An index of the live words of an open list, with their record numbers.
    static bool fillIndex(WordListFile &list, WordIndex &index, const QLocale &language, Failure *failure);
    static void fillIndex(const QByteArray &listBytes, WordIndex &index, const QLocale &language);

    // The editing windows claim the lists they change, each under its own owner tag: an advisory lock
    // beside the list tells a second copy of the program that this one edits it. A list another copy
    // holds, or whose lock is no sound lock, stays open for playing only (its file is then not
    // writable), and the user is told once per owner: the notice is returned at the first claim only.
    // Where no lock can be made (a read-only folder, a network file system without locks) the claim
    // passes: the check before each write still guards.
    [[nodiscard]] Notices claimForEditing(ListRole role, const void *owner);
    // The same claim with nothing to tell, for a caller that tells the user itself: nullopt when the
    // role's list may be written (or the role holds none), else why not.
    std::optional<Failure> claimList(ListRole role, const void *owner);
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
    void CloseWordList(ListRole role);
    // Opens a path as a list on a free handle; 0 (with the failure) when it cannot be opened.
    FileTable::Handle openList(const QString &path, Failure *failure);
    // What a save made the list's file hold: its header as read, and the number of records after it.
    struct SavedList
    {
        QByteArray header;
        qint64 records = 0;
    };
    // The list once its new bytes are in its place; nullopt when the save failed (the failure in
    // *failure). readBefore, when given, gets the bytes the save read and compacted.
    std::optional<SavedList> compactList(const QString &path, const QString &backupName, Failure *failure,
                                          QByteArray *readBefore,
                                          const std::function<bool(const QByteArray &)> &accept = {});
    // LoadWordList; after a save of it, savedHeader is the header the list's file was just made to hold
    // and beforeSave what it held before (its live records are the saved ones): the list is not read
    // again, and the index is kept where nothing else changed it.
    Notices loadWordList(const QByteArray *savedHeader, const QByteArray *beforeSave);
    bool writeBackup(const QString &path, const QString &backupName, const QByteArray &bytes, Failure *failure);
    enum class Linked { Yes, NoLinks, Failed };
    Linked linkBackup(const QString &path, const QString &backupName, Failure *failure);
    void separateBackup(const QString &path, const QString &backupName, const QByteArray &bytes);
    // Before a save: the list's name must still lead to the file open here. The failure when it does
    // not; a list that is gone is then closed, so that no reload makes an empty one.
    std::optional<Failure> changedBehindUs(ListRole role);
    // A save of the role's list, its failure reported under label; the new bytes when it was saved.
    std::optional<SavedList> saveList(ListRole role, const QString &backupName, const QString &label,
                                       QByteArray *readBefore, Notices *told);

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
    QString m_paths[2];
    FileTable::Handle m_handles[2] = {0, 0};
    FileTable m_files;
    WordIndex m_index;
    qint16 m_recordCount = 0;
    WordListView *m_view = nullptr;
    QString m_backupFolder;
    // What the index was built from, and its revision then.
    QByteArray m_indexedBytes;
    quint64 m_indexRevision = 0;
};
