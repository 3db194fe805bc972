#pragma once

#include <QString>

namespace documents::cash {

// yk of the document numbered `djhm` := its je less the sum of `amountColumn` ("skje" or
// "fkje") over every cash row naming it, written on sqlca without committing, so that it
// joins the caller's transaction. An empty number or one no document has changes nothing.
// False when a statement failed (the reason is sqlca's status).
bool writeOutstanding(const QString& djhm, const QString& amountColumn);

// The log text of a failure: `fixed` followed by the database's text, cut to the log's 100
// characters.
QString failureLogText(const QString& fixed, const QString& databaseText);

} // namespace documents::cash
