#pragma once

#include <QString>

// A plain message box: OK only, no icon, a title. Returns when the user has pressed OK.
class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    virtual void showMessage(const QString &text, const QString &title) = 0;
};
