/*
 * Refuses a typed cash number that another stored row bears, and tells the user why.
 */
#include "cash_number_check.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"

namespace documents::cash {

long checkTypedCashNumber(const rt::list::ListStore& form, int row, const QString& typed)
{
    const bool stored = form.rowStatus(row) == rt::list::RowStatus::NotModified
                     || form.rowStatus(row) == rt::list::RowStatus::DataModified;
    // A row not yet stored has no id to leave out: the null makes every match count. A stored row
    // is skipped by its id, so its own number typed again gives 0.
    const rt::Value ownId = stored ? form.item(row, u"id") : rt::Value();
    rt::Value count;
    const rt::SqlStatus counted = rt::sqlca().selectInto(
        QStringLiteral("SELECT count(*) FROM xjdj WHERE xjdjhm = :typed AND (:own IS NULL OR id <> :own)"),
        {{QStringLiteral("typed"), rt::Value(typed)}, {QStringLiteral("own"), ownId}}, {&count});
    // A failed count refuses as well, since a duplicate cannot be ruled out.
    if (!counted.ok() || count.isNull()) {
        rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("单据号码无法检查:") + counted.sqlErrText,
                       rt::MessageIcon::StopSign);
        return 1;
    }
    if (count.toInteger() == 0)
        return 0;
    rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("该单据号码已存在!请检查!"));
    return 1;
}

} // namespace documents::cash
