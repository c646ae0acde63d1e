/*
 * Makes a new print service on each call, for the caller to own.
 */
#include "platform/qt/printing/QtPrintService.h"
#include "platform/qt/printing/PrintModuleEntry.h"

PrintService *hangmanPrintService()
{
    return new QtPrintService;
}
