#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What an Open dialog is asked: the filter is in the "Description|pattern|Description|pattern" form
// and filterIndex counts its pairs from 1.
struct OpenFileRequest
{
    QString fileName;
    QString filter;
    int filterIndex = 1;
    QString title;
};

struct OpenFileResult
{
    bool cancelled = false; // the dialog's cancel failure
    QString path;
};

class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    virtual OpenFileResult askOpenFileName(const OpenFileRequest &request) = 0;
    // The dialog every list command shows: no name given, the word list filter at its first pair.
    OpenFileResult askWordList(const QString &title = QString());
    // A Save dialog: asks before an existing file is replaced.
    virtual OpenFileResult askSaveFileName(const OpenFileRequest &request) = 0;
};

// The word list filter every list dialog uses.
inline const QString WordListFilter = QT_TRANSLATE_NOOP("FileDialogService", "Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*");

// "Description|pattern|..." as Qt name filters, one "Description (patterns)" per pair.
QStringList toQtNameFilters(const QString &filter);
