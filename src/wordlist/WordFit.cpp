/*
 * Finds the first reason why a word and its definition cannot be stored in a list, and puts it
 * into a translated sentence. The list's format picks one of two checkers, each of which runs its
 * tests in a fixed order, and later tests count on the earlier ones having passed. unfitFailure
 * wraps the sentence for callers that report a Failure; it does not look whether the sentence is
 * empty, so it is for text already known not to fit.
 */
#include "wordlist/WordFit.h"

#include "base/Windows1252.h"
#include "wordlist/FieldCodec.h"

#include <QCoreApplication>

namespace {
// Names the character at a position by itself and its code point, such as "ł" (U+0142). A
// surrogate pair is joined first, so U+1F600 appears whole and with five digits; a lone surrogate
// is named by its own code.
QString characterName(QStringView text, int at)
{
    char32_t code = text.at(at).unicode();
    int length = 1;
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
        length = 2;
    }
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QLatin1Char('"') + text.mid(at, length).toString() + QStringLiteral("\" (U+") + hex + QLatin1Char(')');
}

QString classicReason(QStringView word, QStringView definition)
{
    const QString hint = QCoreApplication::translate("WordFit", "A list in a language holds any alphabet and words of up to %1 letters: make one with "
                            "Create a New Word List, or with hangman-words --language.")
                             .arg(ListFormat::UnicodeWordLimit);
    for (const QStringView text : {word, definition})
        if (const int at = Windows1252::firstUnencodable(text); at >= 0)
            return QCoreApplication::translate("WordFit", "\"%1\" cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3")
                .arg(word.toString(), characterName(text, at), hint);
    // What gets this far is all in Windows-1252, one byte for each UTF-16 unit, so size() can be
    // compared with the width in bytes: 11 letters pass, 12 do not.
    if (word.size() > ListFormat::ClassicLayout.wordBytes)
        return QCoreApplication::translate("WordFit", "\"%1\" has %2 letters; a classic word list holds words of at most %3. %4")
            .arg(word.toString(), QString::number(word.size()), QString::number(ListFormat::ClassicLayout.wordBytes), hint);
    if (definition.size() > ListFormat::ClassicLayout.definitionBytes)
        return QCoreApplication::translate("WordFit", "the definition of \"%1\" has %2 characters; a classic word list holds at most %3")
            .arg(word.toString(), QString::number(definition.size()), QString::number(ListFormat::ClassicLayout.definitionBytes));
    return QString();
}

QString unicodeReason(const ListFormat &format, QStringView word, QStringView definition)
{
    const RecordLayout &layout = format.layout();
    // An unpaired surrogate is caught first, so that its failure to encode is not reported below
    // as a matter of length.
    for (const QStringView text : {word, definition})
        if (!text.isValidUtf16())
            return QCoreApplication::translate("WordFit", "\"%1\" holds a character that is not valid Unicode").arg(word.toString());
    if (const int letters = FieldCodec::characterCount(word); letters > format.wordLimit)
        return QCoreApplication::translate("WordFit", "\"%1\" has %2 letters; a word list holds words of at most %3")
            .arg(word.toString(), QString::number(letters), QString::number(format.wordLimit));
    // The character count is within its limit by now, so a misfit is put down to bytes: a word can
    // be short enough in letters and still too long when encoded.
    if (FieldCodec::fitOf(format.kind, word, format.wordLimit, layout.wordBytes) != FieldCodec::Fit::Fits)
        return QCoreApplication::translate("WordFit", "\"%1\" takes more than the %2 bytes a word list stores for a word")
            .arg(word.toString(), QString::number(layout.wordBytes));
    if (const int characters = FieldCodec::characterCount(definition); characters > format.definitionLimit)
        return QCoreApplication::translate("WordFit", "the definition of \"%1\" has %2 characters; a word list holds at most %3")
            .arg(word.toString(), QString::number(characters), QString::number(format.definitionLimit));
    if (FieldCodec::fitOf(format.kind, definition, format.definitionLimit, layout.definitionBytes) != FieldCodec::Fit::Fits)
        return QCoreApplication::translate("WordFit", "the definition of \"%1\" takes more than the %2 bytes a word list stores for a definition")
            .arg(word.toString(), QString::number(layout.definitionBytes));
    return QString();
}
} // namespace

QString unfitReason(const ListFormat &format, QStringView word, QStringView definition)
{
    return format.isUnicode() ? unicodeReason(format, word, definition) : classicReason(word, definition);
}

Failure unfitFailure(const ListFormat &format, QStringView word, QStringView definition)
{
    return {Failure::InvalidArgument, unfitReason(format, word, definition), Failure::Cause::Unfit};
}
