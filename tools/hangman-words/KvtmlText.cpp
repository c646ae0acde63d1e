/*
 * Folds white space as XML text is read, and tells beforehand whether folding would change a text
 * or leave nothing of it. The three functions share one notion of a space, so their answers agree.
 */
#include "KvtmlText.h"

#include <algorithm>

namespace {
bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}
} // namespace

QString foldWhiteSpace(const QString &text)
{
    if (isFolded(text))
        return text; // most texts: no copy
    // The result is never longer than the text: each space written stands for at least one
    // skipped.
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    const QChar *const begin = out;
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (isXmlSpace(c)) {
            // Nothing written yet means leading white space, which is dropped. A space is written
            // only before a later character, so trailing ones vanish too.
            pendingSpace = out != begin;
            continue;
        }
        if (pendingSpace)
            *out++ = QLatin1Char(' ');
        pendingSpace = false;
        *out++ = c;
    }
    folded.truncate(out - begin);
    return folded;
}

bool isFolded(QStringView text)
{
    if (text.isEmpty())
        return true;
    if (isXmlSpace(text.front()) || isXmlSpace(text.back()))
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A space must not follow another; a tab or line break fails anywhere.
        if (c != QLatin1Char(' ') ? isXmlSpace(c) : isXmlSpace(text.at(i - 1)))
            return false;
    }
    return true;
}

bool foldsToNothing(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isXmlSpace);
}
