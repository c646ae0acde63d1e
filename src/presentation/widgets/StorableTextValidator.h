#pragma once

#include <QValidator>
#include <functional>

class QWidget;

// Text boxes take only what a list file can store: text with a character that Windows-1252 has no
// byte for, typed or pasted, is not taken at all (never stored as "?"), and refused() tells the window.
class StorableTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit StorableTextValidator(QObject *parent = nullptr) : QValidator(parent) {}

    // A Unicode list stores any text: the boxes of its windows take everything but broken UTF-16.
    void setAnyText(bool any) { m_anyText = any; }

    State validate(QString &input, int &pos) const override;
    // For boxes that take text themselves: false, after refused(), when text cannot be stored.
    bool accepts(const QString &text);

signals:
    void refused();

private:
    bool storable(const QString &text) const;
    bool m_anyText = false;
};

// Every text box of the window takes any text, or only what Windows-1252 holds.
void takeAnyText(QWidget *window, bool any);

// Every refusal of the text boxes in window goes to onRefused (the window's beep).
void connectRefusedText(QWidget *window, const std::function<void()> &onRefused);
