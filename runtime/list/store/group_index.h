#pragma once

#include "list/def/list_definition.h"
#include "list/expr/row_range.h"

#include <QtGlobal>

#include <optional>
#include <vector>

namespace rt::expr {
class EvalContext;
}

namespace rt::list {

// The groups of a list's rows, level by level: a group of level N ends where its
// key changes or a group of an outer level ends. Computed when first asked for
// after the rows changed (the owner's version), or when recalculated (GroupCalc).
class GroupIndex {
public:
    // The group of `level` holding `row`; none without such a level or row.
    std::optional<rt::expr::RowRange> range(const ListDefinition& definition, const rt::expr::EvalContext& context,
                                            quint64 version, int level, int row);
    const std::vector<rt::expr::RowRange>& groups(const ListDefinition& definition,
                                                  const rt::expr::EvalContext& context, quint64 version, int level);
    void invalidate() { m_valid = false; }

private:
    void compute(const ListDefinition& definition, const rt::expr::EvalContext& context);

    std::vector<std::vector<rt::expr::RowRange>> m_levels;
    quint64 m_version = 0;
    bool m_valid = false;
    bool m_computing = false;
};

} // namespace rt::list
