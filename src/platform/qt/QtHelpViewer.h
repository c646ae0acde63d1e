#pragma once

#include "platform/HelpViewer.h"

#include <memory>

class HelpWindow;

// Shows help files (format in HelpFile.h) in one window of its own, made on first use and reused.
// The file is read afresh for every request; one that cannot be read shows a notice instead.
class QtHelpViewer : public HelpViewer
{
public:
    QtHelpViewer();
    ~QtHelpViewer() override;

    void showContents(const QString &helpFile) override;
    void showKeywordSearch(const QString &helpFile) override;
    void showContext(const QString &helpFile, int contextNumber) override;

private:
    HelpWindow *openFile(const QString &helpFile); // null when the file shows no topics
    void bringUp();

    std::unique_ptr<HelpWindow> m_window;
};
