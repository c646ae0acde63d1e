/*
 * Edits plain text whose line breaks are a single LF inside the editor and CR LF outside it.
 * text() and setText() convert between the two, and lengths are counted in the outside form.
 * Typing and pasting ask room() what still fits, and text the validator does not accept is turned
 * away before it reaches the editor.
 */
#include "presentation/widgets/MultiLineTextBox.h"

#include "presentation/widgets/StorableTextValidator.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <climits>

namespace {

const QString StoredBreak = QStringLiteral("\r\n");

// The longest start of plain that fits in room stored characters.
QString cutToRoom(const QString &plain, int room)
{
    // With room 4, "ab\ncd" counts 1, 2, 4, then 5, so "ab\n" is kept. A break is never split, and
    // a negative room gives an empty string.
    int used = 0;
    int i = 0;
    for (; i < plain.size(); ++i) {
        used += plain[i] == QLatin1Char('\n') ? 2 : 1;
        if (used > room)
            break;
    }
    return plain.left(i);
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent)
    : QPlainTextEdit(parent), m_storable(new StorableTextValidator(this))
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A screen reader reads a focused box by its line at the caret: the description holds the whole
    // text. Kept as it was while the box has the focus, where each change would be read out again.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!hasFocus())
            setAccessibleDescription(toPlainText());
    });
}

void MultiLineTextBox::focusOutEvent(QFocusEvent *event)
{
    // Catches up with the edits made while the box had the focus, which the textChanged handler
    // passed over.
    setAccessibleDescription(toPlainText());
    QPlainTextEdit::focusOutEvent(event);
}

QString MultiLineTextBox::text() const
{
    QString plain = toPlainText();
    plain.replace(QLatin1Char('\n'), StoredBreak);
    return plain;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString plain = text;
    plain.replace(StoredBreak, QStringLiteral("\n"));
    setPlainText(m_maxLength > 0 ? cutToRoom(plain, m_maxLength) : plain);
}

int MultiLineTextBox::storedLength(const QString &plain)
{
    return plain.size() + int(plain.count(QLatin1Char('\n')));
}

int MultiLineTextBox::room() const
{
    if (m_maxLength <= 0)
        return INT_MAX;
    // The selection will be replaced, so its length is given back. QTextCursor marks breaks in it
    // with a paragraph separator, which must become LF to count as two. With a limit of 10,
    // "ab\ncd" takes 6; selecting its break leaves room for 6.
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return m_maxLength - storedLength(toPlainText()) + storedLength(selected);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool typed = lineBreak || (!event->text().isEmpty() && event->text().at(0).isPrint());
    const bool refused = !event->text().isEmpty() && !m_storable->accepts(event->text());
    // Keys that print nothing, such as the arrows, skip the length test and still work in a full
    // box.
    if (refused || (typed && room() < (lineBreak ? 2 : int(event->text().size())))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QString plain = source->text();
    plain.replace(StoredBreak, QStringLiteral("\n"));
    // Unacceptable text is refused whole, while text that is only too long is cut to fit.
    if (m_storable->accepts(plain))
        textCursor().insertText(cutToRoom(plain, room()));
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_storable->accepts(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
