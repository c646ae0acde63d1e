#pragma once

#include <QLabel>

class QPainter;

// A label that takes clicks, like a button, and shows clearly when it is disabled.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    // How a used letter shows when right and wrong are told apart: by colour, and by a mark that
    // needs no colour (a tick for a letter in the word, a stroke through one that is not).
    enum class Verdict { None, Right, Wrong };

    explicit ClickableLabel(QWidget *parent = nullptr);

    void setVerdict(Verdict verdict);
    Verdict verdict() const { return m_verdict; }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override; // Space or Enter presses it
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintVerdict(QPainter &painter);

    bool m_pressed = false;
    Verdict m_verdict = Verdict::None;
};
