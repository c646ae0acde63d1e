/*
 * Settles the format a command writes in, and converts a list to the other kind. askedFormat()
 * turns the options into a format and formatForWriting() weighs it against what the path already
 * holds. convert() takes the opposite of the source's kind, collects the converted live words in
 * memory and appends them in one call at the end, so a word that does not fit is found before
 * anything is written.
 */
#include "ListKinds.h"

#include "AppendRecords.h"
#include "Commands.h"
#include "Console.h"
#include "wordlist/WordFit.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ListKinds {

bool askedFormat(const QString &language, bool unicode, std::optional<ListFormat> *asked)
{
    // Without a language, unicode alone decides; nullopt is a valid answer here, not a failure, so
    // callers must test the returned bool.
    if (language.isEmpty()) {
        *asked = unicode ? std::optional<ListFormat>(ListFormat::unicode(QString())) : std::nullopt;
        return true;
    }
    // An empty tag is the sign that the text was not a language tag.
    const QString tag = ListFormat::languageTag(language);
    if (tag.isEmpty()) {
        Console::error(QCoreApplication::translate("hangman-words", "\"%1\" is not a language tag (such as de, pt-BR or sr-Latn)").arg(language));
        return false;
    }
    *asked = ListFormat::unicode(tag);
    return true;
}

std::optional<ListFormat> formatForWriting(const QString &listPath, const std::optional<ListFormat> &asked)
{
    const QFileInfo info(listPath);
    // Something that is there but is no regular file, such as a folder, is not taken for a new
    // list; it goes on to the open below.
    if (!info.exists() || (info.isFile() && info.size() == 0))
        return asked.value_or(ListFormat::classic());
    const auto file = Commands::openListToRead(listPath);
    if (!file)
        return std::nullopt;
    const ListFormat own = file->format();
    // The kinds must be equal. A request with UndeterminedLanguage then accepts the list's
    // language, whatever it is, while one for de is refused by a list in fr.
    const bool agrees = !asked || (asked->kind == own.kind
                                   && (asked->language == ListFormat::UndeterminedLanguage || asked->language == own.language));
    if (!agrees) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 is a %2; --language and --unicode choose the kind of a new list "
                                                                    "only (hangman-words convert makes a list of the other kind); "
                                                                    "nothing was imported")
                           .arg(listPath, own.description()));
        return std::nullopt;
    }
    return own;
}

int convert(const QString &fromPath, const QString &toPath, const QString &language)
{
    const auto from = Commands::openListToRead(fromPath);
    if (!from)
        return Commands::Failed;
    const ListFormat source = from->format();
    // Only a conversion to Unicode can use a language, so one given for a Unicode source is
    // refused as bad usage, not ignored.
    if (!language.isEmpty() && source.isUnicode()) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 is a %2: it becomes a classic list, which has no language; "
                                                                    "leave out --language")
                           .arg(fromPath, source.description()));
        return Commands::BadUsage;
    }
    std::optional<ListFormat> target = ListFormat::classic();
    // A Unicode source skips askedFormat() and keeps the classic target. For a classic one,
    // passing true matters: with an empty language, false would leave target empty, and it is
    // dereferenced below.
    if (!source.isUnicode() && !askedFormat(language, true, &target))
        return Commands::BadUsage;
    const QFileInfo to(toPath);
    // An empty file may be filled. Any other existing path is refused, which also covers a list
    // with content named as its own target.
    if (to.exists() && !(to.isFile() && to.size() == 0)) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 exists; convert writes a new list and changes no other").arg(toPath));
        return Commands::Failed;
    }

    std::vector<WordEntry> converted;
    int unfit = 0;
    const bool read = Commands::forEachRecord(fromPath, [&](qint64 n, const Commands::ListRecord &record) {
        // Deleted records are left behind, so the new list may number its words differently; the
        // messages below use the source's numbers.
        if (!record.isLive())
            return;
        const WordEntry entry = WordEntry::fromRecord(record.kind, record.bytes, record.layout().recordSize());
        if (const auto stored = entry.convertedTo(target->kind)) {
            converted.push_back(*stored);
            return;
        }
        // The walk continues after a misfit, so each word that does not fit is named before the
        // command gives up.
        ++unfit;
        Console::error(QCoreApplication::translate("hangman-words", "record %1: %2")
                           .arg(QString::number(n), unfitReason(*target, entry.wordText(), entry.definitionText())));
    });
    // Checked before the count of misfits, since a walk that failed may not have reached all the
    // records.
    if (!read)
        return Commands::Failed;
    if (unfit > 0) {
        Console::error(QCoreApplication::translate("hangman-words", "%1: %n words do not fit a %2; nothing was written", nullptr, unfit)
                           .arg(fromPath, target->description()));
        return Commands::Failed;
    }
    // With no live word, the new list is an empty one of its kind all the same.
    if (!appendAllOrNothing(toPath, converted, *target))
        return Commands::Failed;
    const int count = int(converted.size());
    Console::out(QCoreApplication::translate("hangman-words", "%1: %n words from %2, as a %3", nullptr, count)
                     .arg(toPath, fromPath, target->description()));
    return Commands::Succeeded;
}

} // namespace ListKinds
