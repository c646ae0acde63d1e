#pragma once

#include "platform/InputBoxService.h"

#include <functional>

class QLineEdit;

class QtInputBox : public InputBoxService
{
public:
    // What the word and definition boxes may take, set on each box by whoever builds the platform:
    // the boxes take only what a list can store, and that rule is the program's, not the platform's.
    using TextRule = std::function<void(QLineEdit *box)>;
    explicit QtInputBox(TextRule storableText) : m_storableText(std::move(storableText)) {}

    QString askText(const QString &prompt, const QString &title, const QString &preset) override;
    WordAnswer askWordAndDefinition(const QString &title, int wordWidth, int definitionWidth) override;

private:
    TextRule m_storableText;
};
