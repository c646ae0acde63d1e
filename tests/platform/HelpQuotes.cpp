/*
 * Checks what help files say against a Qt translation catalogue, and French lines against their
 * spacing rules. catalogueTexts() reduces the catalogue's XML to the texts a user sees, grouped by
 * context; unknownHelpQuotes() then looks up each bold span of a help text among them. Both sides
 * have no-break spaces made plain and their ends trimmed, but only catalogue texts lose their
 * access keys. frenchSpacingFaults() works alone, on one line at a time.
 */
#include "HelpQuotes.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace {
bool isNoBreakSpace(QChar c)
{
    return c == QChar(0x00A0) || c == QChar(0x202F);
}

QString withPlainSpaces(QString text)
{
    for (QChar &c : text) {
        if (isNoBreakSpace(c))
            c = QLatin1Char(' ');
    }
    return text.trimmed();
}

// The pattern takes "&" together with the character after it, so "&Spiel" becomes "Spiel" and the
// second "&" of "Rock && Roll" is kept instead of being read as another access key.
QString shownText(QString text)
{
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    return withPlainSpaces(text.replace(accessKey, QStringLiteral("\\1"))); // "&&" shows one "&"
}

// An exact match is tried first, and a pattern is built only for texts with a "%". The whole quote
// must match, so a message cut short is not accepted.
bool quotes(const QString &catalogueText, const QString &quoted)
{
    if (catalogueText == quoted)
        return true;
    if (!catalogueText.contains(QLatin1Char('%')))
        return false;
    static const QRegularExpression placeholder(QStringLiteral("\\\\%(n|[1-9])")); // as escape() leaves it
    // Escaping comes first so that dots and brackets in the text stay literal: "%1 gibt es schon."
    // has its "\%1" replaced by ".+", which needs at least one character in place of the value.
    QString pattern = QRegularExpression::escape(catalogueText);
    pattern.replace(placeholder, QStringLiteral(".+"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(quoted).hasMatch();
}

bool holds(const QStringList &texts, const QString &quoted)
{
    return std::any_of(texts.begin(), texts.end(), [&](const QString &text) { return quotes(text, quoted); });
}
}

// Walks the elements in document order: a name sets the context for the messages after it, and
// each message sets anew whether it is plural. A reading error also ends the loop, leaving the
// texts gathered until then.
CatalogueTexts catalogueTexts(const QString &tsText, bool sources)
{
    CatalogueTexts texts;
    QXmlStreamReader xml(tsText);
    QString context;
    bool plural = false;
    // A plural's translation is its forms, each a text of its own.
    const auto wanted = [&](QStringView element) {
        if (sources)
            return element == QLatin1String("source");
        // For a plural message the translation element is passed over, so that the loop goes on
        // into it and meets each numerusform.
        return element == QLatin1String(plural ? "numerusform" : "translation");
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (wanted(xml.name())) {
            // Child elements must be included, because by default the reader treats one inside the
            // text as an error and would stop there.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                texts[context] << shownText(text);
        }
    }
    return texts;
}

QStringList unknownHelpQuotes(const QString &helpText, const CatalogueTexts &catalogue)
{
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    QStringList unknown;
    // CR LF is tried before a lone CR; otherwise it would count as two line ends and the reported
    // line numbers would drift.
    const QStringList lines = helpText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype number = 0; number < lines.size(); ++number) {
        for (auto it = bold.globalMatch(lines[number]); it.hasNext();) {
            const QString span = it.next().captured(1);
            const QStringList levels = withPlainSpaces(span).split(QStringLiteral(" > "));
            // Iterating the hash gives its lists of texts, so all levels are sought in one context
            // at a time: "Datei > Tipps" fails when each word is in a different one.
            const bool found = std::any_of(catalogue.begin(), catalogue.end(), [&](const QStringList &texts) {
                return std::all_of(levels.begin(), levels.end(),
                                   [&](const QString &level) { return holds(texts, level); });
            });
            if (!found)
                unknown << QStringLiteral("%1: **%2**").arg(number + 1).arg(span);
        }
    }
    return unknown;
}

QStringList frenchSpacingFaults(const QString &line)
{
    static const QRegularExpression typed(QStringLiteral("`[^`]*`"));
    // One flag for each character keeps the columns of the original line, which cutting out the
    // typed text would shift.
    QList<bool> isTyped(line.size(), false);
    for (auto it = typed.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        std::fill(isTyped.begin() + match.capturedStart(), isTyped.begin() + match.capturedEnd(), true);
    }
    const QString high = QStringLiteral(":;?!");
    QStringList faults;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (isTyped[i])
            continue;
        const QChar c = line[i];
        // A null character stands for the edge of the line. It excuses ":" at the start, but not a
        // guillemet that lacks its inner space there.
        const QChar before = i > 0 ? line[i - 1] : QChar();
        const QChar after = i + 1 < line.size() ? line[i + 1] : QChar();
        // Only punctuation that ends a word: "https://", "10:30" and the second of "?!" take no space.
        const bool endsWord = after.isNull() || after.isSpace() || after == QChar(0x00BB) || after == QLatin1Char(')');
        const bool unspaced = high.contains(c) && endsWord && !before.isNull() && !high.contains(before)
                              && !isNoBreakSpace(before);
        // The report counts columns from 1 and shows up to 24 characters, beginning at most 12
        // before the fault.
        if (unspaced || (c == QChar(0x00BB) && !isNoBreakSpace(before)) || (c == QChar(0x00AB) && !isNoBreakSpace(after)))
            faults << QStringLiteral("column %1: \"%2\"").arg(i + 1).arg(line.mid(std::max<qsizetype>(0, i - 12), 24));
    }
    return faults;
}
