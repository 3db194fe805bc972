#pragma once

#include "result_set.h"
#include "sql_status.h"

#include <optional>

namespace rt {

// What a registered procedure hands back: its outcome and, for a procedure that
// returns rows (the data source of a list), its result set.
struct ProcedureResult {
    SqlStatus status;
    std::optional<ResultSet> rows;

    static ProcedureResult of(const SqlStatus& status) { return {status, std::nullopt}; }
    static ProcedureResult withRows(ResultSet rows)
    {
        return {SqlStatus::success(rows.rows.size()), std::move(rows)};
    }
};

} // namespace rt
