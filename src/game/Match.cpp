/*
 * Turns pass in list order after a word, won or lost, with scores kept at the index of the names.
 */
#include "game/Match.h"

#include <QCoreApplication>

void Match::setTeams(const QStringList &names)
{
    QStringList teams = names.size() < MinTeams ? QStringList() : names.mid(0, MaxTeams);
    if (teams == m_names)
        return;
    m_names = teams;
    newMatch();
}

void Match::wordPlayed(bool won)
{
    if (!hasTeams())
        return;
    if (won)
        ++m_scores[size_t(m_turn)];
    // With 3 teams, turn 2 gives (2 + 1) % 3 = 0, the first team.
    m_turn = (m_turn + 1) % int(m_names.size());
}

void Match::newMatch()
{
    m_scores.assign(size_t(m_names.size()), 0);
    m_turn = 0;
}

QString Match::defaultName(int team)
{
    return QCoreApplication::translate("Match", "Team %1").arg(team + 1);
}
