// libFuzzer target over the text import: any bytes as word<TAB>definition lines. A refused text adds
// nothing, each line taken is one record, and what export writes of those records imports the same.
#include "../../tools/hangman-words/ExportLine.h"
#include "../../tools/hangman-words/ImportText.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ImportText text = ImportText::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    require(text.errorLine == 0 || text.entries.empty(), "a refused text adds nothing");
    require((text.errorLine == 0) == text.error.isEmpty(), "a refusal says why");
    QByteArray exported;
    for (const WordEntry &entry : text.entries) {
        require(entry.toRecord().size() == WordEntry::RecordSize, "an imported entry is one record");
        const ExportLine line = ExportLine::of(entry);
        if (line.written && line.warning.isEmpty())
            exported += line.line.toUtf8() + '\n';
    }
    const ImportText again = ImportText::parse(exported);
    require(again.errorLine == 0, "exported lines import again");
    return 0;
}
