#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace rt {
class Transaction;
}

namespace production {

// The product classes of the class summaries in their order: the four concrete classes of
// cpxx.lb, then 独立费, the records marked "P" or "P.Z" in tjj, whose value is pzjdlf.
const QStringList& productClasses();

// One warehouse column group of t_scbb_flhz: its label (ck1 … ck4) and the warehouse codes
// whose production it sums.
struct SummaryGroup {
    QString label;
    QStringList codes;
};

// How the year rows (fl "1") are taken: the whole calendar year of the month, or its
// months up to the month itself.
enum class SummaryYear { Calendar, ToDate };

// Rebuilds t_scbb_flhz for the month `ny` ("yyyymm") over up to four warehouse groups:
// deletes every row and commits, then inserts five month rows (fl "0", the class names
// compared without their outer blanks) and five year rows (fl "1", the names as stored) and
// commits. A sum over no rows, and a group not given, stay null. False, with nothing of the
// inserts kept, when a statement fails; `error` then holds its cause in the operator's words.
bool fillClassSummary(rt::Transaction& transaction, const QString& ny, const std::vector<SummaryGroup>& groups,
                      SummaryYear year, QString* error);

// The four fixed warehouse groups b1 to b4, each labelled with its code.
std::vector<SummaryGroup> fixedWarehouseGroups();

} // namespace production
