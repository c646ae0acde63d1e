#include "platform/qt/QtFileDialog.h"

#include "platform/qt/ServiceWindow.h"

#include <QApplication>
#include <QFileDialog>

namespace {
// "*.*" means every file on the program's home platform; Qt would skip the names without a dot.
QStringList withEveryFileForStarDotStar(QStringList filters)
{
    for (QString &filter : filters) {
        const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
        QStringList patterns = filter.mid(open + 1).chopped(1).split(QLatin1Char(' '));
        for (QString &pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filter = filter.left(open + 1) + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}
}

namespace {
OpenFileResult askFileName(const OpenFileRequest &request, QFileDialog::AcceptMode mode)
{
    // Over the window it was asked from: a window manager gives that window the focus back when it closes.
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An empty title keeps Qt's own "Open" or "Save As".
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);

    const QStringList filters = withEveryFileForStarDotStar(toQtNameFilters(request.filter));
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
} // namespace

OpenFileResult QtFileDialog::askOpenFileName(const OpenFileRequest &request)
{
    return askFileName(request, QFileDialog::AcceptOpen);
}

OpenFileResult QtFileDialog::askSaveFileName(const OpenFileRequest &request)
{
    return askFileName(request, QFileDialog::AcceptSave);
}
