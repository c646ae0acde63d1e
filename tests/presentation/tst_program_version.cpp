// The About box's version line. That the build's own version reaches it is checked where the About
// box is opened from the main menu.
#include "presentation/ProgramVersion.h"

#include <QTest>

class ProgramVersionTest : public QObject
{
    Q_OBJECT

private slots:
    void versionLabel_data()
    {
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("label");
        QTest::newRow("this release") << 0 << "Version 2.0.0 for Linux";
        QTest::newRow("no leading zeros") << 12 << "Version 2.0.12 for Linux";
    }
    void versionLabel()
    {
        QFETCH(int, revision);
        QTEST(ProgramVersion({2, 0, revision, QStringLiteral("Linux")}).labelText(), "label");
    }
};

QTEST_GUILESS_MAIN(ProgramVersionTest)
#include "tst_program_version.moc"
