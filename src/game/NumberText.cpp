#include "game/NumberText.h"

#include <QByteArray>
#include <cstdlib>

std::optional<double> parseNumberText(const QString &text)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); };

    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text.at(i)))
        ++i;
    while (end > i && isBlank(text.at(end - 1)))
        --end;

    // Rebuilt as sign, digits and exponent without a decimal point, which strtod would take in the
    // user's locale.
    QByteArray number;
    if (i < end && isSign(text.at(i)))
        number += char(text.at(i++).unicode());
    qsizetype digits = 0;
    qsizetype fractionDigits = 0;
    while (i < end && isDigit(text.at(i))) {
        number += char(text.at(i++).unicode());
        ++digits;
    }
    if (i < end && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < end && isDigit(text.at(i))) {
            number += char(text.at(i++).unicode());
            ++digits;
            ++fractionDigits;
        }
    }
    if (digits == 0)
        return std::nullopt;

    // Held far beyond any double's range, so a long exponent cannot overflow the count.
    constexpr qint64 ExponentLimit = 1000000;
    qint64 exponent = 0;
    if (i < end && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        const bool negative = i < end && text.at(i) == QLatin1Char('-');
        if (i < end && isSign(text.at(i)))
            ++i;
        const qsizetype first = i;
        while (i < end && isDigit(text.at(i)))
            exponent = qMin(exponent * 10 + (text.at(i++).unicode() - u'0'), ExponentLimit);
        if (i == first)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
    }
    if (i != end)
        return std::nullopt;

    number += 'e' + QByteArray::number(exponent - fractionDigits);
    // Out of range gives infinity or zero, which the callers clamp like any other extreme.
    return std::strtod(number.constData(), nullptr);
}
