#pragma once

#include "editors/WorksheetWords.h"

#include <QDialog>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <vector>

class ListState;
class QLineEdit;
class QRadioButton;
class QSpinBox;
struct Platform;

// The editor's "Print Word List…": the current list as a worksheet, printed, previewed or saved as a
// PDF. Each comes with a progress window that can stop it.
class WorksheetWindow : public QDialog
{
    Q_OBJECT
public:
    static const QString Title;

    WorksheetWindow(ListState &lists, Platform &platform, QWidget *parent = nullptr);

    // The words the class missed most in the list, most often first (from the scores), words missed
    // as often in the list's order.
    using MissedWords = std::function<QStringList(const QString &listPath, const QLocale &order)>;
    void setMissedWords(MissedWords missed) { m_missedWords = std::move(missed); }
    // Fills the boxes for the current list and the words selected in the editor (by record number),
    // and shows the window modally.
    void showFor(const QString &listPath, const std::vector<qint16> &selectedRecords = {});

private:
    struct Controls
    {
        QRadioButton *vocabulary = nullptr;
        QRadioButton *puzzle = nullptr;
        QRadioButton *allWords = nullptr;
        QRadioButton *selectedWords = nullptr;
        QRadioButton *randomWords = nullptr;
        QRadioButton *missedWords = nullptr;
        QSpinBox *count = nullptr; // of the words drawn or missed
        QLineEdit *title = nullptr;
        QSpinBox *number = nullptr; // the sheet's, which makes the same random choices again
    };
    void showSelectedCount(size_t count);
    WordChoice choice(const QLocale &order) const; // the order of the list read
    // The sheet the boxes ask for; false (told) when the list cannot be read or no word is chosen.
    bool readSheet(Worksheet *sheet);
    void print(bool preview);
    void saveAsPdf();
    // Paints with a progress window; false when the user stopped it.
    bool withProgress(const std::function<bool(const std::function<bool(int, int)> &)> &paint);

    ListState &m_lists;
    Platform &m_platform;
    Controls m_ui;
    QString m_listPath;
    std::vector<qint16> m_selectedRecords;
    MissedWords m_missedWords;
};
