#pragma once

#include <QString>

// A one-line input box. Cancel gives the empty string, as the player cannot tell the two apart.
class InputBoxService
{
public:
    virtual ~InputBoxService() = default;
    virtual QString askText(const QString &prompt, const QString &title, const QString &preset) = 0;
};
