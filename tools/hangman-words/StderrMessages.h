#pragma once

#include "platform/MessageBoxService.h"

// The message boxes of the storage code, written to stderr; any of them means something went wrong.
class StderrMessages : public MessageBoxService
{
public:
    void showMessage(const QString &text, const QString &title) override;
    bool askYesNo(const QString &, const QString &) override { return false; } // nobody to answer
    int shownCount() const { return m_shown; }

private:
    int m_shown = 0;
};
