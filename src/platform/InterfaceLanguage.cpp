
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
    if (catalogue.isEmpty())
        return QString();
    auto *own = new QTranslator(&application);
    if (!own->load(CatalogueFolder + catalogue)) {
        delete own;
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
    return language;
}
