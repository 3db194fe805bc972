#pragma once

#include <QString>

namespace documents {

// yk of the document numbered `djhm` := its je less the sum of `cashAmountColumn` (the
// member's constant "skje" or "fkje") over every cash row naming it; empty when je is empty,
// and no cash row settles nothing. Written on sqlca without committing, so that it joins the
// caller's transaction. A number no document has changes nothing. False when a statement failed (the reason is sqlca's status).
bool writeOutstandingAmount(const QString& djhm, const QString& cashAmountColumn);

} // namespace documents
