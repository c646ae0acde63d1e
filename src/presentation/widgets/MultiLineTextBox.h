#pragma once

#include <QPlainTextEdit>

class StorableTextValidator;

// A text box of several lines with a maximum length, as a single-line box has. Line breaks are
// CR LF in text() and count as two characters, as the stored definitions hold them. Like every text
// box it refuses what a list file cannot store.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text); // cut to the maximum length

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int characters) { m_maxLength = characters; } // 0: no limit

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    int room() const; // characters that may still be typed over the selection
    static int storedLength(const QString &plain);

    int m_maxLength = 0;
    StorableTextValidator *m_storable;
};
