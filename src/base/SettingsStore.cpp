#include "base/SettingsStore.h"

#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// The text after "key=" in the file's section, as the line holds it.
QString iniLineValue(const QString &fileName, const QString &section, const QString &key)
{
    const auto file = openRegularFile(fileName, QIODevice::ReadOnly, false, nullptr);
    if (!file)
        return QString();
    QString current;
    while (!file->atEnd()) {
        const QString line = QString::fromUtf8(file->readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = line.mid(1, line.size() - 2);
        else if (current == section && line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return line.section(QLatin1Char('='), 1).trimmed();
    }
    return QString();
}
} // namespace

// QSettings reads its file when it is made: the file is looked at first, where QSettings keeps it.
IniSettingsStore::IniSettingsStore()
    : m_fileName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                 + QStringLiteral("/Hangman/Hangman.ini"))
{
    refuseOddFile();
    if (m_problem.isEmpty())
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QStringLiteral("Hangman"), QStringLiteral("Hangman"));
}

IniSettingsStore::IniSettingsStore(const QString &path) : m_fileName(path)
{
    refuseOddFile();
    if (m_problem.isEmpty())
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void IniSettingsStore::refuseOddFile()
{
    const QString kind = nonRegularKind(m_fileName);
    if (!kind.isEmpty())
        m_problem = QCoreApplication::translate("SettingsStore", "The settings file %1 is %2, not a file, so it was not read. The game starts "
                                   "with its default settings, and changes to them will not be kept.")
                        .arg(QDir::toNativeSeparators(m_fileName), kind);
}

QString IniSettingsStore::read(const QString &section, const QString &key, const QString &defaultValue)
{
    if (!m_settings)
        return defaultValue;
    const QVariant value = m_settings->value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultValue;
    // An unquoted value with a comma, as a hand edit leaves it, comes back as a string list with the
    // spaces around its commas gone: the stored text is the line's.
    if (value.userType() == QMetaType::QStringList)
        return iniLineValue(m_settings->fileName(), section, key);
    return value.toString();
}

bool IniSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    if (!m_settings)
        return false;
    m_settings->setValue(section + QLatin1Char('/') + key, value);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
