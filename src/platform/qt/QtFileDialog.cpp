#include "platform/qt/QtFileDialog.h"

#include "platform/qt/ServiceWindow.h"

#include <QFileDialog>

OpenFileResult QtFileDialog::askOpenFileName(const OpenFileRequest &request)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An empty title keeps Qt's own "Open".
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);

    const QStringList filters = toQtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    markServiceWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return OpenFileResult{true, QString()};
    return OpenFileResult{false, dialog.selectedFiles().value(0)};
}
