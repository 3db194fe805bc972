#pragma once

#include <functional>
#include <vector>

namespace rt::expr {

class EvalContext;

// One band of a banded list as it shows between the rows: a group's header (drawn for the
// group's first row), a row's detail, a group's trailer (drawn for the group's last row, so
// "sum(x for group 1)" in it adds up the group) or the summary (drawn for the last row, 0
// without rows).
struct FlowBand {
    enum class Kind { GroupHeader, Detail, GroupTrailer, Summary };
    Kind kind = Kind::Detail;
    int level = 0;   // of a group band, 1 = outermost
    int row = 0;
};

// Whether the list has the band of `kind` (of group `level` for a group band).
using HasBand = std::function<bool(FlowBand::Kind kind, int level)>;

// The bands of `rows` in the order a report prints and a view shows them: for each row the
// trailers of the groups that ended with the row before it (innermost first), the headers of
// the groups that begin with it (outermost first), its detail; after the last row the
// trailers still open, then the summary. The groups are those `rows` reports for its
// `levels` levels; only bands the list has are given.
std::vector<FlowBand> bandFlow(const EvalContext& rows, int levels, const HasBand& has);

} // namespace rt::expr
