// What the program's lists and prints show of a stored figure or date where their layouts give
// it no format of its own: the value as it is (1234.5, not 1,234.50), a date with its time; and
// where a day-only date is kept for a field too narrow for the time, the day.
#include "app/register_all_functions.h"

#include "tests/documents/support/lines_shown.h"

#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* definition;
    const char16_t* column;
    const char* stored;
    const char* heading;   // the grid's heading of the column; null: read from the printed page
    const char* shown;
};

// One row holding `stored` in `column`, on screen under its heading or on the printed page.
QString shownOf(const Case& c)
{
    rt::list::ListControl list(QStringLiteral("dw_1"), rt::UnitRect{0, 0, 4000, 1000});
    EXPECT_EQ(list.setDataObject(rt::list::programDefinitions(), QString::fromLatin1(c.definition)), 1);
    EXPECT_GT(list.store()->insertRow(0), 0);
    EXPECT_EQ(list.store()->setItem(1, QStringView(c.column), rt::Value(QString::fromLatin1(c.stored))), 1);
    if (c.heading)
        return test::shownUnder(list, 1, QString::fromUtf8(c.heading));
    rt::list::ListReport report(*list.store());
    QStringList printed;
    for (const rt::list::ReportPrimitive& figure : report.document().page(1).primitives)
        if (figure.object == QStringView(c.column) && !figure.text.isEmpty())
            printed << figure.text;
    return printed.join(u'|');
}

TEST(ShownFigures, FiguresAndDatesShowAsTheirLayoutsGiveThem)
{
    app::registerAllFunctions(rt::expr::programFunctions());
    const Case cases[] = {
        {"d_spxx", u"kcsx", "1234.5", "库存上限", "1234.5"},
        {"d_spxx", u"yssj1", "1234.5", "预售价", "1234.5"},
        {"d_htxx_sp", u"htsp_sl", "1234.5", "数量", "1234.5"},
        {"d_htxx_sp", u"htsp_dj", "1234.5", "单价", "1234.5"},
        {"d_xjyh", u"skje", "1234.5", "收款金额", "1234.5"},
        {"d_xszjrb", u"xsje", "1234.5", "销售金额", "1234.5"},
        {"d_kcbj", u"spxx_kcsx", "1234.5", "库存上限", "1234.5"},
        {"d_kcbj", u"spkc_sl", "3", "库存数量", "3"},
        {"d_fkd", u"rq", "2014-04-02", "日期", "2014-04-02"},
        {"d_spxx_p", u"yssj2", "1234.5", nullptr, "1234.5"},
        {"d_htxxlr_1_print", u"htsp_zje", "1234.5", nullptr, "1234.5"},
        {"d_xjyh_print", u"fkje", "1234.5", nullptr, "1234.5"},
        {"d_xsd_print_new_wch", u"ywdj_rq", "2014-04-02", nullptr, "2014-04-02 00:00:00"},
        {"d_bjd_print", u"ywdj_rq", "2014-04-02", nullptr, "2014-04-02 00:00:00"},
        {"d_bjd_print", u"ywdjmx_dj", "80", nullptr, "80"},
        {"d_cprkd_print_new", u"ywdj_rq", "2014-04-02", nullptr, "2014-04-02"},
        {"d_cprkd_print_new", u"ywdjmx_dj", "80", nullptr, "80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.definition) + " " + QString::fromUtf16(c.column).toStdString());
        EXPECT_EQ(shownOf(c), QString::fromUtf8(c.shown));
    }
}

} // namespace
