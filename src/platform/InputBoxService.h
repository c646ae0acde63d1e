#pragma once

#include <QString>
#include <QStringList>

// A one-line input box. Cancel gives the empty string, as the player cannot tell the two apart.
class InputBoxService
{
public:
    virtual ~InputBoxService() = default;
    virtual QString askText(const QString &prompt, const QString &title, const QString &preset) = 0;

    // A word and a definition, both hidden as they are typed (each can be shown to check it), given
    // back whole as typed: the caller refuses what does not fit and asks again with the text typed.
    struct WordAnswer
    {
        bool cancelled = true;
        QString word;
        QString definition;
    };
    virtual WordAnswer askWordAndDefinition(const QString &title, const QString &word, const QString &definition) = 0;

    // The teams of a match: whether teams play, how many (2 to 4) and their names as typed, four of
    // them (those beyond the count kept for another time).
    struct TeamsAnswer
    {
        bool cancelled = true;
        bool playing = false;
        int count = 2;
        QStringList names;
    };
    virtual TeamsAnswer askTeams(const TeamsAnswer &current) = 0;
};
