#pragma once

#include <QStringList>
#include <vector>

// Teams taking turns word by word: a won word scores a point for the team that played it. With no
// teams the game is one player's, as it always was.
class Match
{
public:
    static constexpr int MinTeams = 2;
    static constexpr int MaxTeams = 4;

    // No names: no teams. Otherwise 2 to 4 (extra names are dropped); other teams than before start
    // a new match.
    void setTeams(const QStringList &names);
    bool hasTeams() const { return !m_names.isEmpty(); }
    const QStringList &teams() const { return m_names; }

    int turn() const { return m_turn; } // the team playing the word on the board
    int score(int team) const { return m_scores.at(size_t(team)); }

    // The word on the board is decided: a point for its team when won, and the next team's turn.
    void wordPlayed(bool won);
    void newMatch();

    // The names a teacher starts from: "Team 1" to "Team 4" in the interface's language.
    static QString defaultName(int team);

private:
    QStringList m_names;
    std::vector<int> m_scores;
    int m_turn = 0;
};
