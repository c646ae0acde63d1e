#include "presentation/widgets/SortedListBox.h"

#include <QItemSelectionModel>
#include <algorithm>

SortedListBox::SortedListBox(QWidget *parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void SortedListBox::setModel(QAbstractItemModel *model)
{
    disconnect(m_selectionConnection);
    QListView::setModel(model);
    if (selectionModel())
        m_selectionConnection = connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                                        &SortedListBox::onSelectionChanged);
}

// A list view lays out every row again when a range of them changes, whatever changed: what a model
// keeps beside its rows in roles of its own (a record's number) is not drawn, so it leaves the rows as
// they are.
void SortedListBox::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (roles.isEmpty() || std::any_of(roles.begin(), roles.end(), [](int role) { return role < Qt::UserRole; }))
        QListView::dataChanged(topLeft, bottomRight, roles);
}

void SortedListBox::allowSeveral()
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

int SortedListBox::currentRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid() && selectionModel()->isSelected(current))
        return current.row();
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> SortedListBox::selectedRows() const
{
    QList<int> rows;
    if (selectionModel())
        for (const QModelIndex &index : selectionModel()->selectedRows())
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SortedListBox::setCurrentRow(int row)
{
    if (!model() || !selectionModel())
        return;
    m_selectingByProgram = true;
    if (row < 0 || row >= model()->rowCount()) {
        selectionModel()->clearSelection();
        m_selectingByProgram = false;
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_selectingByProgram = false;
    scrollTo(index);
    emit itemSelected(row);
}

void SortedListBox::extendSelection(int row)
{
    if (selectionMode() != QAbstractItemView::ExtendedSelection || !model() || row < 0 || row >= model()->rowCount())
        return setCurrentRow(row);
    const QModelIndex index = model()->index(row, 0);
    m_selectingByProgram = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
    m_selectingByProgram = false;
    scrollTo(index);
    emit itemSelected(row);
}

// Qt 6.4's list view reports every new current row as a focus event, even in a hidden window: a list
// filled behind the player's back would make the screen reader jump to it. Past the list view, the
// item view does the rest without a word.
void SortedListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus() && isVisible())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void SortedListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (isVisible())
        QListView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

QString SortedListBox::rowText(int row) const
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return QString();
    return model()->index(row, 0).data(Qt::DisplayRole).toString();
}

void SortedListBox::onSelectionChanged()
{
    if (m_selectingByProgram)
        return;
    const int row = currentRow();
    if (row >= 0)
        emit itemSelected(row);
}
