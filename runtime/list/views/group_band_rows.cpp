#include "group_band_rows.h"

#include "band_strip.h"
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

GroupBandRows::GroupBandRows(const ListStore& store, const ViewLayout& layout, int rowHeight, QWidget* surface)
    : m_store(&store), m_layout(&layout), m_rowHeight(std::max(rowHeight, 1)), m_surface(surface)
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
    if (!m_hasGroupBands)
        return;
    const int rows = m_store->rowCount();
    for (BandStrip* strip : m_strips)
        delete strip;
    m_strips.clear();
    m_tops.assign(size_t(rows), 0);
    const std::vector<rt::expr::FlowBand> flow = rt::expr::bandFlow(
        m_store->context(), int(m_layout->definition().groups.size()), [this](Kind kind, int level) {
            return kind == Kind::Detail
                || ((kind == Kind::GroupHeader || kind == Kind::GroupTrailer) && !m_layout->objects(bandName(kind, level)).empty());
        });
    int y = 0;
    for (const rt::expr::FlowBand& band : flow) {
        if (band.kind == Kind::Detail) {
            m_tops[size_t(band.row - 1)] = y;
            y += m_rowHeight;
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

int GroupBandRows::rowTop(int row) const
{
    if (m_hasGroupBands && row >= 1 && row <= int(m_tops.size()))
        return m_tops[size_t(row - 1)];
    return (row - 1) * m_rowHeight;
}

int GroupBandRows::rowAt(int y) const
{
    if (!m_hasGroupBands)
        return y / m_rowHeight + 1;
    // The last row whose band begins at or above y, or the next one when y falls in a group
    // band after it.
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    if (after == m_tops.begin())
        return 1;
    const int row = int(after - m_tops.begin());
    return y < m_tops[size_t(row - 1)] + m_rowHeight ? row : std::min(row + 1, int(m_tops.size()));
}

int GroupBandRows::height() const
{
    return m_hasGroupBands ? m_height : m_store->rowCount() * m_rowHeight;
}

} // namespace rt::list
