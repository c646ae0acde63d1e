/*
 * Prints a document by handing the caller's paint function a printer set to the document's paper,
 * either through the preview window or after the print dialog. When the paint function returns
 * false, print() reports Cancelled.
 */
#include "platform/qt/printing/QtPrintService.h"

#include "platform/qt/ServiceWindow.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

PrintService::Outcome QtPrintService::print(const QString &documentName, bool preview, const QSizeF &paperMillimetres,
                                            const std::function<bool(QPagedPaintDevice &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Not the printer's own default: the paper the document was laid out for, which the dialog shows.
    printer.setPageSize(QPageSize(paperMillimetres, QPageSize::Millimeter));
    if (preview) {
        QPrintPreviewDialog dialog(&printer);
        dialog.setWindowTitle(documentName);
        bool complete = true;
        // The preview may ask for painting more than once. paint() stands first in the &&, so it
        // runs each time, while complete stays false after one failure.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&](QPrinter *target) { complete = paint(*target) && complete; });
        markServiceWindow(&dialog);
        dialog.exec();
        return complete ? Outcome::Printed : Outcome::Cancelled;
    }
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(documentName);
    markServiceWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    if (!paint(printer)) {
        // Asks the printer to drop the run before the printer object ends it as a finished one.
        printer.abort();
        return Outcome::Cancelled;
    }
    return printer.printerState() == QPrinter::Error ? Outcome::Failed : Outcome::Printed;
}
