#pragma once

#include <QString>

// "worksheet": a list's worksheet as a PDF. The tool's one command that needs Qt Gui, for the PDF
// writer and the fonts.
namespace WorksheetCommand {
constexpr char Name[] = "worksheet";

// The options as given, each empty when not: kind (vocabulary by default), title (the list's name),
// the words (all by default: words named, a number drawn at random, or the number the class missed
// most) and the sheet's number (drawn when not given).
struct Options
{
    QString kind;
    QString title;
    QString words;
    QString random;
    QString missed;
    QString seed;
};

int run(const QString &listPath, const QString &pdfPath, const Options &options);
} // namespace WorksheetCommand
