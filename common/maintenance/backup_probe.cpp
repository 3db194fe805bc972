#include "backup_probe.h"

#include "db/transaction.h"

namespace common {

bool databaseAnswers(rt::Transaction& transaction)
{
    rt::Value count;
    return !transaction.selectInto(u"SELECT count(*) FROM dwxx", {}, {&count}).failed();
}

} // namespace common
