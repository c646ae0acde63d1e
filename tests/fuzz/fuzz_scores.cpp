// libFuzzer target over the scores file: any bytes as a list's kept scores. They read as counts from 0
// up and missed words counted at least once, and what the next result writes reads back the same.
#include "FuzzCheck.h"
#include "game/ScoreBook.h"
#include "wordlist/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString list = dir.filePath(QStringLiteral("LIST.DAT"));
    static FileSystem files;
    ScoreBook book(dir.filePath(QStringLiteral("scores")), files);
    static const bool made = QDir().mkpath(dir.filePath(QStringLiteral("scores")));
    require(made, "the scores folder is made");
    // "@" stands for this list's name, which no input could guess.
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bytes.replace("\"@\"", QJsonDocument(QJsonArray{list}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
    QFile file(book.fileOf(list));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the input is written");
    file.close();

    book.useList(list);
    require(book.kept().wins >= 0 && book.kept().losses >= 0 && book.kept().run >= 0, "counts from 0 up");
    for (const ScoreBook::Missed &m : book.mostMissed(QLocale::c()))
        require(m.count > 0 && !m.word.isEmpty(), "a missed word was missed");
    book.record(list, false, QStringLiteral("word"));
    require(book.saveProblem().isEmpty(), "the result is kept");

    ScoreBook again(dir.filePath(QStringLiteral("scores")), files);
    again.useList(list);
    require(again.kept().wins == book.kept().wins && again.kept().losses == book.kept().losses
                && again.kept().run == book.kept().run,
            "the totals read back");
    require(again.mostMissed(QLocale::c()).size() == book.mostMissed(QLocale::c()).size(), "the missed words read back");
    return 0;
}
