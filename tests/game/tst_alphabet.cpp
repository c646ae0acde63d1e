// Each language's letters on the board, which key uncovers each character of a word, and games in them.
#include "GameFixture.h"
#include "game/Alphabet.h"

#include <QTest>

namespace {

// Writes the key of each cell as its letter, joined by spaces like the rows' columns. The setting
// is passed as false, so whatever folding shows up comes from the language itself.
QString keysOf(const Alphabet &alphabet, const QStringList &cells)
{
    QStringList keys;
    for (const QString &cell : cells) {
        const int key = alphabet.keyOf(cell, false);
        // "-" stands for a cell without a key, whatever the cell holds: a digit, a space or a
        // hyphen.
        keys << (key == Alphabet::NoKey ? QStringLiteral("-") : alphabet.letter(key));
    }
    return keys.join(QLatin1Char(' '));
}

} // namespace

// The first three tests take an Alphabet by itself: language to letters, word to cells and keys,
// typed text to key. The last two set the language on a game and follow the same steps through the
// board.
class AlphabetTest : public QObject
{
    Q_OBJECT

private slots:
    // The index's letters, and those the language sorts as letters of their own besides.
    void letters_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letters");
        QTest::newRow("classic") << "" << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("fr: É is no key, Œ is") << "fr" << "AÆBCDEFGHIJKLMNOŒPQRSTUVWXYZ";
        QTest::newRow("sv") << "sv" << "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ";
        QTest::newRow("es") << "es" << "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ";
        QTest::newRow("pl: Ą, Ę and Ń begin no word, yet are letters") << "pl" << "AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";
        QTest::newRow("cs: CH is two tiles") << "cs" << "ABCČDEFGHIJKLMNOPQRŘSŠTUVWXYZŽ";
        QTest::newRow("ru: Ъ and Ь too") << "ru" << "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
        QTest::newRow("el") << "el" << "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
        QTest::newRow("de") << "de" << "ABCDEFGHIJKLMNOPQRSßTUVWXYZ";
        QTest::newRow("uk: no key for the apostrophe") << "uk" << "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ";
        // The region matters: "de" folds Ä, Ö and Ü into their plain letters, while "de-AT" has
        // keys for them. Cutting the tag down to its language would lose three keys.
        QTest::newRow("a tag with a region") << "de-AT" << "AÄBCDEFGHIJKLMNOÖPQRSßTUÜVWXYZ";
        QTest::newRow("a language the data does not know") << "qaa" << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
    void letters()
    {
        QFETCH(QString, language);
        QFETCH(QString, letters);
        const Alphabet alphabet = Alphabet::ofLanguage(language);
        QCOMPARE(alphabet.letters().join(QString()), letters);
        // Classic depends on the empty language, not on the letters: "qaa" gets the same A to Z
        // and still is not classic.
        QCOMPARE(alphabet.isClassic(), language.isEmpty());
    }

    // A word's cells, and the key that finds each ("-": shown from the start).
    void folding_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        // Cells are joined by one space, so a space inside the word shows as three in a row: the
        // cell itself and a separator on each side.
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("keys");
        QTest::newRow("fr: accents with their letter") << "fr" << "élève" << "É L È V E" << "E L E V E";
        QTest::newRow("fr: a ligature of its own") << "fr" << "cœur" << "C Œ U R" << "C Œ U R";
        // Five characters make three cells, since each e and its combining acute are composed into
        // É before the word is split.
        QTest::newRow("fr: a mark typed apart is one tile") << "fr" << "e\u0301te\u0301" << "É T É" << "E T E";
        QTest::newRow("fr: digits and punctuation") << "fr" << "2e-là" << "2 E - L À" << "- E - L A";
        QTest::newRow("sv: Ö is never O") << "sv" << "björn" << "B J Ö R N" << "B J Ö R N";
        QTest::newRow("sv: É is E") << "sv" << "idé" << "I D É" << "I D E";
        QTest::newRow("es: Ñ is never N") << "es" << "niño" << "N I Ñ O" << "N I Ñ O";
        QTest::newRow("es: Ó and Ü fold") << "es" << "pingüinó" << "P I N G Ü I N Ó" << "P I N G U I N O";
        QTest::newRow("pl") << "pl" << "łódź ząb" << "Ł Ó D Ź   Z Ą B" << "Ł Ó D Ź - Z Ą B";
        QTest::newRow("cs: Ě, Ů and Ň fold") << "cs" << "kůň dítě" << "K Ů Ň   D Í T Ě" << "K U N - D I T E";
        QTest::newRow("cs: Č and Ř do not") << "cs" << "čtyři" << "Č T Y Ř I" << "Č T Y Ř I";
        QTest::newRow("ru: Й and Ё are keys") << "ru" << "йёж" << "Й Ё Ж" << "Й Ё Ж";
        // The six cells of "Wi-Fi " have no key on the Russian board and start uncovered; the four
        // Cyrillic letters remain to be guessed.
        QTest::newRow("ru: another script is shown") << "ru" << "Wi-Fi день" << "W I - F I   Д Е Н Ь" << "- - - - - - Д Е Н Ь";
        QTest::newRow("el: capitals drop the accent, ς is Σ") << "el" << "άλογος" << "Α Λ Ο Γ Ο Σ" << "Α Λ Ο Γ Ο Σ";
        QTest::newRow("de: umlauts fold, ß is a key") << "de" << "Bär Straße" << "B Ä R   S T R A ß E" << "B A R - S T R A ß E";
        QTest::newRow("tr: the capital of i is İ") << "tr" << "ılık" << "I L I K" << "I L I K";
        QTest::newRow("tr: the capital of i is İ, dotted") << "tr" << "iş" << "İ Ş" << "İ Ş";
        // The emoji takes two UTF-16 units but must stay one cell, which is why cells are strings
        // and not single QChars.
        QTest::newRow("beyond the basic plane, shown") << "en" << "a😀" << "A 😀" << "A -";
    }
    void folding()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, cells);
        QFETCH(QString, keys);
        const Alphabet alphabet = Alphabet::ofLanguage(language);
        const QStringList found = alphabet.cellsOf(word);
        QCOMPARE(found.join(QLatin1Char(' ')), cells);
        // Keys are looked up from the cells just found, not from the raw word, so they rely on the
        // upper-casing and composing done there.
        QCOMPARE(keysOf(alphabet, found), keys);
    }

    // What a typed text guesses, in any keyboard layout; the classic board folds only by the setting.
    void typed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("plainLetters");
        // An empty key means that the text guesses nothing.
        QTest::addColumn<QString>("key");
        QTest::newRow("fr é") << "fr" << "é" << false << "E";
        QTest::newRow("sv ö") << "sv" << "ö" << false << "Ö";
        QTest::newRow("es ñ") << "es" << "ñ" << false << "Ñ";
        QTest::newRow("sv å") << "sv" << "å" << false << "Å";
        QTest::newRow("pl ł") << "pl" << "ł" << false << "Ł";
        QTest::newRow("ru ж") << "ru" << "ж" << false << "Ж";
        QTest::newRow("el λ") << "el" << "λ" << false << "Λ";
        QTest::newRow("ru, a Latin letter") << "ru" << "w" << false << "";
        QTest::newRow("two letters at once") << "fr" << "ab" << false << "";
        QTest::newRow("nothing") << "fr" << "" << false << "";
        // The pair of classic rows shows the difference from "fr" above: without a language, é
        // reaches E only when the setting is on.
        QTest::newRow("classic é") << "" << "é" << false << "";
        QTest::newRow("classic é, plain letters") << "" << "é" << true << "E";
        QTest::newRow("classic ж") << "" << "ж" << true << "";
    }
    void typed()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, plainLetters);
        QFETCH(QString, key);
        const Alphabet alphabet = Alphabet::ofLanguage(language);
        const std::optional<int> found = alphabet.keyOfTyped(typed, plainLetters);
        QCOMPARE(found ? alphabet.letter(*found) : QString(), key);
    }

    // The board takes the list's letters at once; a game in progress on the old ones ends.
    void languageChangesTheBoard()
    {
        GameFixture f;
        f.loadList({{"CAT", "a pet"}, {"DOG", "another pet"}});
        f.startGameWith(1);
        // Ends the game on CAT, whose letters have no keys on the new board.
        f.game.setListLanguage(QStringLiteral("ru"));
        QCOMPARE(f.game.stage(), HangmanGame::Stage::NoGame);
        QCOMPARE(f.view.alphabet.size(), 33);
        // The new keys stay disabled until a game starts; playSecretWord below enables all 33.
        QCOMPARE(f.view.lettersEnabled(), 0);
        QVERIFY(f.game.playSecretWord({QStringLiteral("ёжик"), QStringLiteral("Ёжик в тумане")}));
        QCOMPARE(f.view.lettersEnabled(), 33);
        // guessLetter takes a position in the current alphabet. The fixture's guess() counts from
        // A and would give wrong positions here, so the index is looked up.
        f.game.guessLetter(int(f.view.alphabet.indexOf(QStringLiteral("Ж"))));
        QCOMPARE(f.view.board(), QStringLiteral("_Ж__......."));
        QCOMPARE(f.game.hintText(), QStringLiteral("____ в тумане"));
        f.game.setListLanguage(QString());
        QCOMPARE(f.view.alphabet.join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }

    // The longest word a list in a language holds, on twenty tiles, played to the end.
    void twentyLetterWordPlayed()
    {
        GameFixture f;
        f.loadList({{"CAT", "a pet"}, {"DOG", "another pet"}});
        f.game.setListLanguage(QStringLiteral("de"));
        // Twenty letters fill the view's whole tile array, so the boards below have no trailing
        // dots.
        const QString word = QStringLiteral("Schmetterlingsflügel");
        QVERIFY(f.game.playSecretWord({word, QStringLiteral("Ein Schmetterlingsflügel ist bunt.")}));
        QCOMPARE(f.view.tilesLaidOut, 20);
        QCOMPARE(f.game.wordLength(), 20);
        QCOMPARE(f.view.board(), QStringLiteral("____________________"));
        QCOMPARE(f.game.hintText(), QStringLiteral("Ein ____________________ ist bunt."));
        const Alphabet &alphabet = f.game.alphabet();
        // U finds the ü, the seventeenth letter, because "de" folds umlauts without the
        // plain-letter setting.
        f.game.guessLetter(int(alphabet.letters().indexOf(QStringLiteral("U"))));
        QCOMPARE(f.view.board(), QStringLiteral("________________Ü___"));
        // Twelve more keys cover the other nineteen tiles. F comes last and occurs once, so the
        // game stays open until the final guess.
        for (const QString letter : {"S", "C", "H", "M", "E", "T", "R", "L", "I", "N", "G", "F"})
            f.game.guessLetter(int(alphabet.letters().indexOf(letter)));
        QCOMPARE(f.view.board(), QStringLiteral("SCHMETTERLINGSFLÜGEL"));
        // The clock has not been advanced, so the game is still in the pause after the deciding
        // guess, though its result is already filled in.
        QCOMPARE(f.game.stage(), HangmanGame::Stage::Waiting);
        QCOMPARE(f.view.results.back().won, true);

        // The added n makes 21 characters, one past the limit, so this and the game above test
        // both sides of it.
        QCOMPARE(SecretWord::problemWith(word + QStringLiteral("n"), QString(), QStringLiteral("de")),
                 QStringLiteral("A word has at most 20 characters."));
    }
};

// The view is a plain recorder and no widget is created, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(AlphabetTest)
#include "tst_alphabet.moc"
