#pragma once

namespace rt::list {
class ListControl;
}

namespace app {

// Expand and collapse over the columns `open` and `level` of a tree list, whose rows follow
// the outline order (a row's descendants directly after it, at greater levels). Both return 0.
// Expanding shows the direct children of `row` 25 pixels high (each keeps its own open state);
// collapsing hides the whole subtree (height 0) and marks every row of it collapsed. A row the
// outline never touched keeps its band's height.
int wf_expand_row(rt::list::ListControl& tree, int row);
int wf_collapse_rows(rt::list::ListControl& tree, int row);

} // namespace app
