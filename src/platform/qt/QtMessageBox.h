/*
 * Shows messages and yes/no questions in modal boxes, blocking until the user answers.
 */
#pragma once

#include "platform/MessageBoxService.h"

class QtMessageBox : public MessageBoxService
{
public:
    void showMessage(const QString &text, const QString &title) override;
    bool askYesNo(const QString &text, const QString &title) override;
};
