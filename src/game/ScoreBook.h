#pragma once

#include "base/Failure.h"

#include <QLocale>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class FileSystem;

// How a class does with a list: wins, losses and the run of wins since the list was taken up in this
// run of the program, and, kept across runs in a file of the user's data folder (never in the list),
// the list's totals and how often each word was lost.
class ScoreBook
{
public:
    struct Missed
    {
        QString word;
        int count = 0;
    };
    struct Totals
    {
        int wins = 0;
        int losses = 0;
        int run = 0; // wins in a row, up to the last game
    };

    // folder: where the score files go ($XDG_DATA_HOME/Hangman for the program: defaultFolder());
    // files: how they are written.
    ScoreBook(QString folder, FileSystem &files);
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // The list the scores are of. Another list than before starts this run's count again and reads
    // that list's kept scores; a missing, unreadable or nonsensical file reads as none.
    void useList(const QString &listPath);
    QString listPath() const { return m_list; }

    // A game's result with a word of the list (a secret word is none of its words and is not counted).
    // It rewrites the list's file: nullopt when it was written, else why not (the count in memory goes on).
    std::optional<Failure> record(const QString &listPath, bool won, const QString &word);

    const Totals &session() const { return m_session; }
    const Totals &kept() const { return m_kept; }
    // The words lost, most often first; equal counts in the order of the list's language.
    std::vector<Missed> mostMissed(const QLocale &language) const;
    // Empties this run's count and the list's kept scores, and removes its file: nullopt when it is
    // gone, else why it could not be removed.
    std::optional<Failure> clear();

    // The file of a list's scores; the name does not depend on how the path is spelled.
    QString fileOf(const QString &listPath) const;
    // Told after every change (a result, a clear, another list).
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // Why the last write failed, for the scores window to show; empty after one that succeeded.
    QString saveProblem() const { return m_saveProblem; }
    // Where the list's earlier scores went when their file could not be read as scores: kept aside
    // under a name that says so, never overwritten. Empty when they were read.
    QString unreadableKeptAt() const { return m_unreadableKeptAt; }

private:
    void count(bool won);
    void load();
    std::optional<Failure> save();
    void keepAside(const QString &path);

    QString m_folder;
    FileSystem &m_files;
    QString m_list;
    Totals m_session;
    Totals m_kept;
    QMap<QString, int> m_missed;
    QString m_saveProblem;
    QString m_unreadableKeptAt;
    QString m_unsaved; // an unreadable file that could not be moved aside
    std::function<void()> m_changed;
};
