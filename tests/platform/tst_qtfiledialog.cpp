/*
 * Drives the open-file dialog over a temporary folder of five files and checks its filters, its
 * title, the files it lists and the path it answers. initTestCase creates the files and makes that
 * folder the working folder, on which the later tests rely because their requests name no folder.
 * Each of them registers a handler before asking; it inspects or fills in the open dialog and must
 * close it, since the call doesn't return until then. The tests reach into the dialog's parts by
 * their Qt object names, which works only with Qt's own dialog and not with the desktop's.
 */
#include "ModalProbe.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/ServiceWindow.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The names the dialog lists in its folder, once it has listed `count` of them.
QStringList listedNames(QFileDialog *dialog, int count)
{
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    // A text that no file bears is returned, so the caller's comparison fails and names the cause,
    // where a null view would crash the test.
    if (!view)
        return {QStringLiteral("no list view")};
    // The rows are counted under the view's root index, which stands for the folder shown; without
    // it the model would give its topmost level.
    QAbstractItemModel *model = view->model();
    // The folder is read in the background; the caller's comparison tells whether it came to `count`.
    (void)QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == count; }, 3000);
    QStringList names;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    // Sorting makes the result independent of the dialog's own order. It goes by character code,
    // capitals before small letters, which is why README and WORDS.DAT come ahead of notes.txt in
    // the expected lists.
    names.sort();
    return names;
}
}

class TestQtFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheRequest_data();
    void showsTheRequest();
    void dataFilterIgnoresLetterCase();
    void answersTheChosenPath_data();
    void answersTheChosenPath();
    void cancelIsReported();

private:
    // Removed with its files when the test object is destroyed, so it lasts through all the tests
    // that use it.
    QTemporaryDir m_dir;
};

void TestQtFileDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Three of the names differ in letter case alone, so the file system must tell them apart: on
    // one that doesn't, they would be a single file and the counts of 3 and 5 below would not be
    // reached.
    for (const char *name : {"words.dat", "Words.Dat", "WORDS.DAT", "notes.txt", "README"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The program names no folder: the dialog opens in the working folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestQtFileDialog::showsTheRequest_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expectedFilter");
    QTest::addColumn<QString>("expectedTitle");

    QTest::newRow("first pair, Qt's title") << 1 << "" << "Data Files (*.DAT)" << "Open";
    // "*.*" takes in the names without a dot too.
    QTest::newRow("second pair") << 2 << "" << "All Files (*)" << "Open";
    QTest::newRow("own title") << 1 << "Enter a name for the new file" << "Data Files (*.DAT)"
                               << "Enter a name for the new file";
    // The filter index counts from 1. With two pairs, 0 and 3 both lie outside and fall back to
    // the first pair.
    QTest::newRow("index too small") << 0 << "" << "Data Files (*.DAT)" << "Open";
    QTest::newRow("index too large") << 3 << "" << "Data Files (*.DAT)" << "Open";
}

void TestQtFileDialog::showsTheRequest()
{
    QFETCH(int, filterIndex);
    QFETCH(QString, title);
    QFETCH(QString, expectedFilter);
    QFETCH(QString, expectedTitle);

    QStringList filters;
    QString selectedFilter, shownTitle;
    bool modal = false, marked = false, nonNative = false;
    handleNextModal<QFileDialog>([&](QFileDialog *dialog) {
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        shownTitle = dialog->windowTitle();
        modal = dialog->isModal();
        marked = isServiceWindow(dialog);
        // The other tests look for the list view and the name field inside the dialog, and a
        // native dialog would have neither.
        nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialog->reject();
    });
    QtFileDialog().askOpenFileName(OpenFileRequest{QString(), WordListFilter, filterIndex, title});

    QCOMPARE(filters, (QStringList{"Data Files (*.DAT)", "All Files (*)"}));
    QCOMPARE(selectedFilter, expectedFilter);
    QCOMPARE(shownTitle, expectedTitle);
    QVERIFY(modal);
    QVERIFY(marked);
    QVERIFY(nonNative);
}

void TestQtFileDialog::dataFilterIgnoresLetterCase()
{
    QStringList dataFiles, allFiles;
    handleNextModal<QFileDialog>([&](QFileDialog *dialog) {
        // The filter is written *.DAT, yet all three spellings must be listed. Changing the filter
        // then brings in notes.txt and README, which makes five.
        dataFiles = listedNames(dialog, 3);
        dialog->selectNameFilter(QStringLiteral("All Files (*)"));
        allFiles = listedNames(dialog, 5);
        dialog->reject();
    });
    QtFileDialog().askOpenFileName(OpenFileRequest{QString(), WordListFilter, 1, QString()});

    QCOMPARE(dataFiles, (QStringList{"WORDS.DAT", "Words.Dat", "words.dat"}));
    QCOMPARE(allFiles, (QStringList{"README", "WORDS.DAT", "Words.Dat", "notes.txt", "words.dat"}));
}

void TestQtFileDialog::answersTheChosenPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("existing list") << "Words.Dat";
    // Create a New Word List names its file in this dialog.
    QTest::newRow("new name") << "spelling.dat";
}

void TestQtFileDialog::answersTheChosenPath()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    handleNextModal<QFileDialog>([&](QFileDialog *dialog) {
        // Only the bare name is entered, so the full path expected below shows that the dialog
        // joined it to the working folder.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->click();
        // A dialog that took the name is closed by now. One that refused it is still open and
        // would block the call for good, so it is rejected, and the check for a cancelled result
        // then fails the test.
        if (dialog->isVisible()) {
            qWarning("the dialog refused the name");
            dialog->reject();
        }
    });
    const OpenFileResult result = QtFileDialog().askOpenFileName(OpenFileRequest{QString(), WordListFilter, 1, QString()});

    QVERIFY(!result.cancelled);
    QCOMPARE(result.path, path);
}

void TestQtFileDialog::cancelIsReported()
{
    handleNextModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    const OpenFileResult result = QtFileDialog().askOpenFileName(OpenFileRequest{QString(), WordListFilter, 1, QString()});

    QVERIFY(result.cancelled);
    // A cancelled request carries no path, so nothing from the dialog can be mistaken for a
    // choice.
    QVERIFY(result.path.isEmpty());
}

QTEST_MAIN(TestQtFileDialog)
#include "tst_qtfiledialog.moc"
