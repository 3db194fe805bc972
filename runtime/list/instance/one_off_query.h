#pragma once

#include "db/sql_params.h"

#include <QString>

namespace rt::list {

// What one retrieval adds to a list's own SELECT, which stays as it is: a
// condition of SQL text whose values are bound under their own :names (never put
// into the text), joined as "WHERE (its own) AND (condition)"; and an ordering of
// the program's own text ("rq asc") in place of the statement's ORDER BY.
struct OneOffQuery {
    QString condition;
    rt::SqlParams values;
    QString orderBy;
};

} // namespace rt::list
