#include "load_company_globals.h"

#include "common/globals/app_globals.h"

#include "db/transaction.h"

#include <array>

namespace app {

namespace {

// A stored empty text stays an empty, not a null, string: readers of uyw1 tell them apart.
QString textOf(const rt::Value& value)
{
    if (value.isNull())
        return QString();
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

rt::SqlStatus loadCompanyGlobals(rt::Transaction& transaction)
{
    std::array<rt::Value, 15> columns;
    QList<rt::Value*> into;
    for (rt::Value& column : columns)
        into.append(&column);
    const rt::SqlStatus read = transaction.selectInto(
        u"SELECT dwmc, gsdm, sfzdjs, qzd, dwdz, dwyb, lxdh, dwsh, khyh, yhzh, fzr, lxr, yw1, yw2, yw3 FROM dwxx",
        {}, into);
    if (!read.ok())
        return read;
    common::AppGlobals& g = common::globals();
    g.ugsmc = textOf(columns[0]);
    g.ugsdm = textOf(columns[1]);
    g.u_sfzdjs = int(columns[2].toInteger());
    g.ud_qzd = columns[3].toDecimal();
    g.ugsdz = textOf(columns[4]);
    g.ugsyb = textOf(columns[5]);
    g.ulxdh = textOf(columns[6]);
    g.udwsh = textOf(columns[7]);
    g.ukhyh = textOf(columns[8]);
    g.uyhzh = textOf(columns[9]);
    g.ufzr = textOf(columns[10]);
    g.ulxr = textOf(columns[11]);
    g.uyw1 = textOf(columns[12]);
    g.uyw2 = textOf(columns[13]);
    g.uyw3 = textOf(columns[14]);
    return read;
}

} // namespace app
