#pragma once

#include "sql_token.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace rt::list {

// The tokens of a statement with the ones of its main query picked out: those
// outside every parenthesis, parentheses themselves left out.
struct SqlMainQuery {
    std::vector<SqlToken> tokens;
    std::vector<size_t> outer;      // indexes into `tokens`, in order
    qsizetype textEnd = 0;          // the end of the statement without a final ';'

    // No value, with the reason in `error`, for text whose tokens do not read.
    static std::optional<SqlMainQuery> read(QStringView sql, QString* error);
};

} // namespace rt::list
