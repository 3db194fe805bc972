/*
 * Works out where each row stands down the view and puts strips for the group headers and trailers
 * between the rows. relayout() goes down the list once, recording the top of each row, the strips
 * and the total height, which rowTop(), rowAt() and height() then read. Without group bands or own
 * heights nothing is recorded, and positions follow from the single row height. The tops are not
 * kept up to date by themselves, so relayout() has to run after rows, groups or heights change.
 */
#include "group_band_rows.h"

#include "band_strip.h"
#include "detail_heights.h"
#include "view_layout.h"

#include "list/expr/band_flow.h"
#include "list/store/list_store.h"

#include <QString>

#include <algorithm>

namespace rt::list {
namespace {

using Kind = rt::expr::FlowBand::Kind;

QString bandName(Kind kind, int level)
{
    return (kind == Kind::GroupHeader ? QStringLiteral("header.") : QStringLiteral("trailer.")) + QString::number(level);
}

} // namespace

// The row height is kept at 1 or more because rowAt() divides by it. Whether group bands exist is
// decided here once, from the layout's objects.
GroupBandRows::GroupBandRows(const ListStore& store, const ViewLayout& layout, int rowHeight,
                             const DetailHeights& heights, QWidget* surface)
    : m_store(&store), m_layout(&layout), m_rowHeight(std::max(rowHeight, 1)), m_heights(&heights), m_surface(surface)
{
    for (int level = 1; level <= int(layout.definition().groups.size()); ++level)
        for (Kind kind : {Kind::GroupHeader, Kind::GroupTrailer})
            m_hasGroupBands = m_hasGroupBands || !layout.objects(bandName(kind, level)).empty();
}

GroupBandRows::~GroupBandRows()
{
    for (BandStrip* strip : m_strips)
        delete strip;
}

void GroupBandRows::relayout(int width)
{
    for (BandStrip* strip : m_strips)
        delete strip;
    m_strips.clear();
    const int rows = m_store->rowCount();
    m_tops.assign(size_t(rows), 0);
    if (!laidOutByRow())
        return;
    // With own heights only, a running sum is enough: heights 20, 0 and 30 give tops 0, 20 and 20
    // and a total of 50.
    if (!m_hasGroupBands) {
        int y = 0;
        for (int row = 1; row <= rows; ++row) {
            m_tops[size_t(row - 1)] = y;
            y += rowHeight(row);
        }
        m_height = y;
        return;
    }
    // Every detail band passes the filter, since it sets its row's top; a group band without
    // objects is dropped and gets no strip.
    const std::vector<rt::expr::FlowBand> flow = rt::expr::bandFlow(
        m_store->context(), int(m_layout->definition().groups.size()), [this](Kind kind, int level) {
            return kind == Kind::Detail
                || ((kind == Kind::GroupHeader || kind == Kind::GroupTrailer) && !m_layout->objects(bandName(kind, level)).empty());
        });
    int y = 0;
    for (const rt::expr::FlowBand& band : flow) {
        if (band.kind == Kind::Detail) {
            m_tops[size_t(band.row - 1)] = y;
            y += rowHeight(band.row);
            continue;
        }
        auto* strip = new BandStrip(*m_store, *m_layout, {bandName(band.kind, band.level)}, m_surface);
        strip->setRow(band.row);
        strip->setGeometry(0, y, width, strip->stripHeight());
        strip->show();
        y += strip->stripHeight();
        m_strips.push_back(strip);
    }
    m_height = y;
}

void GroupBandRows::refresh()
{
    for (BandStrip* strip : m_strips)
        strip->refresh();
}

bool GroupBandRows::laidOutByRow() const
{
    return m_hasGroupBands || hasOwnHeights();
}

bool GroupBandRows::hasOwnHeights() const
{
    return !m_heights->empty();
}

int GroupBandRows::rowTop(int row) const
{
    if (laidOutByRow() && row >= 1 && row <= int(m_tops.size()))
        return m_tops[size_t(row - 1)];
    return (row - 1) * m_rowHeight;
}

int GroupBandRows::rowHeight(int row) const
{
    if (m_heights->empty() || row < 1 || row > m_store->rowCount())
        return m_rowHeight;
    // Heights are looked up by row id, not by position. A stored 0 is kept, as only a missing
    // height falls back to the common one.
    return m_heights->of(m_store->rowId(row)).value_or(m_rowHeight);
}

int GroupBandRows::rowAt(int y) const
{
    // With rows 20 high, y 45 gives row 3. The result is not limited to the row count.
    if (!laidOutByRow())
        return y / m_rowHeight + 1;
    // The last row whose band begins at or above y (of hidden rows at one top, the one shown
    // there), or the next one when y falls in a group band after it.
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    if (after == m_tops.begin())
        return 1;
    const int row = int(after - m_tops.begin());
    // With tops 0, 20 and 70 and rows 20 high, y 45 lies past the end of row 2 (40), so row 3 is
    // returned; below the last row the answer stays the last row.
    return y < m_tops[size_t(row - 1)] + rowHeight(row) ? row : std::min(row + 1, int(m_tops.size()));
}

int GroupBandRows::height() const
{
    return laidOutByRow() ? m_height : m_store->rowCount() * m_rowHeight;
}

} // namespace rt::list
