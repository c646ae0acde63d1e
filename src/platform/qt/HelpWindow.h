#pragma once

#include "platform/qt/HelpFile.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// The help viewer's window: the topics and the keyword search on the left, the topic on the right.
// A dialog to a screen reader, and Esc closes it, as in any help viewer of the desktop.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void setHelpFile(const HelpFile &file);
    void showContents();
    void showKeywordSearch(); // no keyword given: every keyword listed, the typing goes to the search field
    void showContext(int contextNumber);
    void showTopic(int topic);
    void showNotice(const QString &text); // a plain message in place of a topic

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillKeywordList(const QString &search);
    void showChosenKeyword();

    HelpFile m_file;
    QTabWidget *m_tabs;
    QListWidget *m_topicList;
    QWidget *m_searchPage;
    QLineEdit *m_searchField;
    QListWidget *m_keywordList;
    QTextBrowser *m_text;
};
