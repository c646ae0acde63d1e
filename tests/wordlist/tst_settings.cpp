/*
 * Checks how GameSettings goes to and from an INI file through IniSettingsStore: the defaults, the
 * stored texts, and what becomes of malformed values. Typically a test puts values into a store,
 * either through GameSettings::write or as raw text, and compares what GameSettings::read makes of
 * them. One file path in a temporary folder is shared by the tests, so that file is deleted before
 * each test and each data row. The store without a path finds its file through an environment
 * variable, which must be set before the first store is opened.
 */
#include "base/GameSettings.h"
#include "base/SettingsStore.h"

#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so one folder serves the whole run; its destructor removes
    // it with everything inside.
    QTemporaryDir dir;
    // Directly in the folder, and so not the file that a store without a path uses, which is one
    // level down in Hangman/.
    QString iniPath() const { return dir.filePath(QStringLiteral("Hangman.ini")); }

private slots:
    // Qt keeps the configuration folder it first finds, so it is set before any settings are opened.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    // Qt calls this before each data row too, so no row sees the values of the one before. A file
    // that is not there makes remove() return false, which does no harm.
    void init() { QFile::remove(iniPath()); }

    void anEmptyStoreGivesTheDefaults()
    {
        IniSettingsStore store(iniPath());
        const GameSettings s = GameSettings::read(store);
        QCOMPARE(s.Words, QString());
        QVERIFY(s.ShowHints);
        QCOMPARE(s.hintThreshold, qint16(1));
        QVERIFY(s.Keyboard);
        QVERIFY(!s.PlainLetters); // the game plays as before the setting existed
        // The board looks as it always did, at its designed size.
        QVERIFY(!s.ColourLetters);
        QVERIFY(!s.GuessesLeft);
        QVERIFY(s.window == WindowPlacement{});
    }

    void theBoardsSettingsComeBackAsWritten_data()
    {
        QTest::addColumn<bool>("colours");
        QTest::addColumn<bool>("guessesLeft");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("resized") << true << false << 900 << 560 << int(WindowPlacement::Shown::Normal) << "Normal";
        QTest::newRow("maximized") << false << true << 601 << 372 << int(WindowPlacement::Shown::Maximized) << "Maximized";
        QTest::newRow("full screen") << true << true << 1000 << 700 << int(WindowPlacement::Shown::FullScreen) << "FullScreen";
        // Zero by zero is how a window without a size of its own is stored, and it has to survive
        // the round trip like a real size.
        QTest::newRow("designed size") << false << false << 0 << 0 << int(WindowPlacement::Shown::Normal) << "Normal";
    }
    void theBoardsSettingsComeBackAsWritten()
    {
        QFETCH(bool, colours);
        QFETCH(bool, guessesLeft);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, shown);
        QFETCH(QString, shownText);
        GameSettings written;
        written.ColourLetters = colours;
        written.GuessesLeft = guessesLeft;
        written.window = {qint16(width), qint16(height), WindowPlacement::Shown(shown)};
        {
            // The block ends this store before the next one opens the same file, so the second has
            // to find the values in what the first left behind.
            IniSettingsStore store(iniPath());
            written.write(store);
        }
        IniSettingsStore again(iniPath());
        // Reads the raw text, because a round trip alone would also pass if the state were stored
        // as a number.
        QCOMPARE(again.read(QStringLiteral("Window"), QStringLiteral("Shown"), QString()), shownText);
        const GameSettings read = GameSettings::read(again);
        QCOMPARE(read.ColourLetters, colours);
        QCOMPARE(read.GuessesLeft, guessesLeft);
        QVERIFY(read.window == written.window);
    }

    void aWindowNoScreenCanShowIsShownAtItsDesignedSize_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("shown");
        // Width and state are judged apart: the bad width becomes 0 while the valid Maximized is
        // kept.
        QTest::newRow("negative width") << "-40" << "Maximized";
        QTest::newRow("text width, unknown state") << "wide" << "Minimized";
        // States are matched by exact case, so "fullscreen" is not FullScreen and falls back to
        // Normal.
        QTest::newRow("lower-case state") << "0" << "fullscreen";
    }
    void aWindowNoScreenCanShowIsShownAtItsDesignedSize()
    {
        QFETCH(QString, width);
        QFETCH(QString, shown);
        IniSettingsStore store(iniPath());
        // Writes straight to the store, since GameSettings::write could not produce texts such as
        // "wide" from a numeric width.
        store.write(QStringLiteral("Window"), QStringLiteral("Width"), width);
        store.write(QStringLiteral("Window"), QStringLiteral("Shown"), shown);
        const GameSettings s = GameSettings::read(store);
        QCOMPARE(int(s.window.width), 0);
        QCOMPARE(s.window.shown, shown == QLatin1String("Maximized") ? WindowPlacement::Shown::Maximized : WindowPlacement::Shown::Normal);
    }

    void writesTheStoredTextsInTheirSections()
    {
        {
            IniSettingsStore store(iniPath());
            GameSettings s;
            // The comma and the space matter: a reader that takes commas as list separators would
            // split this path, yet it must come back below as one string.
            s.Words = QStringLiteral("/home/pupil/lists/animals, birds.DAT");
            s.ShowHints = false;
            // Stored under the key Guesses, not under the field's name.
            s.hintThreshold = 10;
            s.Keyboard = true;
            s.PlainLetters = true;
            s.write(store);
        }
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ini = QString::fromUtf8(file.readAll());
        QVERIFY(ini.contains(QStringLiteral("[Files]")));
        QVERIFY(ini.contains(QStringLiteral("[Settings]")));
        QVERIFY(ini.contains(QStringLiteral("ShowHints=False")));
        QVERIFY(ini.contains(QStringLiteral("Guesses=10")));
        QVERIFY(ini.contains(QStringLiteral("Keyboard=True")));
        QVERIFY(ini.contains(QStringLiteral("PlainLetters=True")));

        IniSettingsStore again(iniPath());
        const GameSettings s = GameSettings::read(again);
        QCOMPARE(s.Words, QStringLiteral("/home/pupil/lists/animals, birds.DAT"));
        QVERIFY(!s.ShowHints);
        QCOMPARE(s.hintThreshold, qint16(10));
        QVERIFY(s.PlainLetters);
    }

    void anEmptyListNameIsStoredEmpty()
    {
        IniSettingsStore store(iniPath());
        GameSettings s;
        // A name is stored first so that the empty one has to replace it: a write that skipped
        // empty values would leave "/x.DAT" behind. The fallback "default" in the final read would
        // show a key that had been removed instead of emptied.
        s.Words = QStringLiteral("/x.DAT");
        s.write(store);
        s.Words.clear();
        s.write(store);
        QCOMPARE(store.read(QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("default")), QString());
    }

    void aValueOfTheWrongFormGivesItsDefault_data()
    {
        QTest::addColumn<QString>("showHints");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<int>("threshold");
        QTest::newRow("as written") << "False" << "7" << false << 7;
        // Reading checks only the form of the number, not its range in the game, so callers must
        // expect values such as -3 or 15.
        QTest::newRow("negative kept for the game to clamp") << "True" << "-3" << true << -3;
        QTest::newRow("large kept for the game to clamp") << "True" << "15" << true << 15;
        // Only the exact spelling counts: "false" is not "False", so the result is the default,
        // true, and not the false it seems to say.
        QTest::newRow("lower-case boolean") << "false" << "2" << true << 2;
        QTest::newRow("numeric boolean") << "0" << "2" << true << 2;
        QTest::newRow("text threshold") << "True" << "many" << true << 1;
        QTest::newRow("fraction") << "True" << "2.5" << true << 1;
        QTest::newRow("spaces") << "True" << " 4" << true << 1;
        // 40000 is above 32767, the largest qint16. Simply cutting it to 16 bits would give 40000
        // - 65536 = -25536; the default 1 is expected instead.
        QTest::newRow("out of 16 bits") << "True" << "40000" << true << 1;
        QTest::newRow("empty") << "" << "" << true << 1;
    }
    void aValueOfTheWrongFormGivesItsDefault()
    {
        QFETCH(QString, showHints);
        QFETCH(QString, guesses);
        QFETCH(bool, hints);
        QFETCH(int, threshold);
        IniSettingsStore store(iniPath());
        store.write(QStringLiteral("Settings"), QStringLiteral("ShowHints"), showHints);
        store.write(QStringLiteral("Settings"), QStringLiteral("Guesses"), guesses);
        const GameSettings s = GameSettings::read(store);
        QCOMPARE(s.ShowHints, hints);
        QCOMPARE(int(s.hintThreshold), threshold);
    }

    void aHandEditedNameWithCommasReadsAsWritten_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("words");
        QTest::newRow("no spaces") << QByteArray("Words=a,b") << QStringLiteral("a,b");
        QTest::newRow("space after the comma") << QByteArray("Words=/lists/a, b.DAT") << QStringLiteral("/lists/a, b.DAT");
        // Spaces around the sign and at the end of the line are dropped, but the empty piece
        // between the two commas is kept.
        QTest::newRow("spaces around the sign") << QByteArray("Words = x,,y ") << QStringLiteral("x,,y");
    }
    void aHandEditedNameWithCommasReadsAsWritten()
    {
        QFETCH(QByteArray, line);
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written as plain bytes, without the quoting a store might add. The Words under
        // [Settings] is a decoy: only the one under [Files] may be read.
        file.write("[Settings]\nWords=not this one\n[Files]\n" + line + "\n");
        // Closing flushes the buffered bytes, so the store opened next sees the whole file.
        file.close();
        IniSettingsStore store(iniPath());
        QTEST(GameSettings::read(store).Words, "words");
    }

    void theUserFileLivesInTheConfigurationFolder()
    {
        // With no path given, the store derives it from XDG_CONFIG_HOME, which initTestCase()
        // pointed at the temporary folder.
        IniSettingsStore store;
        QCOMPARE(store.fileName(), dir.filePath(QStringLiteral("Hangman/Hangman.ini")));
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
