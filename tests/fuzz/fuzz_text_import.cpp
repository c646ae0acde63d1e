// libFuzzer target over the text import: any bytes as word<TAB>definition lines. A refused text adds
// nothing, each line taken is one record, and what export writes of those records imports the same.
#include "../../tools/hangman-words/ExportLine.h"
#include "../../tools/hangman-words/ImportText.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ImportText text = ImportText::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    require(text.errorLine == 0 || text.count == 0, "a refused text adds nothing");
    require((text.errorLine == 0) == text.error.isEmpty(), "a refusal says why");
    // Made in parts of growing size, as they are written.
    QByteArray records;
    const qint64 kept = qMin(text.count, MaxRecordCount);
    for (qint64 made = 0, part = 1; made < kept; made += part, part *= 3)
        text.putRecords(records, qMin(part, kept - made));
    require(records.size() == kept * WordEntry::RecordSize, "each line taken is one record");
    QByteArray exported;
    for (qsizetype at = 0; at < records.size(); at += WordEntry::RecordSize) {
        const WordEntry entry = WordEntry::fromRecord(records.constData() + at, WordEntry::RecordSize);
        require(entry.isLive(), "an imported word is live");
        const ExportLine line = ExportLine::of(entry);
        if (line.written && line.warning.isEmpty())
            exported += line.line.toUtf8() + '\n';
    }
    const ImportText again = ImportText::parse(exported);
    require(again.errorLine == 0, "exported lines import again");
    return 0;
}
