#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The texts a catalogue holds, by context (window), as the program shows them: without the access key's
// "&", trimmed, no-break spaces read as spaces.
using CatalogueTexts = QHash<QString, QStringList>;

// sources: the English texts of the sources instead of the translations.
CatalogueTexts catalogueTexts(const QString &tsText, bool sources);

// The bold spans of a help file that the catalogue does not hold, each as "line: **span**". A menu path
// ("A > B") holds only when one context has every level; a "%1" in a catalogue text stands for any value.
QStringList unknownHelpQuotes(const QString &helpText, const CatalogueTexts &catalogue);

// Where a line of French breaks its typography: an ordinary space, or none, before ":", ";", "?" and "!"
// or inside « », where French puts a no-break space. Text between backquotes (typed) is not French.
QStringList frenchSpacingFaults(const QString &line);
