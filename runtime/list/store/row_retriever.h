#pragma once

#include "db_error.h"
#include "store_row.h"
#include "db/sql_params.h"
#include "list/def/list_definition.h"
#include "value/value.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {
class Transaction;
}

namespace rt::list {

// Reads the rows of a definition from the database: its query with the retrieval
// arguments bound to their :names (each turned into its declared type first), or
// the procedure it names. A one-off condition is added to the query's own
// conditions for this reading only, its values bound under their own names.
// Every value is turned into its column's type and put in its place in the row's one
// block as it is read.
class RowRetriever {
public:
    struct Request {
        QList<rt::Value> arguments;
        QString condition;          // SQL text with :names, empty for none
        rt::SqlParams conditionValues;
        // Of a query: the rows held, in the order the query gives its rows. Each row read is
        // compared with its counterpart as it comes, and no row is made while they are alike.
        const std::vector<StoreRow*>* held = nullptr;
    };

    using Rows = std::vector<std::unique_ptr<StoreRow>>;
    struct Result {
        Rows rows;
        // The rows read are the held ones, as many and equal column by column; `rows` is empty.
        bool asHeld = false;
    };

    // The rows, each with the id `nextRowId` gives it, or no value with the failure in `error`.
    // Where the reading parts from the held rows, those read alike until then are copied.
    static std::optional<Result> read(rt::Transaction& transaction, const ListDefinition& definition,
                                      const Request& request, const std::function<quint64()>& nextRowId,
                                      DbError* error);

private:
    static std::optional<rt::SqlParams> boundArguments(const ListDefinition& definition, const Request& request,
                                                       DbError* error);
};

} // namespace rt::list
