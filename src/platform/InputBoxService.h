#pragma once

#include <QString>

// A one-line input box. Cancel gives the empty string, as the player cannot tell the two apart.
class InputBoxService
{
public:
    virtual ~InputBoxService() = default;
    virtual QString askText(const QString &prompt, const QString &title, const QString &preset) = 0;

    // A word, hidden as it is typed, and a definition, each box taking only what a list can store and
    // no more than its field holds.
    struct WordAnswer
    {
        bool cancelled = true;
        QString word;
        QString definition;
    };
    virtual WordAnswer askWordAndDefinition(const QString &title, int wordWidth, int definitionWidth) = 0;
};
