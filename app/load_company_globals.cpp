#include "load_company_globals.h"

#include "common/globals/app_globals.h"
#include "common/globals/global_text.h"

#include "db/transaction.h"

#include <array>

namespace app {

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
    g.ugsmc = common::globalText(columns[0]);
    g.ugsdm = common::globalText(columns[1]);
    g.u_sfzdjs = int(columns[2].toInteger());
    g.ud_qzd = columns[3].toDecimal();
    g.ugsdz = common::globalText(columns[4]);
    g.ugsyb = common::globalText(columns[5]);
    g.ulxdh = common::globalText(columns[6]);
    g.udwsh = common::globalText(columns[7]);
    g.ukhyh = common::globalText(columns[8]);
    g.uyhzh = common::globalText(columns[9]);
    g.ufzr = common::globalText(columns[10]);
    g.ulxr = common::globalText(columns[11]);
    g.uyw1 = common::globalText(columns[12]);
    g.uyw2 = common::globalText(columns[13]);
    g.uyw3 = common::globalText(columns[14]);
    return read;
}

} // namespace app
