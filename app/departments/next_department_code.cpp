/*
 * Hands the stored bmdm values of bmxx to common::nextCode and passes on its code and exhausted
 * flag.
 */
#include "next_department_code.h"

#include "common/functions/next_code.h"

namespace app {

DepartmentCodeProposal nextDepartmentCode(rt::Transaction& transaction)
{
    const common::CodeProposal proposal =
        common::nextCode(transaction, u"SELECT bmdm FROM bmxx", {}, common::CodeRule{3, 3, {}});
    return {proposal.code, proposal.exhausted};
}

} // namespace app
