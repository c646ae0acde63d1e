/*
 * Answers each help request in three steps: openFile() makes the window if needed and loads the
 * file, the window is told what to show, and bringUp() puts it in front. openFile() must come
 * first, since bringUp() uses m_window without a check. When openFile() returns null, the
 * requested view is skipped but the window still comes up, carrying the notice.
 */
#include "platform/qt/QtHelpViewer.h"

#include "platform/qt/HelpWindow.h"
#include "platform/qt/ServiceWindow.h"

#include <QDir>
#include <QLocale>

QtHelpViewer::QtHelpViewer() : QtHelpViewer(QLocale::system().uiLanguages()) {}
QtHelpViewer::QtHelpViewer(QStringList languages) : m_languages(std::move(languages)) {}
QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::showContents(const QString &helpFile)
{
    if (HelpWindow *window = openFile(helpFile))
        window->showContents();
    bringUp();
}

void QtHelpViewer::showKeywordSearch(const QString &helpFile)
{
    if (HelpWindow *window = openFile(helpFile))
        window->showKeywordSearch();
    bringUp();
}

void QtHelpViewer::showContext(const QString &helpFile, int contextNumber)
{
    if (HelpWindow *window = openFile(helpFile))
        window->showContext(contextNumber);
    bringUp();
}

HelpWindow *QtHelpViewer::openFile(const QString &helpFile)
{
    if (!m_window) {
        m_window = std::make_unique<HelpWindow>();
        markServiceWindow(m_window.get());
    }
    const QString path = locateHelpFile(helpFile, m_languages);
    const std::optional<HelpFile> file = HelpFile::read(path);
    // Replaces the previous request's file even on failure: an unreadable file puts an empty
    // HelpFile in, so the old topics do not stay behind the notice.
    m_window->setHelpFile(file.value_or(HelpFile()));
    if (!file) {
        m_window->showNotice(QObject::tr("Sorry, help is not available: the help file %1 could not be read.")
                                 .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    if (file->topics().empty()) {
        m_window->showNotice(QObject::tr("Sorry, help is not available: the help file %1 holds no help topics.")
                                 .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    return m_window.get();
}

void QtHelpViewer::bringUp()
{
    // Clears only the minimized bit, so a maximized window comes back maximized.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
