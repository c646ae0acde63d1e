/*
 * Passes print requests to a service made by a separate module, which is loaded on the first
 * request and then kept. When loading fails, the request ends as Failed with the reason logged.
 */
#include "platform/qt/LoadedPrintService.h"

#include "platform/qt/ProgramFolder.h"

#include <QLibrary>
#include <QtDebug>

namespace {
const char ModuleFile[] = "wendle-hangman-print.so";
// Looked up by this plain name, so the module must export it with C linkage.
const char EntryName[] = "hangmanPrintService";
using Entry = PrintService *(*)();
} // namespace

PrintService::Outcome LoadedPrintService::print(const QString &documentName, bool preview, const QSizeF &paperMillimetres,
                                                const std::function<bool(QPagedPaintDevice &)> &paint)
{
    if (!m_loaded) {
        QString reason;
        // A failed load leaves m_loaded null, so the next print tries again.
        m_loaded = loadModule(&reason);
        if (!m_loaded) {
            qWarning().noquote() << "cannot print:" << reason;
            return Outcome::Failed;
        }
    }
    return m_loaded->print(documentName, preview, paperMillimetres, paint);
}

std::unique_ptr<PrintService> LoadedPrintService::loadModule(QString *reason)
{
    // Never unloaded: the service made by it lives until the program ends.
    QLibrary module(programPrivateFile(QLatin1String(ModuleFile)));
    // resolve() loads the library first if needed, and gives null both for a library that does not
    // load and for a missing symbol.
    const auto entry = reinterpret_cast<Entry>(module.resolve(EntryName));
    if (!entry) {
        *reason = module.errorString();
        return nullptr;
    }
    // Takes ownership, so the entry function must return an object that delete can free.
    return std::unique_ptr<PrintService>(entry());
}
