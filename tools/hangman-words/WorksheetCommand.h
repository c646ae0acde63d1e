#pragma once

#include <QString>

// "worksheet": a list's worksheet as a PDF. kindName and title may be empty (vocabulary, the list's
// file name). The tool's one command that needs Qt Gui, for the PDF writer and the fonts.
namespace WorksheetCommand {
constexpr char Name[] = "worksheet";
int run(const QString &listPath, const QString &pdfPath, const QString &kindName, const QString &title);
} // namespace WorksheetCommand
