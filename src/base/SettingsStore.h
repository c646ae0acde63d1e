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
    QString fileName() const { return m_fileName; }
    // Why the file is not used, for the user to be told; empty when it is. A settings file that is
    // no regular file (a FIFO would hold the program before its first window) is neither read nor
    // written: the defaults hold.
    QString problem() const { return m_problem; }

private:
    void refuseOddFile();

    std::unique_ptr<QSettings> m_settings;
    QString m_fileName;
    QString m_problem;
};
