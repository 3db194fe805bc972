#include "class_summary_fill.h"

#include "db/transaction.h"

namespace production {
namespace {

const QStringList kWarehouses{QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3"), QStringLiteral("b4")};

// The sums of one class and warehouse: the concrete classes by their name, 独立费 by tjj.
// :ny is the month for fl "0" and its year for fl "1".
QString sums(bool independentFee, bool year, int group)
{
    const QString period = year ? QStringLiteral("substr(ny, 1, 4) = substr(:ny, 1, 4)")
                                : QStringLiteral("trim(ny) = trim(:ny)");
    const QString warehouse = QStringLiteral("trim(ckdm) = trim(:ck%1)").arg(group);
    const QString which = independentFee ? QStringLiteral("tjj IN ('P', 'P.Z')")
                          : year         ? QStringLiteral("lb = :lb")
                                         : QStringLiteral("trim(lb) = trim(:lb)");
    const QString value = independentFee ? QStringLiteral("pzjdlf") : QStringLiteral("xxdj");
    const QString where = QStringList{period, warehouse, which}.join(QStringLiteral(" AND "));
    return QStringLiteral("(SELECT sum(scsl) FROM v_mrscb WHERE %1), (SELECT sum(%2) FROM v_mrscb WHERE %1)")
        .arg(where, value);
}

QString insertRow(bool independentFee, bool year)
{
    QStringList values{QStringLiteral(":ny"), QStringLiteral(":lb")};
    for (int group = 1; group <= 4; ++group)
        values << QStringLiteral(":ck%1").arg(group) << sums(independentFee, year, group);
    values << (year ? QStringLiteral("'1'") : QStringLiteral("'0'"));
    return QStringLiteral("INSERT INTO t_scbb_flhz (ny, lb, ck1, cl1, cz1, ck2, cl2, cz2, ck3, cl3, cz3, "
                          "ck4, cl4, cz4, fl) VALUES (%1)")
        .arg(values.join(QStringLiteral(", ")));
}

} // namespace

const QStringList& productClasses()
{
    static const QStringList classes{QStringLiteral("非泵送砼"), QStringLiteral("泵送砼"), QStringLiteral("水下砼"),
                                     QStringLiteral("道路砼"), QStringLiteral("独立费")};
    return classes;
}

bool fillClassSummary(rt::Transaction& transaction, const QString& ny, QString* error)
{
    auto fail = [&](const rt::SqlStatus& status) {
        if (error)
            *error = status.sqlErrText;
        transaction.rollback();
        return false;
    };
    const rt::SqlStatus emptied = transaction.execute(u"DELETE FROM t_scbb_flhz");
    if (emptied.failed())
        return fail(emptied);
    if (const rt::SqlStatus committed = transaction.commit(); committed.failed())
        return fail(committed);
    for (const bool year : {false, true}) {
        for (int c = 0; c < productClasses().size(); ++c) {
            const bool independentFee = c == productClasses().size() - 1;
            rt::SqlParams params{{QStringLiteral("ny"), rt::Value(ny)}, {QStringLiteral("lb"), rt::Value(productClasses()[c])}};
            for (int group = 1; group <= 4; ++group)
                params.set(QStringLiteral("ck%1").arg(group), rt::Value(kWarehouses[group - 1]));
            const rt::SqlStatus inserted = transaction.execute(insertRow(independentFee, year), params);
            if (inserted.failed())
                return fail(inserted);
        }
    }
    if (const rt::SqlStatus committed = transaction.commit(); committed.failed())
        return fail(committed);
    return true;
}

} // namespace production
