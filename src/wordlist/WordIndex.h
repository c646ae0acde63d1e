#pragma once

#include "wordlist/WordOrder.h"

#include <QAbstractListModel>
#include <QString>
#include <vector>

// A sorted list of (display text, record number) that list views show directly, in the order of its
// list's language.
class WordIndex : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int RecordNumberRole = Qt::UserRole;

    struct Item
    {
        QString text;
        qint16 recordNumber = 0;
    };

    explicit WordIndex(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_items.size()); }
    const Item &at(int row) const { return m_items[size_t(row)]; }
    const std::vector<Item> &items() const { return m_items; }
    const WordOrder &order() const { return m_order; } // the one its rows are sorted by

    void clear();
    // Sorted once, in one reset: no item-by-item insertion. The language stays for later insertions
    // and searches, until the next assign.
    void assign(std::vector<Item> items, const QLocale &language);
    // The rows stay; the item of record n gets record number numbers[n] (which keeps the order).
    void renumber(const std::vector<qint16> &numbers);
    // Changes with every change of the items.
    quint64 revision() const { return m_revision; }
    // Returns the row the item went to, as a sorted list box reports its last added item.
    int insert(const QString &text, qint16 recordNumber);
    void removeAt(int row);

    // Binary search of the trimmed word, probing as the old list boxes did; -1 when absent.
    int FindWordInList(const QString &word) const;

private:
    bool before(const Item &a, const Item &b) const { return m_order.compare(a.text, b.text) < 0; }

    WordOrder m_order{classicListLanguage()};
    std::vector<Item> m_items;
    quint64 m_revision = 0;
};
