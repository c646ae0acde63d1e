#pragma once

#include <QObject>
#include <vector>

class Alphabet;
class AlphabetKeys;
class BuiltForm;
class ClickableLabel;
struct ControlDefinition;
class FormScaler;
class QLabel;
class QWidget;

// The main window's alphabet keys and word tiles: the table's own on a classic board, and for a
// language's alphabet or a long word as many as it needs, laid out on the same panels and magnified
// with the rest of the board.
class LetterBoard : public QObject
{
    Q_OBJECT
public:
    LetterBoard(BuiltForm &form, FormScaler &scaler, QObject *parent);

    const std::vector<ClickableLabel *> &letters() const { return m_letters; }
    const std::vector<QLabel *> &tiles() const { return m_tiles; } // every tile a word can have

    // One key for each of the alphabet's letters, each named for a screen reader.
    void showAlphabet(const Alphabet &alphabet);
    void layOutTiles(int count);

    // The arrow keys into the alphabet (see AlphabetKeys).
    bool enterWith(int key);

signals:
    void letterClicked(int index);

private:
    ClickableLabel *makeKey(int index, const ControlDefinition &row);
    void nameKey(ClickableLabel *key, const QString &letter);
    void watchKeys();

    BuiltForm &m_form;
    FormScaler &m_scaler;
    std::vector<ClickableLabel *> m_tableKeys; // the classic board's 26
    std::vector<ClickableLabel *> m_extraKeys; // made for a longer alphabet
    std::vector<ClickableLabel *> m_letters;   // the alphabet's, in its order
    std::vector<QLabel *> m_tiles;
    int m_tableTiles = 0;
    AlphabetKeys *m_keys = nullptr;
};
