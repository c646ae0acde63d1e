#include "presentation/forms/BoardLayout.h"

#include "presentation/forms/FormDefinitions.h"

#include <algorithm>
#include <cmath>

namespace {

const ControlDefinition &row(const QString &objectName)
{
    const std::vector<ControlDefinition> &controls = hangmanForm().controls;
    return *std::find_if(controls.begin(), controls.end(),
                         [&](const ControlDefinition &c) { return c.objectName() == objectName; });
}

const ControlDefinition &key(int index)
{
    return row(QStringLiteral("Label1_%1").arg(index));
}

int twips(double value)
{
    return int(std::lround(value));
}

struct Grid
{
    int rows = 0;
    int columns = 0;
    double factor = 0; // the classic key's size and spacing times this
};

} // namespace

namespace BoardLayout {

Alphabet alphabetOf(int count)
{
    // The classic board: seven keys a row, four rows, the button where the last row leaves room.
    const TwipsRect first = key(0).geometry;
    const int pitchX = key(1).geometry.left - first.left;
    const int pitchY = key(7).geometry.top - first.top;
    const int width = key(6).geometry.left + first.width - first.left;
    const int height = key(21).geometry.top + first.height - first.top;
    const ControlDefinition &hint = row(QStringLiteral("HintButton"));
    // The button is in the client area, the keys on the panel.
    const TwipsRect panel = row(key(0).parent).geometry;
    const int hintMargin = (key(6).geometry.left + first.width) - (hint.geometry.left - panel.left + hint.geometry.width);
    if (count <= 0)
        return {{}, hint};

    // Every key in its row, no row left with neither a key nor the button.
    const auto holds = [&](int rows, int columns) {
        const int empty = rows * columns - count;
        return empty >= 0 && empty <= columns;
    };
    // The button where the last row's keys end, clear of the row above.
    const auto hintFits = [&](int rows, int columns, double factor) {
        const int empty = rows * columns - count;
        const double room = empty > 0 ? ((empty - 1) * pitchX + first.width) * factor : 0;
        return room >= hint.geometry.width + hintMargin
               && hint.geometry.height < (2 * pitchY - first.height) * factor;
    };
    std::vector<Grid> grids;  // the button fits
    std::vector<Grid> others; // so many keys that it cannot
    for (int rows = 1; rows <= 10; ++rows) {
        for (int columns = (count + rows - 1) / rows; columns <= count + 2; ++columns) {
            if (!holds(rows, columns))
                continue;
            const double factor = std::min({1.0, double(width) / ((columns - 1) * pitchX + first.width),
                                            double(height) / ((rows - 1) * pitchY + first.height)});
            if (hintFits(rows, columns, factor)) {
                grids.push_back({rows, columns, factor});
                break;
            }
            others.push_back({rows, columns, factor});
        }
    }
    if (grids.empty())
        grids = others;
    // The largest keys; of grids nearly as large, the one with the fewest empty places.
    const double largest = std::max_element(grids.begin(), grids.end(), [](const Grid &a, const Grid &b) {
                               return a.factor < b.factor;
                           })->factor;
    Grid grid;
    for (const Grid &g : grids) {
        if (g.factor >= largest * 0.95 && (grid.rows == 0 || g.rows * g.columns < grid.rows * grid.columns))
            grid = g;
    }

    const double f = grid.factor;
    const double gridWidth = ((grid.columns - 1) * pitchX + first.width) * f;
    const double gridHeight = ((grid.rows - 1) * pitchY + first.height) * f;
    const double left = first.left + (width - gridWidth) / 2;
    const double top = first.top + (height - gridHeight) / 2;
    Alphabet alphabet{{}, hint};
    for (int i = 0; i < count; ++i) {
        ControlDefinition keyRow = key(0);
        keyRow.index = i;
        keyRow.geometry = {twips(left + (i % grid.columns) * pitchX * f), twips(top + (i / grid.columns) * pitchY * f),
                           twips(first.width * f), twips(first.height * f)};
        if (keyRow.font)
            keyRow.font->points *= f;
        alphabet.keys.push_back(keyRow);
    }
    const double lastRowTop = top + (grid.rows - 1) * pitchY * f;
    alphabet.hintButton.geometry.left = twips(panel.left + left + gridWidth - hintMargin - hint.geometry.width);
    alphabet.hintButton.geometry.top = twips(panel.top + lastRowTop + (first.height * f - hint.geometry.height) / 2);
    return alphabet;
}

std::vector<ControlDefinition> tilesOf(int count)
{
    const ControlDefinition &first = row(QStringLiteral("Letter_0"));
    const ControlDefinition &last = row(QStringLiteral("Letter_10"));
    const int pitch = row(QStringLiteral("Letter_1")).geometry.left - first.geometry.left;
    const int room = last.geometry.left + last.geometry.width - first.geometry.left;
    const double f = std::min(1.0, room / ((count - 1) * pitch + double(first.geometry.width)));
    // A whole number of twips apart, so that tiles spread on a projector meet and never overlap.
    const int narrowPitch = int(pitch * f);
    std::vector<ControlDefinition> tiles;
    for (int i = 0; i < count; ++i) {
        ControlDefinition tile = first;
        tile.index = i;
        tile.geometry.left = first.geometry.left + i * narrowPitch;
        tile.geometry.width = twips(first.geometry.width * f);
        tile.farPitch = narrowPitch;
        if (tile.font)
            tile.font->points *= f;
        tiles.push_back(tile);
    }
    return tiles;
}

} // namespace BoardLayout
