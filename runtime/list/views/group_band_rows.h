#pragma once

#include <vector>

class QWidget;

namespace rt::list {

class BandStrip;
class DetailHeights;
class ListStore;
class ViewLayout;

// Where the rows of a list stand down a view that shows its bands, with the headers and
// trailers of its groups between them in the order the report prints them and read for the
// rows it reads them for, so a trailer's "sum(x for group 1)" shows its group's total. The
// group bands are strips on `surface`. A list without group bands makes no strips. Each row
// is `rowHeight` high unless `heights` gives it a height of its own (0: hidden).
class GroupBandRows {
public:
    GroupBandRows(const ListStore& store, const ViewLayout& layout, int rowHeight, const DetailHeights& heights,
                  QWidget* surface);
    ~GroupBandRows();
    GroupBandRows(const GroupBandRows&) = delete;
    GroupBandRows& operator=(const GroupBandRows&) = delete;

    bool hasGroupBands() const { return m_hasGroupBands; }
    // The rows or their groups changed: the bands are laid out again, `width` wide.
    void relayout(int width);
    // The values of the group bands again.
    void refresh();

    int rowTop(int row) const;
    int rowHeight(int row) const;
    // Rows laid out by their own tops: group bands stand between them or rows have heights of
    // their own.
    bool laidOutByRow() const;
    // Some rows have heights of their own.
    bool hasOwnHeights() const;
    // The row whose band holds `y`, or the first below it; 1 for a point above the rows.
    int rowAt(int y) const;
    // Of the rows and group bands together.
    int height() const;

private:
    const ListStore* m_store;
    const ViewLayout* m_layout;
    int m_rowHeight;
    const DetailHeights* m_heights;
    QWidget* m_surface;
    bool m_hasGroupBands = false;
    std::vector<int> m_tops;            // per row, when laid out by row
    int m_height = 0;
    std::vector<BandStrip*> m_strips;
};

} // namespace rt::list
