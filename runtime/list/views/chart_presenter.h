#pragma once

#include "list/chart/graph_spec.h"

class QWidget;

namespace rt::list {

class ListPresenter;
class ListStore;

// A graph definition shown in a window: the charts module's view of its chart over the
// list's rows, drawn anew whenever the rows change (a retrieve, an insert, an edit).
// Without the module the graph's place stays empty.
ListPresenter* newChartPresenter(ListStore& store, const GraphSpec& spec, QWidget* parent);

} // namespace rt::list
