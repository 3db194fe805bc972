#include "preview_modes.h"
#include "preview_window.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "text/display_format.h"
#include "ui/message_box.h"
#include "ui/open_windows.h"
#include "ui/window_functions.h"

namespace common {

namespace {

// A partner's balance at a point in time: the opening balances in full, plus the document
// lines and less the cash rows dated before `before`. Above zero the partner owes money.
class PartnerBalance {
public:
    explicit PartnerBalance(QString partner) : m_partner(std::move(partner)) {}

    rt::Decimal before(const QDate& day)
    {
        const rt::SqlParams params{{QStringLiteral("code"), rt::Value(m_partner)},
                                   {QStringLiteral("day"), rt::Value(day)}};
        const rt::Decimal opening =
            sum(u"SELECT sum(je - yfje) FROM qcysk WHERE orderno = :code", params);
        // Quotations and transfers move no money.
        const rt::Decimal documents = sum(
            u"SELECT sum(ysje - yfje) FROM v_ywdj WHERE orderno = :code AND rq < :day AND lx NOT IN (20, 3, 4)",
            params);
        // The cash rows of returns are already in the returns' own lines.
        const rt::Decimal cash = sum(
            u"SELECT sum(skje - fkje) FROM xjdj WHERE orderno = :code AND rq < :day"
            u" AND substr(xjdjhm, 1, 5) NOT IN ('THXSK', 'THJHK')",
            params);
        return opening + documents - cash;
    }

    const QString& failure() const { return m_failure; }

private:
    rt::Decimal sum(QStringView sql, const rt::SqlParams& params)
    {
        rt::Value total;
        const rt::SqlStatus status = rt::sqlca().selectInto(sql, params, {&total});
        if (status.failed() && m_failure.isEmpty())
            m_failure = status.sqlErrText;
        return total.isNull() ? rt::Decimal() : total.toDecimal();
    }

    QString m_partner;
    QString m_failure;
};

QString balanceLabel(const rt::Decimal& balance, const QString& when)
{
    if (balance.isZero())
        return when + QStringLiteral("金额:");
    return when + (balance.sign() > 0 ? QStringLiteral("应收款:") : QStringLiteral("应付款:"));
}

QString amountText(const rt::Decimal& balance, const QString& mask)
{
    return rt::text::formatValue(rt::Value(balance.abs()), mask);
}

} // namespace

void prepareCustomerStatement(PreviewWindow& preview)
{
    const st_preview& record = preview.record();
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总中....."));
    rt::list::ListInstance& statement = *preview.dw_pre->instance();
    statement.setTransaction(&rt::sqlca());

    const QString ls_htno = record.text[2];
    PartnerBalance balance(ls_htno);
    // Before the first day, and up to the end of the last one.
    const rt::Decimal ld_qcje = balance.before(record.date_begin);
    const rt::Decimal ld_je = balance.before(record.date_end.addDays(1));

    QString detailFailure;
    for (const QString& name : {QStringLiteral("dw_1"), QStringLiteral("dw_2")})
        if (rt::list::ListInstance* detail = statement.child(name)) {
            detail->setTransaction(&rt::sqlca());
            if (detail->retrieve({rt::Value(ls_htno), rt::Value(record.date_begin), rt::Value(record.date_end)}) < 0
                && detailFailure.isEmpty())
                detailFailure = detail->store()->lastDbError().sqlErrText;
        }

    preview.setLayoutText(QStringLiteral("t_1"), globals().ugsmc + QStringLiteral("[客户对帐明细单]"));
    preview.setLayoutText(QStringLiteral("t_syk"), balanceLabel(ld_qcje, QStringLiteral("期初")));
    preview.setLayoutText(QStringLiteral("t_ljsyk"), balanceLabel(ld_je, QStringLiteral("期末")));
    preview.setLayoutText(QStringLiteral("t_4"), amountText(ld_qcje, QStringLiteral("########.00")));
    preview.setLayoutText(QStringLiteral("t_2"), record.text[3]);
    preview.setLayoutText(QStringLiteral("t_7"), record.text[2]);
    preview.setLayoutText(QStringLiteral("t_8"), amountText(ld_je, QStringLiteral("#####.00")));
    preview.setLayoutText(QStringLiteral("t_5"), rt::text::formatValue(rt::Value(record.date_begin), QStringLiteral("yyyy-mm-dd")));
    preview.setLayoutText(QStringLiteral("t_6"), rt::text::formatValue(rt::Value(record.date_end), QStringLiteral("yyyy-mm-dd")));

    if (rt::Window* notice = rt::openWindows().find(QStringLiteral("w_message")))
        rt::close(notice);
    // Balances made of failed statements would print as if they were right.
    if (!balance.failure().isEmpty())
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("期初、期末金额计算失败!\n") + balance.failure(),
                       rt::MessageIcon::StopSign);
    // Nor may a statement whose lines could not be read pass for one without lines.
    if (!detailFailure.isEmpty())
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + detailFailure, rt::MessageIcon::StopSign);
}

} // namespace common
