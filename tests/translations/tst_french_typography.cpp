// French puts a no-break space before : ; ? ! and inside « »: with a plain space a line can begin with
// the mark, and with none the text reads as English. The check takes any French text; the interface's
// catalogue is read here, each translation as one text.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

bool noBreakSpace(QChar c)
{
    return c == QChar(0x00A0) || c == QChar(0x202F);
}

// Where the mark is no punctuation of the sentence: "://", a time "10:30", an entity "&amp;".
bool partOfCode(const QString &text, qsizetype at)
{
    const QChar mark = text.at(at);
    const QChar before = at > 0 ? text.at(at - 1) : QChar();
    const QChar after = at + 1 < text.size() ? text.at(at + 1) : QChar();
    if (mark == QLatin1Char(':'))
        return after == QLatin1Char('/') || (before.isDigit() && after.isDigit());
    if (mark == QLatin1Char(';'))
        return text.left(at).contains(QRegularExpression(QStringLiteral("&[%\\w#]+$")));
    return false;
}

// Each mark of the text that lacks its no-break space, with the words around it.
QStringList typographyFaults(const QString &text)
{
    QStringList faults;
    const auto fault = [&](qsizetype at, const char *why) {
        faults << QStringLiteral("%1 in \"%2\"").arg(QLatin1String(why), text.mid(qMax<qsizetype>(0, at - 20), 40));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (QStringLiteral(":;?!").contains(c) && i > 0 && !noBreakSpace(text.at(i - 1)) && !partOfCode(text, i)) {
            // A run of marks ("?!", "…!") takes one space, before the first.
            if (!QStringLiteral(":;?!").contains(text.at(i - 1)))
                fault(i, text.at(i - 1).isSpace() ? "a breaking space before the mark" : "no space before the mark");
        } else if (c == QChar(0x00AB) && (i + 1 >= text.size() || !noBreakSpace(text.at(i + 1)))) {
            fault(i, "no no-break space after «");
        } else if (c == QChar(0x00BB) && (i == 0 || !noBreakSpace(text.at(i - 1)))) {
            fault(i, "no no-break space before »");
        }
    }
    return faults;
}

// The translations of a catalogue, each number form on its own.
QStringList catalogueTexts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("numerusform"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation") && xml.attributes().value(QLatin1String("numerus")).isEmpty()) {
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (!text.trimmed().isEmpty())
                texts << text;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return texts;
}

} // namespace

class FrenchTypographyTest : public QObject
{
    Q_OBJECT
private slots:
    void check_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("faults");
        const QString nb(QChar(0x00A0));
        const QString narrow(QChar(0x202F));
        QTest::newRow("colon") << "Mot" + nb + ": %1" << 0;
        QTest::newRow("narrow before ; ? !") << "Faux" + narrow + "; encore" + narrow + "? Bravo" + narrow + "!" << 0;
        QTest::newRow("guillemets") << "«" + nb + "%1" + nb + "»" << 0;
        QTest::newRow("a run of marks") << "Vraiment" + narrow + "?!" << 0;
        QTest::newRow("code") << "http://larkspur.example à 10:30, l'entité &amp; ou &%1;" << 0;
        QTest::newRow("a plain space") << "Mot : %1 ; fin ? oui !" << 4;
        QTest::newRow("no space") << "Mot: %1; fin? oui!" << 4;
        QTest::newRow("guillemets with plain spaces") << "« %1 »" << 2;
    }
    void check()
    {
        QFETCH(QString, text);
        QFETCH(int, faults);
        QCOMPARE(typographyFaults(text).size(), faults);
    }

    void frenchCatalogue()
    {
        QStringList faults;
        for (const QString &text : catalogueTexts(QStringLiteral(HANGMAN_SOURCE_DIR "/translations/hangman-fr.ts")))
            faults << typographyFaults(text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(FrenchTypographyTest)
#include "tst_french_typography.moc"
