#pragma once

#include "db/failure_cause.h"

namespace rt::list {

class ListDefinition;
class ViewLayout;

// The labels `definition` shows its columns under (a grid's heading, a form's label), by the
// table column each reads and writes, as a refusal by the database names them: a column read
// unqualified belongs to the update table. Where `layout` shows the column in a cell, the cell
// is named as a refused typed value is (fieldLabel), so that both messages say the same word.
// The definition and the layout must outlive the labels.
rt::ColumnLabels columnHeadings(const ListDefinition& definition, const ViewLayout* layout = nullptr);

} // namespace rt::list
