/*
 * Fills the list that the expression tests share, with values chosen so that filters, sorts,
 * lookups and aggregates have distinct expected results. Changing a row here changes the row
 * numbers those tests expect.
 */
#include "sample_list.h"

namespace rt::expr::test {

rt::Decimal dec(const char* text)
{
    // The parse result is dereferenced unchecked, so text must be a valid decimal.
    return *rt::Decimal::parse(text);
}

SampleList::SampleList()
    : context({"spdm", "spxx_spmc", "sl", "dj", "lx", "rq", "bz", "zjm"})
{
    // Column indexes count from 0: 1 is spxx_spmc, and 4 in setDisplayText below is lx.
    context.columnNames().addAlias("spxx.spmc", 1);
    context.addRow({"A001", "诺基亚手机", dec("2.5"), dec("100.00"), 1, QDate(2021, 3, 15), "备注~1", "NJYSJ"});
    // An empty {} among the cells is a null value, not an empty text.
    context.addRow({"A002", "摩托罗拉", dec("1"), dec("1999.99"), 2, QDate(2021, 3, 16), {}, "MTLL"});
    context.addRow({"B001", "华为", {}, dec("0.5"), 1, {}, "50%", "HW"});
    context.addRow({"b002", "Apple iPhone", dec("3"), dec("10"), 3, QDate(2020, 12, 31), "it's \"x\"", "apple"});
    context.setCurrentRow(1);
    context.setRowsPerPage(2);
    context.setGroups(1, {RowRange{1, 2}, RowRange{3, 4}});
    context.setDescribeAnswer("spdm.X", "500");
    context.setDescribeAnswer("spdm.Width", "300");
    // Only codes 1 and 2 get a display text; row 4 holds code 3, which has none.
    context.setDisplayText(4, "1", "销售");
    context.setDisplayText(4, "2", "退货");
    context.setCurrentDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));

    functions.add("f_printrow", 0, 0, [](std::span<const rt::Value>) { return rt::Value(2); });
    functions.add("uf_money2string", 1, 1, [](std::span<const rt::Value> args) {
        return args[0].isNull() ? rt::Value("") : rt::Value("大写" + args[0].toString());
    });
    context.setFunctions(&functions);
}

} // namespace rt::expr::test
