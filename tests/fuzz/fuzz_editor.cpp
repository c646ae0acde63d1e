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

    const QByteArray after = f.onDisk();
    require(after.size() % WordEntry::RecordSize == 0, "whole records after the save");
    for (qsizetype at = 0; at < after.size(); at += WordEntry::RecordSize)
        require(WordEntry::isLiveRecord(after.constData() + at), "only live records after the save");
    require(f.lists.index().count() == after.size() / WordEntry::RecordSize, "the index shows every record");
    f.scripted.clearMessages();
    return 0;
}
