// libFuzzer target over the kvtml import: any bytes read as a document, by the first translation, by
// number and by locale. Entries come out with their text folded, and a refused document has none.
#include "../../tools/hangman-words/KvtmlDocument.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const auto &[translation, locale] : {std::pair<QString, QString>{}, {QStringLiteral("1"), QString()},
                                              {QString(), QStringLiteral("de")}}) {
        const KvtmlDocument document = KvtmlDocument::read(xml, translation, locale);
        require(document.error.isEmpty() || document.entries.empty(), "a refused document has no entries");
        for (const KvtmlEntry &entry : document.entries) {
            require(isFolded(entry.text), "an entry's text is folded");
            require(entry.line >= 1, "an entry has its line");
        }
    }
    return 0;
}
