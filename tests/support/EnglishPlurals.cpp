// Every test runs as an English desktop does: the sources' texts with the English plural forms
// ("1 guess left"), which the program takes from a catalogue as it does every other language's.
#include <QCoreApplication>
#include <QTranslator>

namespace {

void installEnglishPlurals()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (!english->load(QStringLiteral(":/translations/hangman-en.qm")))
        qFatal("the English plural forms are not in the program's resources");
    QCoreApplication::installTranslator(english);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
