#pragma once

#include <QtGlobal>

#include <optional>
#include <unordered_map>

namespace rt::list {

// The heights given to single rows of a list drawn as bands, in pixels, by the rows' ids, so
// a height stays with its row through sorts, inserts and deletes; 0 hides the row. A row
// without one is drawn at its detail band's height.
class DetailHeights {
public:
    void set(quint64 rowId, int pixels) { m_heights[rowId] = pixels; }
    std::optional<int> of(quint64 rowId) const
    {
        const auto found = m_heights.find(rowId);
        return found == m_heights.end() ? std::nullopt : std::optional<int>(found->second);
    }
    bool empty() const { return m_heights.empty(); }

private:
    std::unordered_map<quint64, int> m_heights;
};

} // namespace rt::list
