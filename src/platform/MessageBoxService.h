#pragma once

#include <QString>

// A plain message box: OK only, no icon, a title. Returns when the user has pressed OK.
// Message texts end their lines with a carriage return alone; displays want line feeds.
inline QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    virtual void showMessage(const QString &text, const QString &title) = 0;
    // A question with Yes and No buttons: true for Yes. Where no question can be asked, the text is
    // shown and the answer is No.
    virtual bool askYesNo(const QString &text, const QString &title)
    {
        showMessage(text, title);
        return false;
    }
};
