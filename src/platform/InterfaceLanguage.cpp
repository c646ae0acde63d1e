
#include "platform/InterfaceLanguage.h"
#include "platform/LanguageFile.h"
#include "platform/OlderQtContexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString CatalogueFolder = QStringLiteral(":/translations/");
const QString CatalogueName = QStringLiteral("hangman.qm");
// English texts are the sources themselves; this one holds only their plural forms ("1 guess left").
const QString EnglishCatalogue = QStringLiteral("hangman-en.qm");

void installEnglish(QCoreApplication &application)
{
    auto *english = new QTranslator(&application);
    if (english->load(CatalogueFolder + EnglishCatalogue))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}
} // namespace

QString interfaceCatalogue(const QStringList &languages)
{
    const QString file = fileForLanguages(CatalogueName, languages,
                                          [](const QString &name) { return QFile::exists(CatalogueFolder + name); });
    return file == CatalogueName ? QString() : file;
}

QString catalogueLanguage(const QString &catalogue)
{
    return catalogue.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('-'), 1);
}

QString installInterfaceLanguage(QCoreApplication &application, const QStringList &languages)
{
    const QString catalogue = interfaceCatalogue(languages);
    if (catalogue.isEmpty()) {
        installEnglish(application);
        return QString();
    }
    auto *own = new QTranslator(&application);
    if (!own->load(CatalogueFolder + catalogue)) {
        delete own;
        installEnglish(application);
        return QString();
    }
    QCoreApplication::installTranslator(own);
    // Debian ships Qt's texts as qtbase_xx, some languages only in the older whole catalogue qt_xx.
    const QString language = catalogueLanguage(catalogue);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder) || qt->load(QStringLiteral("qt_") + language, qtFolder)) {
        QCoreApplication::installTranslator(qt);
        QCoreApplication::installTranslator(new OlderQtContexts(*qt, &application));
    } else {
        delete qt;
    }
    // Where Debian's are missing the file dialog's and the message box's texts (Swedish), ours has them.
    auto *dialogs = new QTranslator(&application);
    if (dialogs->load(CatalogueFolder + QStringLiteral("qtbase-") + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(dialogs);
    else
        delete dialogs;
    return language;
}
