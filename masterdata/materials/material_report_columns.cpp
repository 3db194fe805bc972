#include "material_report_columns.h"

#include "business_month.h"
#include "f_getyldj.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "value/decimal.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace masterdata {

namespace {

constexpr int kSlots = 10;

std::optional<rt::Decimal> priceOf(const QString& yldm, const QString& ny)
{
    rt::Value dj;
    const rt::SqlStatus status
        = rt::sqlca().selectInto(u"SELECT dj FROM yldj WHERE yldm = :yldm AND gsdm = :gsdm AND ny = :ny",
                                 {{QStringLiteral("yldm"), yldm},
                                  {QStringLiteral("gsdm"), common::globals().ugsdm},
                                  {QStringLiteral("ny"), ny}},
                                 {&dj});
    if (status.failed() || status.sqlCode == 100 || dj.isNull())
        return std::nullopt;
    return dj.toDecimal();
}

rt::Value amountOf(const rt::Value& quantity, const std::optional<rt::Decimal>& price)
{
    if (quantity.isNull() || !price)
        return rt::Value();
    return rt::Value((quantity.toDecimal() * *price).rounded(2));
}

} // namespace

namespace {

// What one report's department filling are filled from: the names of the slot columns, the
// row's key for the summing query, the query over the issues, and the department column it
// compares.
struct DepartmentSlots {
    QString nameColumn;       // "%1" stands for the slot number
    QString quantityColumn;
    std::function<QString(const rt::list::ListStore& report, int row)> keyOf;
    // Binds key, gsdm, lastrq, rq and department. The day is compared as the indexes of
    // 302_material_issue_indexes.sql hold it, so that a month's issue notes are read as a range.
    const char16_t* sum;
    QString departmentColumn;
};

QStringList fillDepartmentSlots(const QString& rq, const QString& lastrq, rt::list::ListControl& dw_kcyb,
                                rt::list::ListControl& dw_bm, const DepartmentSlots& filling)
{
    rt::list::ListStore& departments = *dw_bm.store();
    departments.retrieve();
    const int used = std::min(departments.rowCount(), kSlots);
    QStringList names;
    QStringList keys;
    for (int j = 1; j <= used; ++j) {
        names.append(departments.item(j, u"bmmc").toString());
        keys.append(departments.item(j, filling.departmentColumn).toString());
    }
    rt::list::ListStore& report = *dw_kcyb.store();
    const QString gsdm = common::globals().ugsdm;
    for (int i = 1; i <= report.rowCount(); ++i) {
        const QString key = filling.keyOf(report, i);
        for (int slot = 1; slot <= kSlots; ++slot) {
            rt::Value name;
            rt::Value quantity;
            if (slot <= used) {
                name = names[slot - 1];
                rt::sqlca().selectInto(filling.sum,
                                       {{QStringLiteral("key"), key},
                                        {QStringLiteral("gsdm"), gsdm},
                                        {QStringLiteral("lastrq"), lastrq},
                                        {QStringLiteral("rq"), rq},
                                        {QStringLiteral("department"), keys[slot - 1]}},
                                       {&quantity});
                // Each sum ends with a commit of whatever the shared transaction holds then; its
                // outcome, like the sum's, leaves the slot as read and the loop goes on.
                (void)rt::sqlca().commit();
            }
            // A name and a quantity read from columns of the same types.
            (void)report.setItem(i, filling.nameColumn.arg(slot), name);
            (void)report.setItem(i, filling.quantityColumn.arg(slot),
                           quantity.isNull() ? rt::Value() : rt::Value(quantity.toDecimal().rounded(3)));
        }
    }
    while (names.size() < kSlots)
        names.append(QString());
    return names;
}

} // namespace

QStringList wf_getbmhf(const QString& rq, const QString& lastrq, rt::list::ListControl& dw_kcyb,
                       rt::list::ListControl& dw_bm)
{
    return fillDepartmentSlots(
        rq, lastrq, dw_kcyb, dw_bm,
        {QStringLiteral("t_ylkcbb_bm%1"), QStringLiteral("t_ylkcbb_hy%1"),
         [](const rt::list::ListStore& report, int row) { return report.item(row, u"t_ylkcbb_yldm").toString(); },
         u"SELECT SUM(sl) FROM v_ckd WHERE yldm = :key AND gsdm = :gsdm"
         u" AND replace(substr(rq, 1, 10), '-', '.') >= :lastrq"
         u" AND replace(substr(rq, 1, 10), '-', '.') <= :rq AND bmdm = :department",
         QStringLiteral("bmdm")});
}

QStringList wf_getbmhf_flhz(const QString& rq, const QString& lastrq, rt::list::ListControl& dw_kcyb,
                            rt::list::ListControl& dw_bm)
{
    // The category's name, or the code itself when ylfl holds no row of it.
    const auto categoryName = [](const rt::list::ListStore& report, int row) {
        const rt::Value code = report.item(row, u"t_ylkcbb_flmc");
        rt::Value flmc = code;
        rt::sqlca().selectInto(u"SELECT flmc FROM ylfl WHERE fldm = :fldm", {{QStringLiteral("fldm"), code}}, {&flmc});
        return flmc.toString();
    };
    return fillDepartmentSlots(rq, lastrq, dw_kcyb, dw_bm,
                               {QStringLiteral("bm%1"), QStringLiteral("hy%1"), categoryName,
                                u"SELECT SUM(sl) FROM v_ckd_cx WHERE flmc = :key AND gsdm = :gsdm"
                                u" AND replace(substr(rq, 1, 10), '-', '.') >= :lastrq"
                                u" AND replace(substr(rq, 1, 10), '-', '.') <= :rq AND bmmc = :department",
                                QStringLiteral("bmmc")});
}

void wf_getje(const QString& ny, rt::list::ListControl& dw_kcyb)
{
    const QString lastny = monthBefore(ny);
    f_getyldj(lastny);
    f_getyldj(ny);
    rt::list::ListStore& report = *dw_kcyb.store();
    const int rows = report.rowCount();
    for (int i = 1; i <= rows; ++i) {
        const QString yldm = report.item(i, u"t_ylkcbb_yldm").toString();
        // Both prices are looked up for every row: a material without a price row gets no amount.
        const std::optional<rt::Decimal> lastPrice = priceOf(yldm, lastny);
        const std::optional<rt::Decimal> price = priceOf(yldm, ny);
        // An amount the report's column cannot hold leaves its cell as read, empty: the report shows no figure rather than another.
        (void)report.setItem(i, u"t_ylkcbb_qckcje", amountOf(report.item(i, u"t_ylkcbb_qckc"), lastPrice));
        (void)report.setItem(i, u"t_ylkcbb_qmjcje", amountOf(report.item(i, u"t_ylkcbb_qmjc"), price));
        (void)report.setItem(i, u"t_ylkcbb_bqhyje", amountOf(report.item(i, u"t_ylkcbb_bqhy"), price));
        for (int slot = 1; slot <= kSlots; ++slot) {
            (void)report.setItem(i, QStringLiteral("t_ylkcbb_hy%1je").arg(slot),
                           amountOf(report.item(i, QStringLiteral("t_ylkcbb_hy%1").arg(slot)), price));
        }
    }
}

} // namespace masterdata
