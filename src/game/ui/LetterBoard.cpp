#include "game/ui/LetterBoard.h"

#include "game/Alphabet.h"
#include "game/HangmanGame.h"
#include "presentation/forms/BoardLayout.h"
#include "presentation/forms/BuiltForm.h"
#include "presentation/forms/ControlFactory.h"
#include "presentation/forms/FormScaler.h"
#include "presentation/widgets/AlphabetKeys.h"
#include "presentation/widgets/ClickableLabel.h"
#include "presentation/widgets/SpokenControls.h"

#include <QCoreApplication>
#include <algorithm>
#include <QLabel>

namespace {
const QString KeyName = QStringLiteral("Label1");
const QString TileName = QStringLiteral("Letter");
const QString HintName = QStringLiteral("HintButton");
} // namespace

LetterBoard::LetterBoard(BuiltForm &form, FormScaler &scaler, QObject *parent)
    : QObject(parent), m_form(form), m_scaler(scaler)
{
    for (int i = 0; i < Alphabet().size(); ++i) {
        ClickableLabel *key = m_form.control<ClickableLabel>(KeyName, i);
        connect(key, &ClickableLabel::clicked, this, [this, i] { emit letterClicked(i); });
        m_tableKeys.push_back(key);
    }
    for (int i = 0;; ++i) {
        const QString name = QStringLiteral("%1_%2").arg(TileName).arg(i);
        if (std::none_of(form.definition().controls.begin(), form.definition().controls.end(),
                         [&](const ControlDefinition &c) { return c.objectName() == name; }))
            break;
        m_tiles.push_back(m_form.control<QLabel>(TileName, i));
        ++m_tableTiles;
    }
    // The tiles past the table's are laid out only while a long word is on the board: a classic
    // board's resize never spends time on them.
    const std::vector<ControlDefinition> longest = BoardLayout::tilesOf(HangmanGame::MaxTiles);
    for (int i = m_tableTiles; i < HangmanGame::MaxTiles; ++i) {
        QWidget *panel = m_form.widget(longest[size_t(i)].parent);
        auto *tile = static_cast<QLabel *>(createControl(longest[size_t(i)], panel));
        tile->hide();
        m_form.addControl(tile);
        m_tiles.push_back(tile);
    }
    Alphabet classic;
    showAlphabet(classic);
}

bool LetterBoard::enterWith(int key)
{
    return m_keys->enterWith(key);
}

void LetterBoard::showAlphabet(const Alphabet &alphabet)
{
    const int count = alphabet.size();
    for (ClickableLabel *extra : m_extraKeys) {
        m_scaler.unplace(extra);
        extra->hide();
        extra->deleteLater();
    }
    m_extraKeys.clear();
    m_letters.clear();
    QWidget *hint = m_form.widget(HintName);
    // The classic board is the table's as it stands.
    const BoardLayout::Alphabet layout = alphabet.isClassic() ? BoardLayout::Alphabet() : BoardLayout::alphabetOf(count);
    for (int i = 0; i < count; ++i) {
        ClickableLabel *key = i < int(m_tableKeys.size()) ? m_tableKeys[size_t(i)] : makeKey(i, layout.keys[size_t(i)]);
        if (alphabet.isClassic())
            m_scaler.unplace(key);
        else
            m_scaler.place(key, layout.keys[size_t(i)]);
        key->setText(alphabet.letter(i));
        nameKey(key, alphabet.letter(i));
        key->show();
        m_letters.push_back(key);
    }
    for (size_t i = size_t(count); i < m_tableKeys.size(); ++i)
        m_tableKeys[i]->hide();
    if (alphabet.isClassic())
        m_scaler.unplace(hint);
    else
        m_scaler.place(hint, layout.hintButton);
    watchKeys();
}

ClickableLabel *LetterBoard::makeKey(int index, const ControlDefinition &row)
{
    auto *key = static_cast<ClickableLabel *>(createControl(row, m_form.widget(row.parent)));
    m_form.addControl(key);
    // In the tab order after the key before it, as the table's keys are.
    QWidget::setTabOrder(m_letters.back(), key);
    connect(key, &ClickableLabel::clicked, this, [this, index] { emit letterClicked(index); });
    m_extraKeys.push_back(key);
    return key;
}

// "Letter Ж" in the interface's language, the letter named by the reader's own voice (espeak-ng's
// English: "zhe", "L stroke"). The key carries no language: Orca 43 reads a button's name without
// asking for one, and picks no voice by the language of any text it reads.
void LetterBoard::nameKey(ClickableLabel *key, const QString &letter)
{
    setSpokenName(key, QCoreApplication::translate("HangmanWindow", "Letter %1").arg(letter));
}

void LetterBoard::watchKeys()
{
    delete m_keys;
    m_keys = new AlphabetKeys(QList<QWidget *>(m_letters.begin(), m_letters.end()), this);
}

void LetterBoard::layOutTiles(int count)
{
    if (count <= m_tableTiles) {
        for (QLabel *tile : m_tiles)
            m_scaler.unplace(tile);
        return;
    }
    const std::vector<ControlDefinition> places = BoardLayout::tilesOf(count);
    for (int i = 0; i < count; ++i)
        m_scaler.place(m_tiles[size_t(i)], places[size_t(i)]);
}
