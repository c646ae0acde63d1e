#include "platform/qt/LoadedPrintService.h"

#include <QFile>
#include <QtTest>

// Qt PrintSupport is mapped into the process only once the print module is loaded: the windows' library,
// which this test links whole, does not bring it.
class TestPrintModule : public QObject
{
    Q_OBJECT

private slots:
    void printSupportComesWithTheModule();
};

namespace {
bool printSupportMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6PrintSupport.so");
}
} // namespace

void TestPrintModule::printSupportComesWithTheModule()
{
    QVERIFY(!printSupportMapped());
    QString reason;
    const std::unique_ptr<PrintService> service = LoadedPrintService::loadModule(&reason);
    QVERIFY2(service, qPrintable(reason));
    QVERIFY(printSupportMapped());
}

QTEST_MAIN(TestPrintModule)
#include "tst_print_module.moc"
