#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The catalogue of the interface for the desktop's languages, most wanted first (as
// QLocale::system().uiLanguages() gives them): "hangman-de.qm", or empty for English, by the rule of the
// program's other language files (a language without a catalogue gives way to the next; English stops).
QString interfaceCatalogue(const QStringList &languages);

// The language code of a catalogue: "de" for "hangman-de.qm", "pt_BR" for "hangman-pt_BR.qm".
QString catalogueLanguage(const QString &catalogue);

// Installs the program's catalogue for the desktop's language and Qt's own for the same language (the
// buttons of message boxes, the file dialog). For English, only the catalogue of English plural forms.
// Returns the language code, empty for English.
QString installInterfaceLanguage(QCoreApplication &application, const QStringList &languages);
