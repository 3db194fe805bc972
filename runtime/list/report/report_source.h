#pragma once

#include "list/def/list_definition.h"
#include "list/expr/eval_context.h"
#include "list/expr/row_range.h"

#include <functional>
#include <memory>
#include <vector>

namespace rt::list {

class ListProperties;
class ListStore;

// The rows a report prints and the definition that lays them out: what the data store
// shows (its primary buffer, in its order and filter) and the groups it computed.
// The referenced objects must outlive the report made from them.
struct ReportSource {
    const ListDefinition* definition = nullptr;
    // The same definition, held where the rows' store holds it by a shared pointer; may be null.
    std::shared_ptr<const ListDefinition> sharedDefinition;
    const rt::expr::EvalContext* rows = nullptr;
    // The groups of a level (1 = outermost) in row order, as the store's GroupCalc left them.
    std::function<std::vector<rt::expr::RowRange>(int level)> groups;
    // The objects as Modify left them; null draws them as the definition gives them.
    const ListProperties* properties = nullptr;

    static ReportSource of(const ListStore& store);
};

} // namespace rt::list
