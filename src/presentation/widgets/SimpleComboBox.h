#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLineEdit;
class SortedListBox;

// The "simple" combo box: an edit field above a list that is always open. Selecting a row, by the
// user or by the program, puts its text into the edit field and reports it by itemSelected.
class SimpleComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleComboBox(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;

    int currentRow() const; // -1 when nothing is selected
    void setCurrentRow(int row);

    QString text() const; // the edit field
    void setText(const QString &text);

    QLineEdit *lineEdit() const { return m_edit; }
    SortedListBox *listBox() const { return m_list; }

signals:
    void itemSelected(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onItemSelected(int row);

    QLineEdit *m_edit;
    SortedListBox *m_list;
};
