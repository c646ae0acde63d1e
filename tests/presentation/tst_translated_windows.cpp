// Every window in every language of the interface: each caption fits its control (the windows have fixed
// sizes), and every text a window shows is one the catalogues translate.
#include "BuiltWindow.h"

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
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QStringList Languages = {"de", "fr", "es", "it", "nl", "pt_BR", "sv", "lt", "lv", "ru", "uk", "tr", "da", "fi", "nb", "ca"};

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
            QStringList parts = xml.readElementText(QXmlStreamReader::IncludeChildElements).split(QRegularExpression(QStringLiteral("%\\d")));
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
        install(language);
        Windows windows;
        const QString shots = qEnvironmentVariable("HANGMAN_SCREENSHOTS");
        QStringList problems;
        for (QWidget *window : windows.fixed()) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const QString why = overflow(w);
                if (!why.isEmpty())
                    problems << window->objectName() + "." + w->objectName() + " \"" + shownText(w) + "\": " + why;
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
