#pragma once

#include "platform/PrintService.h"

// Qt's print dialog, or its preview window, on the system's printers.
class QtPrintService : public PrintService
{
public:
    Outcome print(const QString &documentName, bool preview, const QSizeF &paperMillimetres,
                  const std::function<bool(QPagedPaintDevice &)> &paint) override;
};
