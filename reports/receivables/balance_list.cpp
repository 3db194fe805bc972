/*
 * Carries partner balances from a computation to the screen. A report window first clears the work
 * table, then hands the computed rows to the list code here, which formats, appends and filters
 * them. Later name searches work on the rows already in the list, by a new filter expression and
 * without another computation.
 */
#include "balance_list.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace reports {

namespace {

// An absent figure becomes an empty value, not a zero; a present one is rounded to cents, so
// 12.346 is shown as 12.35.
rt::Value amount(const std::optional<rt::Decimal>& value)
{
    return value ? rt::Value(value->rounded(2)) : rt::Value();
}

} // namespace

void emptyBalanceWorkTable()
{
    rt::sqlca().executeImmediate(u"truncate table t_yfkbb");
    rt::sqlca().commit();
}

void showBalanceRows(rt::list::ListControl& control, common::BalanceReport report, const QList<common::BalanceRow>& rows)
{
    rt::list::ListStore& list = *control.store();
    list.reset();
    for (const common::BalanceRow& row : rows) {
        // Row 0 asks for a place after the last row, which keeps the computed order; the number
        // returned is the one the setters and the scroll need.
        const int at = list.insertRow(0);
        // The report's own columns are as wide as the stored figures they show or sum.
        (void)list.setItem(at, u"gysmc", rt::Value(row.gysmc));
        (void)list.setItem(at, u"orderno", rt::Value(row.orderno));
        (void)list.setItem(at, u"csje", amount(row.csje));
        (void)list.setItem(at, u"qcje", amount(row.qcje));
        (void)list.setItem(at, u"byje", amount(row.byje));
        (void)list.setItem(at, u"ljfk", amount(row.ljfk));
        (void)list.setItem(at, u"byje1", amount(row.byje1));
        (void)list.setItem(at, u"ljqtfk", amount(row.ljqtfk));
        // Each partner's row is brought into view as it comes: the list ends on the last one.
        (void)control.scrollToRow(at);
    }
    // The rows are a computed result, so their new and modified marks are cleared once they are
    // in.
    list.resetUpdate();
    // The filter comes after the loop, so that no row can leave the visible ones while its number
    // is still in use.
    list.setFilter(common::balanceFilter(report));
    list.filter();
}

void filterByName(rt::list::ListStore& list, const QString& name)
{
    list.setFilter(QStringLiteral("gysmc = ") + rt::expr::quoteLiteral(name));
    list.filter();
}

void filterByNamePart(rt::list::ListStore& list, const QString& text)
{
    // The outer % signs make it a search for a part: "ab" becomes %ab%, and "a%c" becomes %a%c%,
    // which also finds "abc".
    const QString pattern = QLatin1Char('%') + rt::expr::likePatternKeepingWildcards(text) + QLatin1Char('%');
    list.setFilter(QStringLiteral("gysmc like ") + rt::expr::quoteLiteral(pattern));
    list.filter();
}

} // namespace reports
