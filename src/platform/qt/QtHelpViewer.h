#pragma once

#include "platform/HelpViewer.h"

#include <QStringList>
#include <memory>

class HelpWindow;

// Shows help files (format in HelpFile.h) in one window of its own, made on first use and reused.
// The file is read afresh for every request; one that cannot be read shows a notice instead. The help
// file of the interface's language is shown when there is one beside the file asked for.
class QtHelpViewer : public HelpViewer
{
public:
    QtHelpViewer(); // the languages of the system's locale
    explicit QtHelpViewer(QStringList languages);
    ~QtHelpViewer() override;

    void showContents(const QString &helpFile) override;
    void showKeywordSearch(const QString &helpFile) override;
    void showContext(const QString &helpFile, int contextNumber) override;

private:
    HelpWindow *openFile(const QString &helpFile); // null when the file shows no topics
    void bringUp();

    QStringList m_languages;
    std::unique_ptr<HelpWindow> m_window;
};
