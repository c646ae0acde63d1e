#pragma once

#include <QListView>

// A list box on a model that keeps its own order (sorting is the model's job). One row is selected
// at a time, unless several are allowed (Ctrl and Shift with a click add to the selection; the row
// last clicked is the current one, reported as the one selected); every selection, by the user or by the program, is reported by
// itemSelected. A screen
// reader hears of a new current row only while the list has the focus, and of a selection only while
// the list is shown.
class SortedListBox : public QListView
{
    Q_OBJECT
public:
    explicit SortedListBox(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    void allowSeveral();
    int currentRow() const; // -1 when nothing is selected
    QList<int> selectedRows() const; // in the list's order
    // A valid row is selected and reported even when it was selected already; -1 clears quietly.
    void setCurrentRow(int row);
    // Where several are allowed: the row joins the selection and becomes the current one, reported.
    void extendSelection(int row);
    QString rowText(int row) const;

signals:
    void itemSelected(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles = QList<int>()) override;

private:
    void onSelectionChanged();

    bool m_selectingByProgram = false;
    QMetaObject::Connection m_selectionConnection;
};
