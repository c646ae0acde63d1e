#include "WorksheetCommand.h"

#include "Commands.h"
#include "Console.h"
#include "editors/paper/WorksheetPainter.h"
#include "wordlist/WordEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace WorksheetCommand {

int run(const QString &listPath, const QString &pdfPath, const QString &kindName, const QString &title)
{
    Worksheet sheet;
    if (!kindName.isEmpty() && !Worksheet::kindFromName(kindName, &sheet.kind)) {
        Console::error(QCoreApplication::translate("hangman-words", "unknown kind \"%1\"; use vocabulary or puzzle").arg(kindName));
        return Commands::BadUsage;
    }
    const qint64 records = recordCountOfLength(QFileInfo(listPath).size());
    if (records > MaxRecordCount) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 has %2 records; a word list holds at most %3")
                           .arg(listPath, QString::number(records), QString::number(MaxRecordCount)));
        return Commands::Failed;
    }
    const auto bytes = Commands::readWhole(listPath);
    if (!bytes)
        return Commands::Failed;
    sheet.words = Worksheet::liveWordsInOrder(*bytes);
    sheet.title = title.isEmpty() ? Worksheet::defaultTitle(listPath) : title;

    QString problem;
    if (writeWorksheetPdf(pdfPath, sheet, Worksheet::paperFor(QLocale::system()), {}, &problem) != PdfOutcome::Written) {
        Console::error(problem);
        return Commands::Failed;
    }
    return Commands::Succeeded;
}

} // namespace WorksheetCommand
