#pragma once

#include <QString>
#include <QStringList>

namespace rt {
class Transaction;
}

namespace production {

// The product classes of the class summaries in their order: the four concrete classes of
// cpxx.lb, then 独立费, the records marked "P" or "P.Z" in tjj, whose value is pzjdlf.
const QStringList& productClasses();

// Rebuilds t_scbb_flhz for the month `ny` ("yyyymm") over the four fixed warehouse groups
// b1 to b4: deletes every row and commits, then inserts five month rows (fl "0": the month,
// the names compared without their outer blanks) and five year rows (fl "1": every month
// of the calendar year, the class names as stored) and commits. A sum over no rows stays
// null. False, with nothing of the inserts kept, when a statement fails; `error` then
// holds the database's text.
bool fillClassSummary(rt::Transaction& transaction, const QString& ny, QString* error);

} // namespace production
