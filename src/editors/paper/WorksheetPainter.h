#pragma once

#include "editors/Worksheet.h"

#include <QString>
#include <functional>

class QPagedPaintDevice;

// Told before each page is painted (page from 1); false stops the painting there.
using WorksheetProgress = std::function<bool(int page, int pageCount)>;

// Paints the sheet on the device page by page: a page's text is drawn and handed on before the next
// is begun, so a list of any length takes little memory. False when progress stopped it.
bool paintWorksheet(QPagedPaintDevice &device, const Worksheet &sheet, const WorksheetProgress &progress);

// The sheet as a PDF file, on paper of that size. The file is written under another name and renamed
// once complete: a failure or a cancel leaves no part of a PDF, and any old file as it was.
enum class PdfOutcome { Written, Cancelled, Failed };
PdfOutcome writeWorksheetPdf(const QString &path, const Worksheet &sheet, Worksheet::Paper paper,
                             const WorksheetProgress &progress, QString *problem);
