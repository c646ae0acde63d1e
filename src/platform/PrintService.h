#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPagedPaintDevice; // the windows' side paints; the core only hands the request on

// Qt's print dialog (or its preview) for one document. paint draws the document on the printer
// the user chose and returns false when it was cancelled part way. The dialog starts on paper of
// paperMillimetres (the user may choose another there).
class PrintService
{
public:
    enum class Outcome { Printed, Cancelled, Failed };
    virtual ~PrintService() = default;
    virtual Outcome print(const QString &documentName, bool preview, const QSizeF &paperMillimetres,
                          const std::function<bool(QPagedPaintDevice &)> &paint) = 0;
};
