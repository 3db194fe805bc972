#pragma once

#include "column_type.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// A typed retrieval argument, bound to `:name` in the query.
struct RetrievalArgument {
    QString name;
    QString typeName;               // as declared: string, long, number, date, datetime, time
    ColumnType type;                // what a value passed to Retrieve is turned into

    // "string", "long", "number", "date", "datetime", "time" in any case.
    static std::optional<RetrievalArgument> make(const QString& name, QStringView typeName);
};

} // namespace rt::list
