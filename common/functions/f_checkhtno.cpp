/*
 * Counts the matching htb rows and turns the count into 0 or 1.
 */
#include "f_checkhtno.h"

#include "db/sqlca.h"
#include "ui/message_box.h"

namespace common {

int f_checkhtno(rt::Transaction& transaction, const QString& ls_htno)
{
    rt::Value count = qint64(0);
    transaction.selectInto(u"SELECT count(*) FROM htb WHERE trim(htno) = trim(:htno)",
                           {{QStringLiteral("htno"), ls_htno}}, {&count});
    // Ends the transaction before the message box waits for the operator; work the caller has
    // pending on it is committed too.
    transaction.commit();
    if (!count.isNull() && count.toInteger() == 0) {
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("请检查合同号，未通过数据完整性检测！"));
        return 1;
    }
    return 0;
}

int f_checkhtno(const QString& ls_htno)
{
    return f_checkhtno(rt::sqlca(), ls_htno);
}

} // namespace common
