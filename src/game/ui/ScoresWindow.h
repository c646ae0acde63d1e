#pragma once

#include "wordlist/ListFormat.h"

#include <QDialog>
#include <QLocale>

class QLabel;
class QTreeWidget;
class Match;
class ScoreBook;
struct Platform;

// Game > "Scores…": the teams' match, how the class does with the current list, and the words it
// misses most. It stays
// open beside the game and follows every result; going back to the game from it starts no new game.
class ScoresWindow : public QDialog
{
    Q_OBJECT
public:
    static const QString Title;
    ScoresWindow(ScoreBook &scores, const Match &match, Platform &platform, QWidget *parent = nullptr);

    void showScores();
    void refresh();
    // The kind and language of the list whose scores are shown: its missed words are in its order.
    void setListFormat(const ListFormat &format);

private:
    void clearScores();

    struct Controls
    {
        QWidget *matchBox = nullptr;
        QLabel *match = nullptr;
        QLabel *list = nullptr;
        QLabel *session = nullptr;
        QLabel *kept = nullptr;
        QTreeWidget *missed = nullptr;
        QLabel *problem = nullptr;
    };

    ScoreBook &m_scores;
    const Match &m_match;
    Platform &m_platform;
    QLocale m_order;
    Controls m_ui;
};
