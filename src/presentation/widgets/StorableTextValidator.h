#pragma once

#include <QValidator>
#include <functional>

class QLineEdit;
class QWidget;

// Text boxes take only what a list file can store: text with a character that Windows-1252 has no
// byte for, typed or pasted, is not taken at all (never stored as "?"), and refused() tells the window.
class StorableTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit StorableTextValidator(QObject *parent = nullptr) : QValidator(parent) {}

    State validate(QString &input, int &pos) const override;
    // For boxes that take text themselves: false, after refused(), when text cannot be stored.
    bool accepts(const QString &text);

signals:
    void refused();
};

// Every refusal of the text boxes in window goes to onRefused (the window's beep).
void connectRefusedText(QWidget *window, const std::function<void()> &onRefused);
// The box takes only storable text; a refusal goes to onRefused.
void takeOnlyStorableText(QLineEdit *box, const std::function<void()> &onRefused);
