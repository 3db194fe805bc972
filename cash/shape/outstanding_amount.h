#pragma once

#include <QString>

namespace documents::cash {

// yk of the document numbered `djhm` as the documents keep it (`writeOutstandingAmount`), from
// `amountColumn` ("skje" or "fkje") over its cash rows, on sqlca without committing. An empty
// number changes nothing. False when a statement failed (the reason is sqlca's status).
bool writeOutstanding(const QString& djhm, const QString& amountColumn);

// The log text of a failure: `fixed` followed by the database's text, cut to the log's 100
// characters.
QString failureLogText(const QString& fixed, const QString& databaseText);

} // namespace documents::cash
