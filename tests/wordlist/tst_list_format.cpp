/*
 * Checks how lists are recognised, read and written in their two formats: classic ones, which are
 * bare records, and Unicode ones, which begin with a header that holds limits and a language tag.
 * The first tests call ListFormat and unfitReason() directly on bytes and words. The later ones
 * put bytes on disk with openList(), change or save the list through ListState, and compare the
 * file byte for byte with what it should then hold. The refusals are checked the same way: the
 * file must be as it was.
 */
#include "ListStateTest.h"
#include "wordlist/FieldCodec.h"
#include "wordlist/WordFit.h"

#include <QtEndian>
#include <QtTest>

namespace {
// Takes the header by value, so the caller's good header stays whole and each row differs from it
// in one place. There is no range check: `at` and the byte after it must lie inside the header.
QByteArray withField(QByteArray header, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, header.data() + at);
    return header;
}

QByteArray withByte(QByteArray header, int at, char value)
{
    header[at] = value;
    return header;
}
} // namespace

class TestListFormat : public ListStateTest
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each data row too, so no row sees another's files
    // or messages. They are declared here because the base class has no Q_OBJECT and its functions
    // are not found as slots.
    void init() { setUpListState(); }
    void cleanup() { tearDownListState(); }

    void headerRoundTrip_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *tag : {"de", "pt-BR", "sr-Latn-ijekavsk", "und"})
            QTest::newRow(tag) << QString::fromLatin1(tag);
    }
    void headerRoundTrip()
    {
        QFETCH(QString, language);
        const ListFormat format = ListFormat::unicode(language);
        const QByteArray header = format.header();
        QCOMPARE(header.size(), ListFormat::UnicodeLayout.headerSize);
        Failure failure;
        // The record after the header must not disturb the reading: ofHeader() may be given more
        // of the file than the header.
        const auto read = ListFormat::ofHeader(header + unicodeRecord("word"), &failure);
        QVERIFY2(read, qPrintable(failure.description));
        QCOMPARE(*read, format);
        QCOMPARE(read->language, language);
        QCOMPARE(read->wordLimit, 20);
    }

    // Every field a reader relies on is checked: a list it cannot read is refused, never half read.
    void badHeaderIsRefused_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("why");
        const QByteArray good = ListFormat::unicode(QStringLiteral("de")).header();
        QTest::newRow("cut short") << good.left(40) << "cut short";
        QTest::newRow("later version") << withField(good, 8, 2) << "later version";
        // A header of another size counts as a later version's, not as damage, since its fields
        // could lie elsewhere.
        QTest::newRow("other header size") << withField(good, 10, 128) << "later version";
        QTest::newRow("other word limit") << withField(good, 12, 30) << "damaged";
        QTest::newRow("other definition limit") << withField(good, 14, 200) << "damaged";
        QTest::newRow("other word bytes") << withField(good, 16, 100) << "damaged";
        QTest::newRow("other definition bytes") << withField(good, 18, 400) << "damaged";
        // Both letters of "de" (bytes 20 and 21) are cleared. With only the first gone, the "e"
        // would be left behind an ended tag, which is the case of the row "bytes after the tag".
        QTest::newRow("no language") << withByte(withByte(good, 20, '\0'), 21, '\0') << "damaged";
        QTest::newRow("not a tag") << withByte(good, 21, ' ') << "damaged";
        QTest::newRow("bytes after the tag") << withByte(good, 30, 'x') << "damaged";
        // Gives "De", which languageTag() would write as "de": a header must hold the tag in its
        // normal form already.
        QTest::newRow("unnormalised tag") << withByte(good, 20, 'D') << "damaged";
        QTest::newRow("reserved byte set") << withByte(good, 60, '\x01') << "damaged";
    }
    void badHeaderIsRefused()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, why);
        Failure failure;
        QVERIFY(!ListFormat::ofHeader(header, &failure));
        QCOMPARE(failure.number, Failure::BadFileFormat);
        QVERIFY2(failure.description.contains(why), qPrintable(failure.description));

        // Opened as a list, it is refused and told; the file stays as it was.
        const QByteArray bytes = header + unicodeRecord("Hund");
        writeBytes(listPath(), bytes);
        QVERIFY(!openList(bytes));
        QCOMPARE(platform->messages().size(), size_t(1));
        QVERIFY(platform->messages().front().text.contains(QLatin1String("cannot be opened")));
        QCOMPARE(readBytes(listPath()), bytes);
    }

    // No header: a classic list, whatever its first bytes, even the signature's first few.
    void classicWithoutTheSignature_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a record") << record("Hund");
        // Seven bytes are too few for the signature, so the list is classic. Forty bytes of the
        // same header, in the test above, hold the signature and are refused as cut short.
        QTest::newRow("the signature cut short") << ListFormat::unicode(QStringLiteral("de")).header().left(7);
    }
    void classicWithoutTheSignature()
    {
        QFETCH(QByteArray, start);
        Failure failure;
        const auto format = ListFormat::ofHeader(start, &failure);
        QVERIFY(format);
        QCOMPARE(*format, ListFormat::classic());
    }

    void languageTags_data()
    {
        // An empty `tag` means that no tag can be made of the input. Such a result is no language
        // for a new list, as a header without a tag is refused.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("tag");
        QTest::newRow("underscore") << "pt_BR" << "pt-BR";
        QTest::newRow("case") << "DE" << "de";
        QTest::newRow("script and region") << "zh-hant-tw" << "zh-Hant-TW";
        QTest::newRow("KDE's latin") << "sr@latin" << "sr-Latn";
        QTest::newRow("KDE's ijekavian latin") << "sr@ijekavianlatin" << "sr-Latn-ijekavsk";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one letter") << "x" << "";
        QTest::newRow("a space") << "de DE" << "";
        QTest::newRow("too long") << QString(40, QLatin1Char('a')) << "";
    }
    void languageTags()
    {
        QFETCH(QString, given);
        // QTEST fetches the expected value from the column "tag" itself, so only `given` is
        // fetched above.
        QTEST(ListFormat::languageTag(given), "tag");
    }

    // Limits count what a reader sees as one letter; nothing that does not fit is cut.
    void wordsThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("reason"); // empty: it fits
        QTest::newRow("classic: 11 letters") << false << "abcdefghijk" << "";
        QTest::newRow("classic: 12 letters") << false << QStringLiteral("Eichhörnchen") << "has 12 letters";
        QTest::newRow("classic: Cyrillic") << false << QStringLiteral("жук") << "U+0436";
        QTest::newRow("classic: the hint") << false << QStringLiteral("жук") << "hangman-words --language";
        QTest::newRow("Unicode: 20 letters") << true << QStringLiteral("Donaudampfschifffahr") << "";
        QTest::newRow("Unicode: 21 letters") << true << QStringLiteral("Donaudampfschifffahrt") << "has 21 letters";
        // The e and its accent are two characters of the input but one letter. The word goes in
        // with 13 characters and must be read back with 12, since the entry composes them into è.
        QTest::newRow("Unicode: a combining accent is no letter") << true << QStringLiteral("bibliothe\u0300que") << "";
        QTest::newRow("Unicode: Cyrillic") << true << QStringLiteral("черепаха") << "";
        // Each pair is a consonant with a sign joined to it, so there are no more than 20 letters.
        // But the 40 code points take 120 bytes in UTF-8, and the limit on bytes refuses the word.
        QTest::newRow("Unicode: too many bytes") << true << QStringLiteral("\u0915\u094D").repeated(20) << "bytes";
    }
    void wordsThatDoNotFitAreRefused()
    {
        QFETCH(bool, unicode);
        QFETCH(QString, word);
        QFETCH(QString, reason);
        const ListFormat format = unicode ? ListFormat::unicode(QStringLiteral("de")) : ListFormat::classic();
        const QString told = unfitReason(format, word, QStringLiteral("a hint"));
        // A text contains the empty string whatever it says, so a word that fits needs a check of
        // its own: that nothing was told.
        QVERIFY2(reason.isEmpty() ? told.isEmpty() : told.contains(reason), qPrintable(told));
        if (!reason.isEmpty() && !told.contains(QLatin1String("bytes")))
            QVERIFY(told.contains(word));
        // WordEntry has to agree with unfitReason() both ways: setText() takes just the words for
        // which no reason was given.
        if (unicode) {
            WordEntry entry = WordEntry::blank(ListFormat::Kind::Unicode);
            QCOMPARE(entry.setText(word, QStringLiteral("a hint")), reason.isEmpty());
            if (reason.isEmpty())
                QCOMPARE(entry.wordText(), word.normalized(QString::NormalizationForm_C));
        }
    }

    // A word written into a list of the other kind is stored as that kind, or refused whole.
    void writesAcrossTheKinds_data()
    {
        QTest::addColumn<bool>("intoUnicode");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("fits");
        QTest::newRow("into classic") << false << QStringLiteral("Bär") << true;
        QTest::newRow("too long for classic") << false << QStringLiteral("Schmetterling") << false;
        QTest::newRow("Greek into classic") << false << QStringLiteral("γάτα") << false;
        QTest::newRow("into Unicode") << true << QStringLiteral("Bär") << true;
    }
    void writesAcrossTheKinds()
    {
        QFETCH(bool, intoUnicode);
        QFETCH(QString, word);
        QFETCH(bool, fits);
        const QByteArray start = intoUnicode ? unicodeHeader("de") + unicodeRecord("Hund") : record("Hund");
        WordListFile *list = openList(start);
        QVERIFY(list);
        // The entry is of the kind the list is not. It must accept the word itself, so that a
        // refusal below can only come from append().
        WordEntry entry = WordEntry::blank(intoUnicode ? ListFormat::Kind::Classic : ListFormat::Kind::Unicode);
        QVERIFY(entry.setText(word, QStringLiteral("a hint")));
        Failure failure;
        // append() returns the new record's number, counted from 1, or 0 when it refuses. "Hund"
        // is record 1, so the new word is 2. "Schmetterling" has 13 letters and a classic word at
        // most 11, so it gives 0 and the file stays equal to `start`.
        QCOMPARE(list->append(entry, &failure), fits ? qint64(2) : qint64(0));
        const QByteArray stored = intoUnicode ? unicodeRecord(word, "a hint") : record(word, "a hint");
        QCOMPARE(readBytes(listPath()), fits ? start + stored : start);
        if (!fits)
            QVERIFY2(failure.description.contains(word), qPrintable(failure.description));
    }

    // Lists made elsewhere keep every byte the game did not change: odd flags, undefined code page bytes,
    // spaces typed first, a fragment that counts as a record.
    void classicBytesSurviveLoadEditAndSave()
    {
        // A whole record made by hand: 11 bytes of word, 120 of definition and 2 of flags, 133 in
        // all.
        const QByteArray odd = QByteArray("\x81\x8D caf\xE9    ") + QByteArray(120, '\x90') + QByteArray("\x01\x00", 2);
        // Five records: three that must come through unchanged or be dropped, "keep" as number 4
        // for the edit, and the first 100 bytes of "tail" as number 5.
        const QByteArray before = record("  lead") + odd + deletedRecord("gone") + record("keep", "it") + record("tail").left(100);
        WordListFile *list = openList(before);
        QVERIFY(list);
        QCOMPARE(list->format(), ListFormat::classic());
        Failure failure;
        WordEntry edited;
        QVERIFY(edited.setText(QStringLiteral("keep"), QStringLiteral("changed")));
        QVERIFY(list->write(4, edited, &failure));
        tell(lists->SaveDatabase());
        const QByteArray tail = WordEntry::fromListBytes(before, 5).toRecord();
        const QByteArray after = readBytes(listPath());
        // The save drops the deleted record and fills the fragment up to a whole one, so 4 * 133 +
        // 100 bytes become 4 * 133.
        const QByteArray expected = record("  lead") + odd + record("keep", "changed") + tail;
        QCOMPARE(after, expected);
        // The backup still has the deleted record but already the edit: write() had changed the
        // list on disk before the save copied it.
        QCOMPARE(readBytes(backupPath()).left(4 * 133), before.left(3 * 133) + record("keep", "changed"));
        QCOMPARE(lists->currentFormat(), ListFormat::classic());
    }

    // A classic list never comes to begin as a Unicode list does: it would read as another list.
    void classicListNeverBeginsAsAHeader()
    {
        // The header's 64 bytes and 69 spaces make one record of 133 bytes that starts with the
        // signature.
        const QByteArray lookalike = ListFormat::unicode(QStringLiteral("de")).header().left(WordEntry::RecordSize)
                                     + QByteArray(WordEntry::RecordSize - 64, ' ');
        QByteArray record2 = lookalike;
        record2[131] = record2[132] = '\0';
        // The deleted record in front keeps this a classic list. A save would drop it and move the
        // lookalike to the start of the file, so the save must be refused as well as the direct
        // write to record 1.
        const QByteArray before = deletedRecord("gone") + record2;
        WordListFile *list = openList(before);
        QVERIFY(list);
        QCOMPARE(lists->recordCount(), qint16(2));
        Failure failure;
        QVERIFY(!list->write(1, WordEntry::fromRecord(record2.constData(), WordEntry::RecordSize), &failure));
        QVERIFY2(failure.description.contains(QLatin1String("would begin as a list in a language")), qPrintable(failure.description));
        tell(lists->SaveDatabase());
        QCOMPARE(platform->messages().size(), size_t(1));
        QVERIFY(platform->messages().front().text.contains(QLatin1String("would begin as a list in a language")));
        QCOMPARE(readBytes(listPath()), before);
    }

    // The save of a Unicode list keeps its header, and every load knows its kind and language.
    void unicodeListLoadsAndSaves()
    {
        const QByteArray header = unicodeHeader("ru");
        openList(header + unicodeRecord(QStringLiteral("жук")) + unicodeRecord("x", QString(), WordEntry::DeletedMark)
                 + unicodeRecord(QStringLiteral("черепаха"), QStringLiteral("медленная")));
        QCOMPARE(lists->currentFormat().language, QStringLiteral("ru"));
        // Deleted records count until a save removes them: 3 here, 2 after it. The casts give
        // QCOMPARE two values of one type.
        QCOMPARE(lists->recordCount(), qint16(3));
        QCOMPARE(lists->index().FindWordInList(QStringLiteral("черепаха")) >= 0, true);
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(listPath()),
                 header + unicodeRecord(QStringLiteral("жук")) + unicodeRecord(QStringLiteral("черепаха"), QStringLiteral("медленная")));
        QCOMPARE(lists->recordCount(), qint16(2));
        Failure failure;
        // The last word was record 3 and is now 2; reading it shows that the open list follows the
        // saved file.
        const auto entry = lists->currentList()->read(2, &failure);
        QVERIFY(entry);
        QCOMPARE(entry->definitionText(), QStringLiteral("медленная"));
    }

    void newListsOfAFormat()
    {
        // The result of createFile() tests false when all went well. A new list is its header
        // alone, without records.
        QVERIFY(!lists->createFile(ListRole::Current, listPath(), ListFormat::unicode(QStringLiteral("el"))));
        QCOMPARE(readBytes(listPath()), unicodeHeader("el"));
        QCOMPARE(lists->currentFormat().language, QStringLiteral("el"));
        // One that holds anything stays as it is.
        writeBytes(path(QStringLiteral("OLD.DAT")), record("Hund"));
        // A file that already holds a list is no failure, but the format asked for is then
        // ignored: the role takes the format found in the file.
        QVERIFY(!lists->createFile(ListRole::Destination, path(QStringLiteral("OLD.DAT")), ListFormat::unicode(QStringLiteral("el"))));
        QCOMPARE(lists->format(ListRole::Destination), ListFormat::classic());
        QCOMPARE(readBytes(path(QStringLiteral("OLD.DAT"))), record("Hund"));
    }
};

// No GUI is needed, as the messages end in ScriptedPlatform. The moc file has to be included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestListFormat)
#include "tst_list_format.moc"
