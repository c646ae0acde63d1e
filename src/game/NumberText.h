#pragma once

#include <QString>
#include <optional>

// Numeric text the way the old input boxes read it: blanks around, a sign, a decimal point (always
// '.', whatever the user's locale), an exponent. Nothing when the text is not one number; out of
// range gives infinity or zero.
std::optional<double> parseNumberText(const QString &text);
