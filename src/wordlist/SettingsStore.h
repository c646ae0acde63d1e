#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The per-user settings store: text values by section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &section, const QString &key, const QString &defaultValue) = 0;
    virtual bool write(const QString &section, const QString &key, const QString &value) = 0;
};

// An INI file: by default Hangman/Hangman.ini in the user's configuration folder.
class IniSettingsStore : public SettingsStore
{
public:
    IniSettingsStore();                            // the user's file
    explicit IniSettingsStore(const QString &path); // any file, for tests and tools
    QString read(const QString &section, const QString &key, const QString &defaultValue) override;
    bool write(const QString &section, const QString &key, const QString &value) override;
    QString fileName() const { return m_settings->fileName(); }

private:
    std::unique_ptr<QSettings> m_settings;
};
