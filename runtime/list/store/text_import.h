#pragma once

#include "list/def/list_definition.h"
#include "value/value.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace rt::list {

// Rows read from text as ImportFile reads them: one row per line, fields separated
// by tabs going into the columns from `firstColumn` (0-based) on, each turned into
// its column's type. Blank lines are skipped; a line's fields beyond the last
// column are ignored.
class TextImport {
public:
    struct Rows {
        std::vector<std::vector<std::optional<rt::Value>>> rows;   // a value per column, none where not imported
    };

    // The rows, or no value with the reason (line and column) in `error`.
    static std::optional<Rows> read(QStringView text, const ListDefinition& definition, int firstColumn,
                                    QString* error);
};

} // namespace rt::list
