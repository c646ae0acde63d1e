#pragma once

#include <QObject>
#include <QString>
#include <array>

class QWidget;

// Speaks a sentence through the screen reader by moving the keyboard focus to a newly named object in
// the panel: the only change Orca reads aloud from Qt 6.4 (it drops name changes of objects it already
// knows, and Qt has no announcement event yet). Two invisible focus holders take turns, so every sentence
// is a move of the focus. Nothing is drawn; the panel shows a focus mark while a holder has the focus.
class ScreenReaderVoice : public QObject
{
    Q_OBJECT
public:
    explicit ScreenReaderVoice(QWidget *panel);

    void say(const QString &text);
    // The sentence that stands as the current one, put in place without a word: Orca reads it when
    // asked where the focus is, not before.
    void replaceLast(const QString &text);
    bool hasFocus() const;
    // The holder that spoke last, or the first: it takes the focus where the panel should.
    QWidget *focusHolder() const;
    QString lastSaid() const { return m_lastSaid; }

signals:
    // An arrow key on the panel: the player wants the alphabet.
    void arrowPressed(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_panel;
    QWidget *m_mark = nullptr;
    std::array<QWidget *, 2> m_holders{};
    int m_current = 0;
    QString m_lastSaid;
};
