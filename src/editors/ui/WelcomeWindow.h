#pragma once

#include "presentation/forms/BuiltForm.h"

#include <QDialog>
#include <functional>
#include <memory>

class ListState;
class QAbstractButton;
struct Platform;

// Makes sure a list is open before the first game: the sample list, a chosen list, or a new one.
class WelcomeWindow : public QDialog
{
    Q_OBJECT
public:
    // programFolder: where the sample lists ship, "words.dat" and those of other languages beside it;
    // the first option opens the one of the interface's language.
    WelcomeWindow(ListState &lists, Platform &platform, QString programFolder, QWidget *parent = nullptr);
    ~WelcomeWindow() override;

    void setCreateNewList(std::function<void()> showModal) { m_showCreateNewList = std::move(showModal); }
    // Ends any game on the main window's board before a list is opened.
    void setResetBoard(std::function<void()> reset) { m_resetBoard = std::move(reset); }
    const BuiltForm &form() const { return *m_form; }
    QString sampleListPath() const;

private:
    // The controls the code reaches, found once in the constructor.
    struct Controls
    {
        QAbstractButton *sampleListOption = nullptr;
        QAbstractButton *selectListOption = nullptr;
        QAbstractButton *newListOption = nullptr;
        QAbstractButton *okButton = nullptr;
    };

    void okClicked();

    ListState &m_lists;
    Platform &m_platform;
    QString m_programFolder;
    QString m_sampleListName;
    std::unique_ptr<BuiltForm> m_form;
    Controls m_ui;
    std::function<void()> m_showCreateNewList;
    std::function<void()> m_resetBoard = [] {};
};
