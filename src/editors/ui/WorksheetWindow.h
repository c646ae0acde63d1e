#pragma once

#include "editors/Worksheet.h"

#include <QDialog>
#include <functional>

class ListState;
class QLineEdit;
class QRadioButton;
struct Platform;

// The editor's "Print Word List…": the current list as a worksheet, printed, previewed or saved as a
// PDF. Each comes with a progress window that can stop it.
class WorksheetWindow : public QDialog
{
    Q_OBJECT
public:
    static const QString Title;

    WorksheetWindow(ListState &lists, Platform &platform, QWidget *parent = nullptr);

    // Fills the boxes for the current list and shows the window modally.
    void showFor(const QString &listPath);

private:
    struct Controls
    {
        QRadioButton *vocabulary = nullptr;
        QRadioButton *puzzle = nullptr;
        QLineEdit *title = nullptr;
    };
    // The sheet of the current list as the boxes ask for it; false (told) when the list cannot be read.
    bool readSheet(Worksheet *sheet);
    void print(bool preview);
    void saveAsPdf();
    // Paints with a progress window; false when the user stopped it.
    bool withProgress(const std::function<bool(const std::function<bool(int, int)> &)> &paint);

    ListState &m_lists;
    Platform &m_platform;
    Controls m_ui;
    QString m_listPath;
};
