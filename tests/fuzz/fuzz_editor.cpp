// libFuzzer target over a list as the editing windows' core meets it: any bytes as the list file,
// opened in the Word List Editor, a record read, a word added, one deleted, and the list compacted on
// leaving. Afterwards the file holds whole live records only, as many as the index shows.
#include "../editors/EditorFixture.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static EditorFixture f;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    f.scripted.clearMessages();
    f.open(bytes);
    // The input's own last bytes name the word searched for and added.
    const QString typed = QString::fromLatin1(bytes.right(12)).trimmed();
    if (f.lists.index().count() > 0) {
        f.selectRow(int(bytes.size() % f.lists.index().count()));
        f.editor.DeleteButton_Click();
    }
    f.search = typed;
    f.editor.AddButton_Click();
    f.word = typed.isEmpty() ? QStringLiteral("word") : typed;
    f.definition = QString::fromLatin1(bytes.left(120));
    f.editor.OKButton_Click();
    f.editor.ExitMenu_Click();

    // In the list's own layout: a Unicode list keeps its header; one whose header cannot be read is untouched.
    const QByteArray after = f.onDisk();
    Failure failure;
    const auto format = ListFormat::ofHeader(bytes.left(ListFormat::UnicodeLayout.headerSize), &failure);
    if (!format) {
        require(after == bytes, "a list that cannot be read stays as it was");
        f.scripted.clearMessages();
        return 0;
    }
    // A classic list whose save would begin as a Unicode list's header is refused, and left as it is.
    for (const QString &text : f.scripted.messageTexts())
        if (text.contains(QLatin1String("would begin as a list in a language"))) {
            f.scripted.clearMessages();
            return 0;
        }
    const RecordLayout &layout = format->layout();
    require(after.left(layout.headerSize) == bytes.left(layout.headerSize), "the header stays");
    const qsizetype records = after.size() - layout.headerSize;
    require(records >= 0 && records % layout.recordSize() == 0, "whole records after the save");
    for (qsizetype at = layout.headerSize; at < after.size(); at += layout.recordSize())
        require(WordEntry::isLiveRecord(layout, after.constData() + at), "only live records after the save");
    require(f.lists.index().count() == records / layout.recordSize(), "the index shows every record");
    f.scripted.clearMessages();
    return 0;
}
