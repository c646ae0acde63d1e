#include "editors/SheetPlan.h"

#include <algorithm>

std::vector<PageFlow::Place> SheetPlan::balanced(const std::vector<int> &heights, int pageHeight)
{
    PageFlow plain(pageHeight);
    std::vector<PageFlow::Place> places;
    places.reserve(heights.size());
    for (int h : heights)
        places.push_back(plain.place(h));
    const int pages = plain.pageCount();
    if (pages <= 1)
        return places;

    // Again, each page taking at most its share of what is left; should tall entries make that need a
    // page more, the plain flow stands.
    const size_t count = heights.size();
    const auto shareOf = [&](size_t placed, int page) {
        return (count - placed + size_t(pages - page) - 1) / size_t(pages - page);
    };
    std::vector<PageFlow::Place> even;
    even.reserve(count);
    PageFlow flow(pageHeight);
    int page = 0;
    size_t onPage = 0;
    size_t share = shareOf(0, 0);
    for (size_t i = 0; i < count; ++i) {
        if (onPage == share) {
            flow.breakPage();
            if (++page >= pages)
                return places;
            onPage = 0;
            share = shareOf(i, page);
        }
        const PageFlow::Place at = flow.place(heights[i]);
        if (at.page != page) { // full before its share: the pages after share the rest
            page = at.page;
            if (page >= pages)
                return places;
            onPage = 0;
            share = shareOf(i, page);
        }
        even.push_back(at);
        ++onPage;
    }
    return even;
}

SheetPlan::SheetPlan(const std::vector<int> &heights, int pageHeight, const std::optional<Key> &key)
    : m_entries(balanced(heights, std::max(1, pageHeight))), m_key(key), m_entryCount(int(heights.size()))
{
    m_bodyPages = m_entries.empty() ? 1 : m_entries.back().page + 1;
    if (!m_key || m_entryCount == 0)
        return;
    m_key->columns = std::max(1, m_key->columns);
    m_key->row = std::max(1, m_key->row);
    m_key->rowsOnOwnPage = std::max(1, m_key->rowsOnOwnPage);
    int used = 0;
    for (const PageFlow::Place &p : m_entries)
        if (p.page == m_bodyPages - 1)
            used = p.line + p.lines;
    const int rows = (m_entryCount + m_key->columns - 1) / m_key->columns;
    if (used + m_key->heading + rows * m_key->row <= pageHeight) {
        m_keyTop = used;
        m_sharedRows = rows;
    }
}

int SheetPlan::pageCount() const
{
    if (!m_key || m_entryCount == 0 || keySharesPage())
        return m_bodyPages;
    return m_bodyPages + KeyGrid{m_key->rowsOnOwnPage, m_key->columns}.pageCount(m_entryCount);
}

SheetPlan::KeyCell SheetPlan::keyCell(int index) const
{
    if (keySharesPage())
        return KeyCell{m_bodyPages - 1, index / m_sharedRows, index % m_sharedRows};
    // Down the first column of a page, then the next; a page full, then the next, whose columns are
    // shortened to what it holds.
    const int perPage = m_key->rowsOnOwnPage * m_key->columns;
    const int page = index / perPage;
    const int onPage = std::min(perPage, m_entryCount - page * perPage);
    const KeyGrid grid{(onPage + m_key->columns - 1) / m_key->columns, m_key->columns};
    const KeyGrid::Cell cell = grid.cellOf(index - page * perPage);
    return KeyCell{m_bodyPages + page, cell.column, cell.row};
}
