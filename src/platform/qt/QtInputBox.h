#pragma once

#include "platform/InputBoxService.h"

class QtInputBox : public InputBoxService
{
public:
    QString askText(const QString &prompt, const QString &title, const QString &preset) override;
    WordAnswer askWordAndDefinition(const QString &title, const QString &word, const QString &definition) override;
    TeamsAnswer askTeams(const TeamsAnswer &current) override;
};
