/*
 * Joins an edit field and a list into one control whose keyboard focus stays in the edit field. Up
 * and Down are caught there by the event filter and turned into row changes in the list. The list
 * reports the selected row, and onItemSelected() copies its text to the field and passes the
 * signal on. Text set directly in the field leaves the list's selection alone.
 */
#include "presentation/widgets/SimpleComboBox.h"

#include "presentation/widgets/SortedListBox.h"
#include "presentation/widgets/StorableTextValidator.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

SimpleComboBox::SimpleComboBox(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_list(new SortedListBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);

    // One control for the keyboard: the edit field takes the focus, also when the list is clicked.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_edit);
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    m_edit->setValidator(new StorableTextValidator(m_edit));

    connect(m_list, &SortedListBox::itemSelected, this, &SimpleComboBox::onItemSelected);
}

void SimpleComboBox::setModel(QAbstractItemModel *model)
{
    m_list->setModel(model);
}

QAbstractItemModel *SimpleComboBox::model() const
{
    return m_list->model();
}

int SimpleComboBox::currentRow() const
{
    return m_list->currentRow();
}

void SimpleComboBox::setCurrentRow(int row)
{
    // A row outside the list clears the selection without a signal, so the edit field keeps its
    // text.
    m_list->setCurrentRow(row);
}

QString SimpleComboBox::text() const
{
    return m_edit->text();
}

void SimpleComboBox::setText(const QString &text)
{
    m_edit->setText(text);
}

// The arrow keys in the edit field walk the list; with Shift, in a list that takes several, they add
// the next row to the selection.
bool SimpleComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress && model()) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int rows = model()->rowCount();
            if (rows > 0) {
                // With nothing selected either key starts at row 0. Otherwise the step stops at
                // the ends: in 10 rows, Down on row 9 stays on 9.
                const int row = qBound(0, currentRow() < 0 ? 0 : currentRow() + (key == Qt::Key_Down ? 1 : -1), rows - 1);
                if (keyEvent->modifiers() & Qt::ShiftModifier)
                    m_list->extendSelection(row);
                else
                    setCurrentRow(row);
            }
            // Taken even when the list is empty, so the arrows never reach the edit field while
            // there is a model.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleComboBox::onItemSelected(int row)
{
    // The field is filled before the signal, so receivers that read text() get the new row's text.
    m_edit->setText(m_list->rowText(row));
    emit itemSelected(row);
}
