// A Swedish desktop on a real X server: Debian ships no Swedish catalogue of Qt's dialogs that a Qt 6
// program reads, so the file dialog and the message box take their texts from the program's own.
#include "ModalProbe.h"
#include "platform/InterfaceLanguage.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QtTest>

namespace {
// What a dialog shows: its captions, its buttons and the names its lists hold.
QStringList shownTexts(QWidget *dialog)
{
    QStringList texts;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *list = qobject_cast<QListView *>(w); list && list->model())
            for (int row = 0; row < list->model()->rowCount(); ++row)
                texts << list->model()->index(row, 0).data().toString();
    }
    return texts;
}
} // namespace

class TestSwedishDialogs : public QObject
{
    Q_OBJECT
private slots:
    void fileDialogReadsSwedish()
    {
        QStringList texts;
        handleNextModal<QFileDialog>([&](QFileDialog *dialog) {
            // The places are filled in once the dialog is up.
            QTest::qWait(200);
            texts = shownTexts(dialog);
            // The kind the details view gives a folder.
            if (auto *files = dialog->findChild<QFileSystemModel *>())
                texts << files->type(files->index(QDir::currentPath()));
            if (const QString shots = qEnvironmentVariable("HANGMAN_SCREENSHOTS"); !shots.isEmpty())
                dialog->grab().save(shots + QStringLiteral("/sv-file-dialog.png"));
            dialog->reject();
        });
        QtFileDialog().askOpenFileName(OpenFileRequest{QString(), QStringLiteral("Datafiler (*.DAT)|*.DAT"), 1, QString()});
        for (const char *swedish : {"Leta i:", "Dator", "Avbryt", "&Öppna", "Mapp"})
            QVERIFY2(texts.contains(QString::fromUtf8(swedish)), qPrintable(swedish + QStringLiteral(" not in: ") + texts.join(" | ")));
    }

    void messageBoxReadsSwedish()
    {
        QStringList texts;
        handleNextModal<QMessageBox>([&](QMessageBox *box) {
            texts = shownTexts(box);
            box->reject();
        });
        QtMessageBox().askYesNo(QStringLiteral("Nollställa resultaten?"), QStringLiteral("Resultat"));
        QVERIFY2(texts.contains(QStringLiteral("&Ja")) && texts.contains(QStringLiteral("&Nej")), qPrintable(texts.join(" | ")));
    }
};

int main(int argc, char **argv)
{
    qputenv("LANGUAGE", "sv");
    qputenv("LANG", "sv_SE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    if (installInterfaceLanguage(app, QLocale::system().uiLanguages()) != QLatin1String("sv"))
        qFatal("no Swedish catalogue");
    TestSwedishDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_swedish_dialogs.moc"
