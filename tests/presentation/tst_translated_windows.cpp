// Every window in every language of the interface: each caption fits its control (the windows have fixed
// sizes), and every text a window shows is one the catalogues translate.
#include "BuiltWindow.h"

#include "editors/paper/WorksheetPainter.h"
#include "presentation/widgets/ScreenReaderVoice.h"
#include "support/WindowFixture.h"

#include "editors/ui/WelcomeWindow.h"
#include "editors/ui/WorksheetWindow.h"
#include "game/Match.h"
#include "game/ScoreBook.h"
#include "game/ui/ScoresWindow.h"
#include "platform/LanguageFile.h"
#include "presentation/ui/AboutWindow.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/ListState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QStringList Languages = {"de", "fr", "es", "it", "nl", "pt_BR", "sv", "pl", "cs", "sk", "hu", "ro", "sl", "hr", "bg", "el",
                               "lt", "lv", "ru", "uk", "tr", "da", "fi", "nb", "ca"};

// The texts a window shows that are no words of the interface: the maker's address and the product's name.
const QStringList NotTranslated = {"Wendle Hangman", "Larkspur", "4 Mill Lane", "Ashby Vale", "www.larkspur.example"};

// The windows of the program with texts, each built afresh in the language installed.
struct Windows
{
    ScriptedPlatform scripted;
    FileSystem fileSystem;
    ErrorReporter errors{scripted};
    ListState lists{fileSystem};
    QTemporaryDir folder;
    ScoreBook scores{folder.path(), fileSystem};
    Match match;
    std::vector<std::unique_ptr<BuiltWindow>> forms;
    std::vector<std::unique_ptr<QWidget>> windows;

    Windows()
    {
        for (const char *name : {"Hangman", "Welcome", "CreateNewList", "DatabaseEditor", "CustomWordListEditor",
                                    "AddToDatabase", "Congrats", "Sorry", "AboutForm"})
            forms.push_back(std::make_unique<BuiltWindow>(formNamed(QLatin1String(name))));
        windows.push_back(std::make_unique<WelcomeWindow>(lists, scripted.platform(), folder.path()));
        windows.push_back(std::make_unique<AboutWindow>());
        match.setTeams({Match::defaultName(0), Match::defaultName(1)});
        windows.push_back(std::make_unique<ScoresWindow>(scores, match, scripted.platform()));
        windows.push_back(std::make_unique<WorksheetWindow>(lists, scripted.platform()));
    }

    // The fixed-size windows, whose controls keep the table's sizes.
    std::vector<QWidget *> fixed() const
    {
        std::vector<QWidget *> all;
        for (const auto &f : forms)
            all.push_back(f->window.get());
        all.push_back(windows[0].get());
        all.push_back(windows[1].get());
        return all;
    }
    std::vector<QWidget *> all() const
    {
        std::vector<QWidget *> list = fixed();
        for (size_t i = 2; i < windows.size(); ++i)
            list.push_back(windows[i].get());
        return list;
    }
};

QString shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->title();
    return QString();
}

// Every text shown in a window: its title, its controls' captions and its menus.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        texts << shownText(w);
        if (auto *menu = qobject_cast<QMenu *>(w))
            for (QAction *action : menu->actions())
                texts << action->text();
    }
    texts.removeAll(QString());
    return texts;
}

// A language that changes every letter of every text it translates, Qt's own included, into its
// full-width form: a text still in plain letters was never translated. Place-holders stay as they are.
class FullWidthTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        QString text = QString::fromUtf8(source);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (c == u'%' && i + 1 < text.size()) {
                ++i;
                continue;
            }
            if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
                text[i] = QChar(char16_t(c - u'A' + 0xFF21));
        }
        return text;
    }
};

// The plain words left in a text once what is no word of the interface is taken out of it.
QStringList plainWordsIn(QString text, const QStringList &notInterface)
{
    for (const QString &data : notInterface + NotTranslated)
        text.remove(data, Qt::CaseInsensitive);
    QStringList words;
    QRegularExpressionMatchIterator plain = QRegularExpression(QStringLiteral("[A-Za-z]{2,}")).globalMatch(text);
    while (plain.hasNext())
        words << plain.next().captured();
    return words;
}

// What is drawn on paper, text by text; told when the painting begins, while the windows are up.
class TextRecorder : public QPaintEngine
{
public:
    explicit TextRecorder(std::function<void()> begun) : QPaintEngine(AllFeatures), m_begun(std::move(begun)) {}
    QStringList texts;
    bool begin(QPaintDevice *) override
    {
        m_begun();
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
    Type type() const override { return User; }

private:
    std::function<void()> m_begun;
};

class RecordingPrinter : public QPrinter
{
public:
    explicit RecordingPrinter(std::function<void()> begun) : m_recorder(std::move(begun)) { setOutputFormat(QPrinter::PdfFormat); }
    QPaintEngine *paintEngine() const override { return &m_recorder; }
    QStringList texts() const { return m_recorder.texts; }

private:
    mutable TextRecorder m_recorder;
};

// Every text the program's widgets show or hand a screen reader.
QStringList widgetTexts()
{
    QStringList texts;
    for (QWidget *w : QApplication::allWidgets()) {
        texts << w->windowTitle() << shownText(w) << w->accessibleName() << w->accessibleDescription();
        if (auto *box = qobject_cast<QLineEdit *>(w))
            texts << box->placeholderText();
    }
    texts.removeAll(QString());
    return texts;
}

// The sources of a catalogue, a "%1" standing for any text.
std::vector<QRegularExpression> catalogueSources(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    std::vector<QRegularExpression> sources;
    QXmlStreamReader xml(&file);
    // A catalogue writes a carriage return as <byte value="xd"/> inside the text.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source")) {
            QStringList parts = xml.readElementText(QXmlStreamReader::IncludeChildElements).split(QRegularExpression(QStringLiteral("%[\\dn]")));
            for (QString &part : parts)
                part = QRegularExpression::escape(part);
            sources.emplace_back(QRegularExpression::anchoredPattern(parts.join(QLatin1String(".*"))));
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return sources;
}

bool marked(const QString &text, const std::vector<QRegularExpression> &sources)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    if (!plain.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) || NotTranslated.contains(plain))
        return true;
    for (const QRegularExpression &source : sources) {
        if (source.match(text).hasMatch() || source.match(plain).hasMatch())
            return true;
    }
    return false;
}

// The letter after the "&" of a caption, lower case; none when the caption has none ("&&" is a plain "&").
QChar mnemonic(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// Each menu's items (and the menu bar's menus) by object name, with their mnemonics.
QMap<QString, QMap<QString, QChar>> menuMnemonics(QWidget *window)
{
    QMap<QString, QMap<QString, QChar>> menus;
    const auto add = [&](const QString &owner, QWidget *w) {
        for (QAction *action : w->actions())
            if (!action->isSeparator())
                menus[owner][action->objectName()] = mnemonic(action->text());
    };
    if (auto *bar = window->findChild<QMenuBar *>())
        add(QStringLiteral("MenuBar"), bar);
    // The menu bar's own overflow menu has no name and no items of the form.
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (!menu->objectName().isEmpty())
            add(menu->objectName(), menu);
    return menus;
}

// Why the control's caption does not fit it; empty when it fits.
QString overflow(QWidget *w)
{
    const QString text = shownText(w);
    if (text.trimmed().isEmpty())
        return QString();
    const QFontMetrics metrics(w->font());
    QString plain = text;
    plain.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap()) {
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, plain);
            if (wrapped.width() > w->width() || wrapped.height() > w->height())
                return QStringLiteral("needs %1x%2 of %3x%4").arg(wrapped.width()).arg(wrapped.height()).arg(w->width()).arg(w->height());
            // A word cut in two shows as a word wider than the label.
            for (const QString &word : plain.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > w->width())
                    return QStringLiteral("the word \"%1\" is wider than the label").arg(word);
            return QString();
        }
        const int width = metrics.tightBoundingRect(plain).width();
        return width <= w->width() ? QString() : QStringLiteral("needs %1 of %2 pixels").arg(width).arg(w->width());
    }
    if (qobject_cast<QPushButton *>(w)) {
        const int width = metrics.horizontalAdvance(plain) + 8;
        return width <= w->width() ? QString() : QStringLiteral("needs %1 of %2 pixels").arg(width).arg(w->width());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) { // option buttons, check boxes
        const int width = button->sizeHint().width();
        return width <= w->width() ? QString() : QStringLiteral("needs %1 of %2 pixels").arg(width).arg(w->width());
    }
    return QString();
}

// A caption that ends in a colon in English and not in its translation: the colon was dropped to fit.
// A caption ends as "WORD:" does in French too ("MOT\u00A0:").
bool keepsItsColon(const QString &english, const QString &translated)
{
    return !english.endsWith(QLatin1Char(':')) || translated.endsWith(QLatin1Char(':'));
}

// Why the value beside a caption ("WORD:" and the word) has no room after the caption's text; empty
// when a space's width is left between them. The value is the control that begins to the caption's right
// on its row.
QString crowded(QLabel *caption)
{
    if (!caption->text().endsWith(QLatin1Char(':')) || caption->wordWrap())
        return QString();
    const QFontMetrics metrics(caption->font());
    const int end = caption->x() + metrics.horizontalAdvance(caption->text());
    for (QWidget *value : caption->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool sameRow = value->y() < caption->geometry().bottom() && caption->y() < value->geometry().bottom();
        if (value == caption || !sameRow || value->x() <= caption->x())
            continue;
        if (end + metrics.horizontalAdvance(QLatin1Char(' ')) > value->x())
            return QStringLiteral("runs into %1: its text ends at %2, %1 begins at %3")
                .arg(value->objectName()).arg(end).arg(value->x());
    }
    return QString();
}

} // namespace

class TranslatedWindowsTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTranslator> m_translator;

    void install(const QString &language)
    {
        m_translator.reset();
        if (language.isEmpty())
            return;
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(QStringLiteral(":/translations/") + languageFileName(QStringLiteral("hangman.qm"), language)));
        QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    }

private slots:
    void cleanup() { m_translator.reset(); }

    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString &language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void captionsFitTheirControls()
    {
        QFETCH(QString, language);
        QMap<QString, QString> english;
        {
            Windows windows;
            for (QWidget *window : windows.fixed())
                for (QWidget *w : window->findChildren<QWidget *>())
                    english[window->objectName() + "." + w->objectName()] = shownText(w);
        }
        install(language);
        Windows windows;
        const QString shots = qEnvironmentVariable("HANGMAN_SCREENSHOTS");
        QStringList problems;
        for (QWidget *window : windows.fixed()) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const QString where = window->objectName() + "." + w->objectName() + " \"" + shownText(w) + "\": ";
                const QString why = overflow(w);
                if (!why.isEmpty())
                    problems << where + why;
                if (!keepsItsColon(english.value(window->objectName() + "." + w->objectName()), shownText(w)))
                    problems << where + "the colon of the English caption is missing";
                if (auto *caption = qobject_cast<QLabel *>(w); caption && !crowded(caption).isEmpty())
                    problems << where + crowded(caption);
            }
        }
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            for (QWidget *window : windows.all()) {
                window->show();
                window->grab().save(shots + "/" + (language.isEmpty() ? QStringLiteral("en") : language) + "-"
                                    + window->objectName() + ".png");
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A text a window shows that is no source of the catalogue would stay English in every language.
    void everyTextShownIsTranslated()
    {
        const auto sources = catalogueSources(QStringLiteral(HANGMAN_SOURCE_DIR "/translations/hangman-de.ts"));
        Windows windows;
        QStringList unmarked;
        for (QWidget *window : windows.all())
            for (const QString &text : textsOf(window))
                if (!marked(text, sources))
                    unmarked << window->objectName() + ": \"" + text + "\"";
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    }

    // What the game says to a screen reader, and what its windows show meanwhile, down to the lost game's
    // window and the worksheet's progress: every text comes from a catalogue.
    void everyTextSpokenIsTranslated()
    {
        FullWidthTranslator fullWidth;
        QCoreApplication::installTranslator(&fullWidth);
        WindowFixture f;
        const WindowFixture::Words words{{"cat", "a small pet"}, {"dog", "a loyal pet"}};
        QVERIFY(f.startWithList(words, 1));
        QStringList said;
        const auto listen = [&] { said << f.window().voice().lastSaid() << widgetTexts(); };
        listen();
        f.guess('T');
        listen();
        f.guess('X');
        f.action("GuessesLeftMenu")->trigger();
        listen();
        QTest::keyClick(f.window().windowHandle(), Qt::Key_F2);
        listen();
        f.action("HintsEnabledMenu")->trigger();
        listen();
        f.answerModal(QStringLiteral("Sorry"), QStringLiteral("OKButton"), [&](QWidget *) { listen(); });
        for (QChar c : QStringLiteral("BDEFGHIJK"))
            f.guess(c);
        QTRY_VERIFY(f.game().inProgress());
        listen();

        // The editor tells what it found and what it did; the worksheet, printed from it, has its
        // progress up while the pages are drawn.
        QVERIFY(f.showEditor());
        f.search(QStringLiteral("owl"));
        QTRY_VERIFY(!WindowFixture::noticeSaid(&f.editor()).isEmpty());
        listen();
        f.clickButton("AddButton");
        f.typeInto(f.definitionBox(), QStringLiteral("a night bird"));
        f.clickButton("OKButton");
        said << WindowFixture::noticeSaid(&f.editor());
        listen();
        RecordingPrinter printer(listen);
        f.scripted.printer = [&](const std::function<bool(QPagedPaintDevice &)> &paint) {
            return paint(printer) ? PrintService::Outcome::Printed : PrintService::Outcome::Cancelled;
        };
        f.answerModal("WorksheetWindow", "none", [&](QWidget *w) {
            listen();
            w->findChild<QPushButton *>("print")->click();
            w->findChild<QPushButton *>("close")->click();
        });
        f.program->databaseEditor().form().action("PrintWordListMenu")->trigger();
        QCoreApplication::removeTranslator(&fullWidth);

        const QStringList data{"cat", "dog", "owl", "a small pet", "a loyal pet", "a night bird", "LIST.DAT", "LIST",
                               f.dir.path(), QDir::toNativeSeparators(f.dir.path())};
        QStringList plain;
        for (const QString &text : said)
            if (!plainWordsIn(text, data).isEmpty())
                plain << text;
        plain.removeDuplicates();
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(QLatin1Char('\n'))));
    }

    // Both kinds of worksheet, every text on their pages: heads, clues, the answer key, the foot.
    void everyTextOnAWorksheetIsTranslated_data()
    {
        QTest::addColumn<bool>("puzzle");
        QTest::newRow("vocabulary") << false;
        QTest::newRow("puzzle") << true;
    }
    void everyTextOnAWorksheetIsTranslated()
    {
        QFETCH(bool, puzzle);
        FullWidthTranslator fullWidth;
        QCoreApplication::installTranslator(&fullWidth);
        Worksheet sheet;
        sheet.kind = puzzle ? Worksheet::Kind::Puzzle : Worksheet::Kind::Vocabulary;
        sheet.title = QStringLiteral("Pets");
        sheet.words = {{"cat", "a small pet", 1}, {"dog", "a loyal pet", 2}};
        sheet.number = 7;
        RecordingPrinter printer([] {});
        QVERIFY(paintWorksheet(printer, sheet, [](int, int) { return true; }));
        QCoreApplication::removeTranslator(&fullWidth);
        QVERIFY(!printer.texts().isEmpty());
        QStringList plain;
        for (const QString &text : printer.texts())
            plain << plainWordsIn(text, {"cat", "dog", "a small pet", "a loyal pet", "Pets"});
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(QLatin1Char(' '))));
    }

    // The keyboard's letters work in every language: an item with a mnemonic in English has one in each
    // language, and no two items of a menu (or of the menu bar) share one.
    void mnemonicsInEveryLanguage_data() { captionsFitTheirControls_data(); }
    void mnemonicsInEveryLanguage()
    {
        QFETCH(QString, language);
        QMap<QString, QMap<QString, QMap<QString, QChar>>> english;
        {
            Windows windows;
            for (QWidget *window : windows.all())
                english[window->objectName()] = menuMnemonics(window);
        }
        install(language);
        Windows windows;
        QStringList problems;
        for (QWidget *window : windows.all()) {
            const auto menus = menuMnemonics(window);
            for (auto menu = menus.begin(); menu != menus.end(); ++menu) {
                QMap<QChar, QString> taken;
                for (auto item = menu->begin(); item != menu->end(); ++item) {
                    const QString where = window->objectName() + "." + menu.key() + "." + item.key();
                    if (english[window->objectName()][menu.key()][item.key()].isNull() != item->isNull())
                        problems << where + ": a mnemonic in one language and not the other";
                    if (item->isNull())
                        continue;
                    if (taken.contains(*item))
                        problems << where + ": \"&" + *item + "\" is taken by " + taken[*item];
                    taken[*item] = item.key();
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The catalogue's texts are what the windows show in that language.
    void captionsAreTranslated()
    {
        install(QStringLiteral("fr"));
        BuiltWindow welcome(welcomeForm());
        QCOMPARE(welcome.window->windowTitle(), QStringLiteral("Bienvenue dans Wendle Hangman"));
        QCOMPARE(welcome.control<QAbstractButton>("Command1")->text(), QStringLiteral("OK"));
        BuiltWindow main(hangmanForm());
        QCOMPARE(main.form->menu(QStringLiteral("HelpMenu"))->title(), QStringLiteral("&Aide"));
        install(QString());
        BuiltWindow english(hangmanForm());
        QCOMPARE(english.form->menu(QStringLiteral("HelpMenu"))->title(), QStringLiteral("&Help"));
    }
};

QTEST_MAIN(TranslatedWindowsTest)
#include "tst_translated_windows.moc"
