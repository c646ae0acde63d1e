#pragma once

#include "wordlist/FieldCodec.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordListFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The tool's commands; each returns the program's exit code.
namespace Commands {

constexpr int Succeeded = 0;
constexpr int Failed = 1;   // a file that cannot be read or written, a refused import, a problem found
constexpr int BadUsage = 2;

// The whole file; nullopt once the reason it could not be read has been told.
std::optional<QByteArray> readWhole(const QString &path);
// One record of a list read whole, decoded in place only as far as it is asked.
struct ListRecord
{
    const char *bytes; // a whole record of the list's layout
    ListFormat::Kind kind = ListFormat::Kind::Classic;

    const RecordLayout &layout() const { return ListFormat::layoutOf(kind); }
    bool isLive() const { return WordEntry::isLiveRecord(layout(), bytes); }
    QString wordText() const { return FieldCodec::displayText(kind, bytes, layout().wordBytes); }
    QString definitionText() const
    {
        return FieldCodec::displayText(kind, bytes + layout().definitionOffset(), layout().definitionBytes);
    }
};

// The list opened for reading, its format read; nullptr once the reason it cannot be read (a damaged
// header among them) has been told.
std::unique_ptr<WordListFile> openListToRead(const QString &listPath);

// The list read whole, once its length is checked: a file too long for a list is not read at all;
// nullopt once the reason it could not be read has been told.
std::optional<QByteArray> readWholeList(const QString &listPath);

// Every record of a list, in file order, read in blocks (a trailing fragment that counts reads as
// the game reads it); false once the reason it could not be read has been told, which may be after
// some records were gone through. The length is checked first: a file too long for a list is not
// read at all.
bool forEachRecord(const QString &listPath, const std::function<void(qint64, const ListRecord &)> &visit);

int listRecords(const QString &listPath);
int exportLive(const QString &listPath);
// asked: the format of a new list (--language, --unicode); an existing list keeps its own.
int importText(const QString &textPath, const QString &listPath, const std::optional<ListFormat> &asked = std::nullopt);
int check(const QString &listPath);
int compact(const QString &listPath, bool force); // force: even a file check finds problems in

} // namespace Commands
