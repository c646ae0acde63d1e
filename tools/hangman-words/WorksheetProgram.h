#pragma once

class QCoreApplication;

// The program that runs the "worksheet" command (it loads Qt Gui for the PDF writer and the fonts), found
// beside the tool in a build and in the package's private folder once installed.
namespace WorksheetProgram {
constexpr char Command[] = "worksheet";

// Runs the helper in place of this process with the same arguments; returns only when it cannot, with
// the exit code, once the reason has been told.
int start(QCoreApplication &app, char **argv);
} // namespace WorksheetProgram
