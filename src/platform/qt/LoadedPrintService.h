#pragma once

#include "platform/PrintService.h"

#include <memory>

// Qt's print dialogs from the print module, loaded at the first print: Qt PrintSupport comes only with it.
class LoadedPrintService : public PrintService
{
public:
    // Fails, and says why on the log, when the module cannot be loaded.
    Outcome print(const QString &documentName, bool preview, const QSizeF &paperMillimetres,
                  const std::function<bool(QPagedPaintDevice &)> &paint) override;

    // The module's service, or null with the reason.
    static std::unique_ptr<PrintService> loadModule(QString *reason);

private:
    std::unique_ptr<PrintService> m_loaded;
};
