#pragma once

#include "editors/Worksheet.h"

#include <optional>
#include <vector>

// Where a sheet's entries and its answer key go, all heights in one unit (the painter's pixels).
// The entries are shared evenly among the pages they need, so that no page ends the sheet with a few
// stragglers; the key follows the words on their last page when it fits there whole, and begins a page
// of its own only after a page that has no room for it.
class SheetPlan
{
public:
    struct Key
    {
        int columns = 3;
        int heading = 0; // above its first row, on the words' page (with the line to cut along)
        int row = 1;
        int rowsOnOwnPage = 1; // on a page of the key alone
    };
    struct KeyCell
    {
        int page = 0; // of the sheet, from 0
        int column = 0;
        int row = 0;
    };

    // pageHeight: the room for entries on a page; no key for a vocabulary sheet.
    SheetPlan(const std::vector<int> &heights, int pageHeight, const std::optional<Key> &key);

    // Each entry's page, its top on the page (Place::line) and its height as placed.
    const std::vector<PageFlow::Place> &entries() const { return m_entries; }
    int bodyPages() const { return m_bodyPages; }
    int pageCount() const;

    bool hasKey() const { return m_key.has_value(); }
    // The key's heading is on the words' last page, at keyTop(); else the key's pages follow the words'.
    bool keySharesPage() const { return m_sharedRows > 0; }
    int keyTop() const { return m_keyTop; }
    KeyCell keyCell(int index) const;

    // The pages shared evenly: as many pages as one after the other needs, none of them given more
    // than its share of the entries still to place. Heights are in the units of pageHeight.
    static std::vector<PageFlow::Place> balanced(const std::vector<int> &heights, int pageHeight);

private:
    std::vector<PageFlow::Place> m_entries;
    std::optional<Key> m_key;
    int m_entryCount = 0;
    int m_bodyPages = 0;
    int m_keyTop = 0;
    int m_sharedRows = 0; // rows of the key below the words; 0 when it begins a page of its own
};
