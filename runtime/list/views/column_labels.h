#pragma once

#include "db/failure_cause.h"

namespace rt::list {

class ListDefinition;

// The labels `definition` shows its columns under (a grid's heading, a form's label), by the
// table column each reads and writes, as a refusal by the database names them: a column read
// unqualified belongs to the update table. The definition must outlive the labels.
rt::ColumnLabels columnHeadings(const ListDefinition& definition);

} // namespace rt::list
