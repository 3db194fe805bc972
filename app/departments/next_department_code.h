#pragma once

#include <QString>

namespace rt {
class Transaction;
}

namespace app {

// The code proposed for a new department: the numeric maximum of the stored codes + 1, in
// three digits with leading zeros (none stored: 001; 099: 100). No code when the next number
// would not fit three digits (exhausted) or the codes cannot be read.
struct DepartmentCodeProposal {
    QString code;
    bool exhausted = false;
};

DepartmentCodeProposal nextDepartmentCode(rt::Transaction& transaction);

} // namespace app
