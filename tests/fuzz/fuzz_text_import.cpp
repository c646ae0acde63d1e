// libFuzzer target over the text import: any bytes as word<TAB>definition lines. A refused text adds
// nothing, each line taken is one record, and what export writes of those records imports the same.
#include "../../tools/hangman-words/ExportLine.h"
#include "../../tools/hangman-words/ImportText.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ImportText text = ImportText::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    require(text.errorLine == 0 || (text.records.isEmpty() && text.count == 0), "a refused text adds nothing");
    require((text.errorLine == 0) == text.error.isEmpty(), "a refusal says why");
    require(text.records.size() == qMin(text.count, MaxRecordCount) * WordEntry::RecordSize, "each line taken is one record");
    QByteArray exported;
    for (qsizetype at = 0; at < text.records.size(); at += WordEntry::RecordSize) {
        const WordEntry entry = WordEntry::fromRecord(text.records.constData() + at, WordEntry::RecordSize);
        require(entry.isLive(), "an imported word is live");
        const ExportLine line = ExportLine::of(entry);
        if (line.written && line.warning.isEmpty())
            exported += line.line.toUtf8() + '\n';
    }
    const ImportText again = ImportText::parse(exported);
    require(again.errorLine == 0, "exported lines import again");
    return 0;
}
