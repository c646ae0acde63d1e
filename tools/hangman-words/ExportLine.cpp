/*
 * Flattens a record's word and definition onto one tab-separated line, replacing characters that
 * would split it, with a warning when the text changes or no line can be made.
 */
#include "ExportLine.h"

#include "wordlist/WordOrder.h"

#include <algorithm>
#include <QCoreApplication>

QString oneLine(const QString &text, bool tabsToo)
{
    const auto breaks = [tabsToo](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || (tabsToo && c == QLatin1Char('\t'));
    };
    if (std::none_of(text.begin(), text.end(), breaks))
        return text; // nearly every field: no copy
    QString line = text;
    // Replaced as a pair first, so "a\r\nb" becomes "a b" with one space; the single replacements
    // below would leave two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (tabsToo)
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return line;
}

ExportLine ExportLine::of(const WordEntry &entry)
{
    return of(entry.wordText(), entry.definitionText());
}

ExportLine ExportLine::of(const QString &wordText, const QString &definitionText)
{
    ExportLine result;
    const QString word = oneLine(wordText, true);
    // Tested after the replacement, so a word of only tabs or line breaks counts as blank too.
    if (trimSpaces(word).isEmpty()) {
        result.warning = QCoreApplication::translate("hangman-words", "the word is blank, so import would refuse the line; not written");
        return result;
    }
    // A tab in the definition is no problem: import takes all after the first tab as the definition.
    const QString definition = oneLine(definitionText, false);
    if (word != wordText || definition != definitionText)
        result.warning = QCoreApplication::translate("hangman-words", "a line break or tab in it is written as a space");
    result.written = true;
    // No tab is left in the word, so the line's first tab is the separator even when the
    // definition has its own.
    result.line = word + QLatin1Char('\t') + definition;
    return result;
}
