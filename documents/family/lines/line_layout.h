#pragma once

#include <QString>

namespace rt::list {
class DefinitionLibrary;
class ListControl;
}

namespace documents {

// Shows the lines of `lines` in the layout `name` (the plain and the tax-inclusive line
// layouts of a document) without losing what the operator entered: every row keeps its
// values, the values the database holds and its status, rows deleted but not yet written
// stay deleted, and the current row and column stay where they were. Values go over by column
// name; a column the new layout lacks is dropped, one it adds starts at its initial value.
// A pending edit in the lines is accepted first.
//
// 1 switched; 0 when `name` is shown already (nothing happens); -1 when `name` does not
// load, with the reason in `error`: the list is left as it was.
int switchLineLayout(rt::list::ListControl& lines, rt::list::DefinitionLibrary& library, const QString& name,
                     QString* error = nullptr);

} // namespace documents
