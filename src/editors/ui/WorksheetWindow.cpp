#include "editors/ui/WorksheetWindow.h"

#include "editors/paper/WorksheetPainter.h"
#include "platform/Platform.h"
#include "wordlist/ListState.h"
#include "base/Translated.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

const QString WorksheetWindow::Title = QT_TRANSLATE_NOOP("WorksheetWindow", "Print Word List");

WorksheetWindow::WorksheetWindow(ListState &lists, Platform &platform, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_platform(platform)
{
    setObjectName(QStringLiteral("WorksheetWindow"));
    setWindowTitle(translated("WorksheetWindow", Title));

    auto *kind = new QGroupBox(QCoreApplication::translate("WorksheetWindow", "Worksheet"), this);
    m_ui.vocabulary = new QRadioButton(QCoreApplication::translate("WorksheetWindow", "Vocabulary: the words and their definitions"), kind);
    m_ui.vocabulary->setObjectName(QStringLiteral("vocabulary"));
    m_ui.puzzle = new QRadioButton(QCoreApplication::translate("WorksheetWindow", "Puzzle: blanks and clues, with an answer key"), kind);
    m_ui.puzzle->setObjectName(QStringLiteral("puzzle"));
    m_ui.vocabulary->setChecked(true);
    auto *kinds = new QVBoxLayout(kind);
    kinds->addWidget(m_ui.vocabulary);
    kinds->addWidget(m_ui.puzzle);

    m_ui.title = new QLineEdit(this);
    m_ui.title->setObjectName(QStringLiteral("title"));
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("WorksheetWindow", "Title:"), m_ui.title);

    auto *buttons = new QDialogButtonBox(this);
    const auto addButton = [&](const char *name, const QString &text, QDialogButtonBox::ButtonRole role) {
        QPushButton *b = buttons->addButton(text, role);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    connect(addButton("print", QCoreApplication::translate("WorksheetWindow", "Print…"), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            [this] { print(false); });
    connect(addButton("preview", QCoreApplication::translate("WorksheetWindow", "Preview…"), QDialogButtonBox::ActionRole), &QPushButton::clicked,
            this, [this] { print(true); });
    connect(addButton("save", QCoreApplication::translate("WorksheetWindow", "Save as PDF…"), QDialogButtonBox::ActionRole), &QPushButton::clicked,
            this, [this] { saveAsPdf(); });
    connect(addButton("close", QCoreApplication::translate("WorksheetWindow", "Close"), QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void WorksheetWindow::showFor(const QString &listPath)
{
    m_listPath = listPath;
    m_ui.title->setText(Worksheet::defaultTitle(listPath));
    exec();
}

bool WorksheetWindow::readSheet(Worksheet *sheet)
{
    Failure failure;
    WordListFile *list = m_lists.currentList();
    const auto bytes = list ? list->readAll(&failure) : std::nullopt;
    if (!bytes) {
        const QString why = list ? failure.description : QCoreApplication::translate("WorksheetWindow", "no word list is open.");
        m_platform.messages.showMessage(QCoreApplication::translate("WorksheetWindow", "The word list cannot be read: %1").arg(why), translated("WorksheetWindow", Title));
        return false;
    }
    sheet->kind = m_ui.puzzle->isChecked() ? Worksheet::Kind::Puzzle : Worksheet::Kind::Vocabulary;
    sheet->title = m_ui.title->text().trimmed().isEmpty() ? Worksheet::defaultTitle(m_listPath) : m_ui.title->text();
    sheet->words = Worksheet::liveWordsInOrder(*bytes);
    return true;
}

bool WorksheetWindow::withProgress(const std::function<bool(const std::function<bool(int, int)> &)> &paint)
{
    QProgressDialog progress(QStringLiteral("Preparing the pages…"), QStringLiteral("Cancel"), 0, 1, this);
    progress.setObjectName(QStringLiteral("WorksheetProgress"));
    progress.setWindowTitle(translated("WorksheetWindow", Title));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    return paint([&](int page, int pageCount) {
        progress.setMaximum(pageCount);
        progress.setLabelText(QCoreApplication::translate("WorksheetWindow", "Page %1 of %2").arg(page).arg(pageCount));
        // A modal progress dialog takes its own events in setValue(): its Cancel button works meanwhile.
        progress.setValue(page - 1);
        return !progress.wasCanceled();
    });
}

void WorksheetWindow::print(bool preview)
{
    Worksheet sheet;
    if (!readSheet(&sheet))
        return;
    const PrintService::Outcome outcome =
        m_platform.printing.print(sheet.title, preview, [&](QPagedPaintDevice &device) {
            return withProgress([&](const WorksheetProgress &progress) { return paintWorksheet(device, sheet, progress); });
        });
    if (outcome == PrintService::Outcome::Failed)
        m_platform.messages.showMessage(QCoreApplication::translate("WorksheetWindow", "The worksheet could not be printed."), translated("WorksheetWindow", Title));
}

void WorksheetWindow::saveAsPdf()
{
    Worksheet sheet;
    if (!readSheet(&sheet))
        return;
    const QFileInfo list(m_listPath);
    const OpenFileResult chosen = m_platform.files.askSaveFileName(
        {list.dir().filePath(list.completeBaseName() + QStringLiteral(".pdf")), QCoreApplication::translate("WorksheetWindow", "PDF Files (*.pdf)|*.pdf"), 1,
         QCoreApplication::translate("WorksheetWindow", "Save Worksheet as PDF")});
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    QString path = chosen.path;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString problem;
    PdfOutcome outcome = PdfOutcome::Cancelled;
    withProgress([&](const WorksheetProgress &progress) {
        outcome = writeWorksheetPdf(path, sheet, Worksheet::paperFor(QLocale::system()), progress, &problem);
        return outcome != PdfOutcome::Cancelled;
    });
    if (outcome == PdfOutcome::Failed)
        m_platform.messages.showMessage(problem, translated("WorksheetWindow", Title));
}
