#pragma once

#include <QString>

// The three requests the program makes of a help viewer.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    virtual void showContents(const QString &helpFile) = 0;
    virtual void showKeywordSearch(const QString &helpFile) = 0;
    virtual void showContext(const QString &helpFile, int contextNumber) = 0;
};

inline const QString HelpFileName = QStringLiteral("HANGMAN.HLP");
