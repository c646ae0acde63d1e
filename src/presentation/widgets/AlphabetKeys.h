#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Arrow keys among the alphabet buttons: Left and Up go back, Right and Down go on, past the letters
// already used, round from Z to A.
class AlphabetKeys : public QObject
{
    Q_OBJECT
public:
    AlphabetKeys(const QList<QWidget *> &letters, QObject *parent);

    // Moves the focus into the alphabet, on from the letter that last had it; false when none is enabled.
    bool enterWith(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool moveFrom(int index, int step);

    QList<QWidget *> m_letters;
    int m_last = 0;
    int m_previous = 0; // the letter that had the focus before the last one
};
