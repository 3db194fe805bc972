/*
 * Holds what was read for grid layouts in a list searched by definition. An entry is moved in by
 * keep and out by take, so it has one owner at a time; keepOnlyLike and clear destroy entries
 * along with their hidden widgets.
 */
#include "kept_layouts.h"

#include "band_strip.h"
#include "heading_pictures.h"

#include "list/instance/list_instance.h"

#include <algorithm>
#include <utility>

namespace rt::list {

void KeptLayouts::keep(ReadLayout left)
{
    // Definitions are matched by pointer; removing the old entry first leaves at most one for
    // each, so take can stop at its first match.
    std::erase_if(m_kept, [&left](const ReadLayout& kept) { return kept.definition == left.definition; });
    m_kept.push_back(std::move(left));
}

ReadLayout KeptLayouts::take(const std::shared_ptr<const ListDefinition>& next, ListInstance& parent)
{
    const auto found = std::find_if(m_kept.begin(), m_kept.end(),
                                    [&next](const ReadLayout& kept) { return kept.definition == next; });
    if (found == m_kept.end())
        return {};
    ReadLayout taken = std::move(*found);
    m_kept.erase(found);
    // The entry has left the list by now, so one whose children read another parent is destroyed
    // on return.
    if (!taken.children->readsChildrenOf(parent))
        return {};
    return taken;
}

void KeptLayouts::keepOnlyLike(const ListDefinition& next)
{
    std::erase_if(m_kept, [&next](const ReadLayout& kept) { return !sameDropDowns(*kept.definition, next); });
}

void KeptLayouts::clear()
{
    m_kept.clear();
}

bool KeptLayouts::sameDropDowns(const ListDefinition& a, const ListDefinition& b)
{
    if (a.columns.size() != b.columns.size())
        return false;
    for (std::size_t i = 0; i < a.columns.size(); ++i) {
        const std::optional<DropDownChild>& one = a.columns[i].dropDown;
        const std::optional<DropDownChild>& other = b.columns[i].dropDown;
        // Columns are compared by position: the same names in another order count as different.
        if (one.has_value() != other.has_value() || a.columns[i].name.compare(b.columns[i].name, Qt::CaseInsensitive) != 0)
            return false;
        if (one && one->definition.compare(other->definition, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

} // namespace rt::list
