#pragma once

#include "db/sql_status.h"

#include <QString>
#include <QStringList>

namespace rt {
class Transaction;
}

namespace common {

// The tables the data initialisation empties, in the order it empties them: document
// headers, cash journal, transfer and stock-adjustment records, opening stock and
// balances, then the document lines, whose removal books stock back, and last the stock.
QStringList businessTables();

struct ClearingOutcome {
    QString failedStatement;  // "DELETE FROM xjdj", "COMMIT"; empty when all was done
    rt::SqlStatus status;     // of the statement that failed
    bool ok() const { return failedStatement.isEmpty(); }
};

// Deletes every row of the business tables in one unit of work: the first DELETE that
// fails, or a failed commit, rolls everything back. A table the installed schema does not
// have holds no rows and is passed over.
ClearingOutcome clearBusinessData(rt::Transaction& transaction);

} // namespace common
