// Qt's own dialogs speak the interface's language wherever Debian ships Qt's texts for it, from the newer
// qtbase catalogue or, for Slovenian and Lithuanian, only the older whole one; a language Qt has no texts
// for still gets the program's own catalogue.
#include "platform/InterfaceLanguage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class TestQtDialogLanguages : public QObject
{
    Q_OBJECT
private slots:
    // Each language starts from English, as a fresh start of the program does.
    void cleanup()
    {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void qtButtonsAndFileDialogInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Polish") << "pl" << "Anuluj";
        QTest::newRow("Czech") << "cs" << "Zrušit";
        QTest::newRow("Slovak") << "sk" << "Zrušiť";
        QTest::newRow("Hungarian") << "hu" << "Mégse";
        QTest::newRow("Croatian") << "hr" << "Odustani";
        QTest::newRow("Bulgarian") << "bg" << "Отказ";
        QTest::newRow("Slovenian, from the older catalogue") << "sl" << "Prekliči";
        QTest::newRow("Latvian") << "lv" << "Atcelt";
        QTest::newRow("Russian") << "ru" << "Отмена";
        QTest::newRow("Ukrainian") << "uk" << "Скасувати";
        QTest::newRow("Turkish") << "tr" << "İptal";
        QTest::newRow("Danish") << "da" << "Annuller";
        QTest::newRow("Finnish") << "fi" << "Peru";
        QTest::newRow("Catalan") << "ca" << "Cancel·la";
        QTest::newRow("Lithuanian, from the older catalogue") << "lt" << "Atsisakyti";
    }

    void qtButtonsAndFileDialogInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QCOMPARE(installInterfaceLanguage(*qApp, {language}), language);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        QVERIFY2(lookIn != QLatin1String("Look in:"), qPrintable(lookIn));
    }

    void ownCatalogueWhereQtHasNone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::newRow("Romanian") << "ro" << "&Ajutor";
        QTest::newRow("Greek") << "el" << "&Βοήθεια";
        QTest::newRow("Norwegian Bokmål") << "nb" << "&Hjelp";
    }

    void ownCatalogueWhereQtHasNone()
    {
        QFETCH(QString, language);
        QFETCH(QString, help);
        QCOMPARE(installInterfaceLanguage(*qApp, {language}), language);
        QCOMPARE(QCoreApplication::translate("Hangman", "&Help"), help);
    }
};

QTEST_MAIN(TestQtDialogLanguages)
#include "tst_qt_dialog_languages.moc"
