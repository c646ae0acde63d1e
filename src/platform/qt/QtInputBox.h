#pragma once

#include "platform/InputBoxService.h"

class QtInputBox : public InputBoxService
{
public:
    QString askText(const QString &prompt, const QString &title, const QString &preset) override;
    WordAnswer askWordAndDefinition(const QString &title, int wordWidth, int definitionWidth) override;
};
