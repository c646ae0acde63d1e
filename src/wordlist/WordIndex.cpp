/*
 * Keeps items sorted by their text, shows them to views and searches them. assign sorts the whole
 * list under a language; insert and the search then rely on that same order. Changes of rows are
 * wrapped in the model's begin and end calls, and each change of the items raises the revision.
 */
#include "wordlist/WordIndex.h"

#include "wordlist/WordOrder.h"

#include <algorithm>

namespace {
// (low + high) / 2 as a real number, rounded to the nearest integer with a half going to the even
// neighbour (0.5 to 0, 1.5 to 2, -0.5 to 0), in integers: a search probes it at every step.
int roundedMiddle(int low, int high)
{
    const int sum = low + high;
    if (sum % 2 == 0)
        return sum / 2;
    // The whole number just below the half, for negative sums too. 0 and 3 give 1, which is odd,
    // so 2; 0 and 5 give 2, which stays. An empty list's 0 and -1 give -1, so 0.
    const int below = (sum - 1) / 2;
    return below % 2 == 0 ? below : below + 1;
}
} // namespace

WordIndex::WordIndex(QObject *parent) : QAbstractListModel(parent) {}

int WordIndex::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant WordIndex::data(const QModelIndex &index, int role) const
{
    // An index kept from before a removal may name a row that is gone; it gets an empty value.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Item &item = at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return item.text;
    if (role == RecordNumberRole)
        return int(item.recordNumber);
    return {};
}

void WordIndex::clear()
{
    beginResetModel();
    m_items.clear();
    ++m_revision;
    endResetModel();
}

void WordIndex::assign(std::vector<Item> items, const QLocale &language)
{
    // Must come before the sort, since before() compares with m_order.
    if (language != m_order.language())
        m_order = WordOrder(language);
    // Stable, so equal words keep their file order.
    std::stable_sort(items.begin(), items.end(), [this](const Item &a, const Item &b) { return before(a, b); });
    beginResetModel();
    m_items = std::move(items);
    ++m_revision;
    endResetModel();
}

void WordIndex::renumber(const std::vector<qint16> &numbers)
{
    // numbers is indexed by the old record number, so it must reach the highest one in use:
    // numbers[5] == 3 turns record 5 into record 3.
    for (Item &item : m_items)
        item.recordNumber = numbers[size_t(item.recordNumber)];
    ++m_revision;
    if (!m_items.empty())
        emit dataChanged(index(0), index(count() - 1), {RecordNumberRole});
}

int WordIndex::insert(const QString &text, qint16 recordNumber)
{
    const Item item{text, recordNumber};
    // The place after any equal words, where the stable sort in assign would also put a later
    // record.
    const auto pos = std::upper_bound(m_items.begin(), m_items.end(), item,
                                      [this](const Item &a, const Item &b) { return before(a, b); });
    const int row = int(pos - m_items.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(pos, item);
    // Raised before the end call, whose signal may make listeners read the model.
    ++m_revision;
    endInsertRows();
    return row;
}

void WordIndex::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.erase(m_items.begin() + row);
    ++m_revision;
    endRemoveRows();
}

int WordIndex::FindWordInList(const QString &word) const
{
    const QString target = trimSpaces(word);
    int low = 0;
    int high = count() - 1;
    for (;;) {
        const int middle = roundedMiddle(low, high);
        if (high < low)
            return -1;
        QStringView item = at(middle).text;
        if (!item.isEmpty() && (item.front() == QLatin1Char(' ') || item.back() == QLatin1Char(' ')))
            item = trimSpaces(item); // only items this window added as typed have spaces at their ends
        // Case is ignored here, while the rows are sorted with compare. Where several rows match,
        // the order of the probes decides which is returned.
        const int order = m_order.compareIgnoringCase(target, item);
        if (order > 0)
            low = middle + 1;
        else if (order < 0)
            high = middle - 1;
        else
            return middle;
    }
}
