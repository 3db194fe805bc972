/*
 * Keeps the row ranges of each group level and works them out again only when the owner's version
 * differs or invalidate() was called. One pass fills the levels from the outermost inwards, and
 * range() searches the level that groups() returns.
 */
#include "group_index.h"

#include "list/expr/eval_context.h"
#include "list/expr/group_breaks.h"
#include "list/expr/row_ranges.h"

#include <algorithm>
#include <set>

namespace rt::list {

void GroupIndex::compute(const ListDefinition& definition, const rt::expr::EvalContext& context)
{
    m_levels.clear();
    std::set<int> breaks;   // first rows of groups, of this level and every outer one
    for (const GroupLevel& group : definition.groups) {
        // A level without a compiled key adds no breaks and so repeats the ranges of the level
        // outside it; it still takes its place in m_levels, which keeps level N at index N - 1.
        if (group.compiled) {
            for (const rt::expr::RowRange& range : rt::expr::GroupBreaks::compute(*group.compiled, context))
                breaks.insert(range.first);
        }
        std::vector<rt::expr::RowRange> ranges;
        const int rows = context.rowCount();
        for (auto it = breaks.begin(); it != breaks.end(); ++it) {
            const auto next = std::next(it);
            // With 10 rows, level 1 starting at 1 and 6 gives 1-5 and 6-10; if level 2 adds 4, it
            // gets 1-3, 4-5 and 6-10.
            const int last = next == breaks.end() ? rows : *next - 1;
            if (*it <= last)
                ranges.push_back({*it, last});
        }
        m_levels.push_back(std::move(ranges));
    }
}

const std::vector<rt::expr::RowRange>& GroupIndex::groups(const ListDefinition& definition,
                                                          const rt::expr::EvalContext& context, quint64 version,
                                                          int level)
{
    static const std::vector<rt::expr::RowRange> none;
    if (m_computing)
        return none;   // a group key that asks for its own groups gets none
    if (!m_valid || m_version != version) {
        // Evaluating the keys can lead back here through the context.
        m_computing = true;
        compute(definition, context);
        m_computing = false;
        m_valid = true;
        m_version = version;
    }
    if (level < 1 || level > int(m_levels.size()))
        return none;
    return m_levels[level - 1];
}

std::optional<rt::expr::RowRange> GroupIndex::range(const ListDefinition& definition,
                                                    const rt::expr::EvalContext& context, quint64 version, int level,
                                                    int row)
{
    return rt::expr::rangeHolding(groups(definition, context, version, level), row);
}

} // namespace rt::list
