#include "typed_number_check.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"

namespace documents {

QString noDocumentNumber()
{
    return QStringLiteral("-1");
}

QString noDocumentNumberRefusal()
{
    return QStringLiteral("单据号码[%1]不能使用!请检查!").arg(noDocumentNumber());
}

bool numberStorable(const rt::list::ListStore& header)
{
    if (header.item(1, u"djhm").toString() != noDocumentNumber())
        return true;
    const rt::list::RowStatus status = header.rowStatus(1);
    const bool stored = status == rt::list::RowStatus::NotModified || status == rt::list::RowStatus::DataModified;
    return stored && header.item(1, u"djhm", rt::list::Buffer::Primary, true).toString() == noDocumentNumber();
}

void trimTypedNumber(rt::list::ListStore& form, int row, QStringView column)
{
    const rt::Value typed = form.item(row, column);
    if (typed.isNull())
        return;
    const QString text = typed.toString();
    const QString trimmed = text.trimmed();
    if (trimmed != text)
        (void)form.setItem(row, column, rt::Value(trimmed));   // the number typed, trimmed: a text
}

long checkTypedNumber(const QString& typed)
{
    return checkTypedNumberIn(typed, QStringLiteral("ywdj"), QStringLiteral("djhm"));
}

long checkTypedNumberIn(const QString& typed, const QString& table, const QString& column)
{
    // Every stored number counts, the document's own stored one as well: a document whose
    // number was changed does not take its stored number back by typing it.
    rt::Value count;
    const rt::SqlStatus counted = rt::sqlca().selectInto(
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :typed").arg(table, column),
        // Trimmed as the save trims it: the number checked is the number the save stores.
        {{QStringLiteral("typed"), rt::Value(typed.trimmed())}}, {&count});
    if (!counted.ok() || count.isNull()) {
        rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("单据号码无法检查:") + rt::warnedCause(counted),
                       rt::MessageIcon::StopSign);
        return 1;
    }
    if (count.toInteger() == 0)
        return 0;
    rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("该单据号码已存在!请检查!"));
    return 1;
}

} // namespace documents
