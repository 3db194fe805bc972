/*
 * Supplies the shared cash row values and fills a cash row from its document's header. A member
 * holds its number rule as a function, which fillCashRow calls when it makes the number.
 */
#include "cash_row.h"

#include "list/store/list_store.h"

#include <optional>

namespace documents {

namespace cash_rows {

const CashRowMember& salesReceipt()
{
    static const CashRowMember member{number_rules::salesReceipt, QStringLiteral("销售收款"),
                                      QStringLiteral("销售收款[销售单:")};
    return member;
}

const CashRowMember& purchasePayment()
{
    static const CashRowMember member{number_rules::purchasePayment, QStringLiteral("进货付款"),
                                      QStringLiteral("进货付款[进货单:")};
    return member;
}

const CashRowMember& stockPayment()
{
    // Differs from purchasePayment() in the number rule alone; subject and summary lead are the
    // same.
    static const CashRowMember member{number_rules::stockPayment, QStringLiteral("进货付款"),
                                      QStringLiteral("进货付款[进货单:")};
    return member;
}

} // namespace cash_rows

bool fillCashRow(const rt::list::ListStore& header, rt::list::ListStore& cash, const CashRowMember& member,
                 const QDate& numberingDate)
{
    // Checked first, so that no number is made without a row to take it.
    if (header.rowCount() < 1 || cash.rowCount() < 1)
        return false;
    // The number is made before the first setItem, so a failure leaves the cash row untouched.
    const std::optional<QString> number = newNumber(member.numbers(), numberingDate);
    if (!number)
        return false;
    // As an example, salesReceipt() with djhm HJ-140411001 gives the zy 销售收款[销售单:HJ-140411001],
    // the closing bracket being added here.
    for (const char16_t* copied : {u"djhm", u"rq", u"orderno", u"jsr"})
        (void)cash.setItem(1, copied, header.item(1, copied));   // Copies of the header's values and texts, into columns of the same types.
    (void)cash.setItem(1, u"zy", rt::Value(member.summaryLead + header.item(1, u"djhm").toString() + QLatin1Char(']')));
    (void)cash.setItem(1, u"kmdm", rt::Value(member.subject));
    (void)cash.setItem(1, u"xjdjhm", rt::Value(*number));
    return true;
}

} // namespace documents
