#pragma once

namespace rt::list {
class ListControl;
}

namespace test {

// The operator's double-click (press, release, double-click, release) on the empty area of a
// list below its last row, in the grid's or the form's own widget. The list must stand on a
// shown window, tall enough for some room below its rows.
void doubleClickBelowRows(rt::list::ListControl& list);
// The operator's click (press, release) on that same empty area.
void clickBelowRows(rt::list::ListControl& list);
// The operator's double-click on `object` of `row` (0: a heading or a summary object), scrolled
// into sight first.
void doubleClickObject(rt::list::ListControl& list, int row, const char* object);
// The operator's click (press, release) on `object` of `row`.
void clickObject(rt::list::ListControl& list, int row, const char* object);
// The operator's click (press, release) in the grid of `list` where the first row's `object`
// comes to stand, the list holding no row: a click into empty lines at their first line's cell.
void clickWhereFirstRowStands(rt::list::ListControl& list, const char* object);
// True while the double-click of the helpers above is being delivered, before what it queued
// runs: a window opened then runs its loop inside the toolkit's handling of that click.
bool deliveringDoubleClick();

} // namespace test
