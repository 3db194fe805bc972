// Which rows each console's condition table admits, over one small set of rows: one table of
// cases per console, each case the fields filled after the console opened (on 3 March 2024)
// and the documents of the rows found. Values are bound, so quotes are plain characters and
// % and _ keep their pattern meaning only in the LIKE conditions.
#include "console_fixture.h"

#include "list/instance/list_instance.h"

#include <QTest>

#include <gtest/gtest.h>

namespace queries::test {
namespace {

// One search and its expected outcome. The table test opens the console, fills the fields, clicks
// cb_1 and compares one column of the rows then shown with the expected list.
struct Case {
    // Class name of the window to open. It is converted as Latin-1, so it has to stay plain ASCII.
    const char* console;
    // Goes only into the failure trace, next to the console's name, so its wording has no effect
    // on the search.
    const char* what;
    // Filled in the order given. An empty list leaves everything as the opening set it, dates
    // included, which is how the opening's week is tested; a case that should see rows of any date
    // has to clear both dates itself.
    ConsoleFixture::Fields fields;
    // Sorted, joined by commas and with repeats kept, in the form ConsoleFixture::found returns. A
    // document stands once for each of its rows found: XS1 has three sale lines, so an unnarrowed
    // sales search lists it three times. Empty text means that no row may be found.
    const char* found;
    // The cash consoles name xjdjhm instead, and a few cases name sjch, because serials tell apart
    // lines that share one document number.
    const char* column = "djhm";
};

// Emptying em_1 lifts the start and emptying em_2 lifts the end of the period. Without this the
// dates set at opening stay in force and hide older rows: XS3 appears in the sales query only once
// the start is cleared.
const ConsoleFixture::Fields kNoDates = {{"em_1", ""}, {"em_2", ""}};

// The list is taken by value, so the entries are added to a copy and the caller's list stays as it
// was.
ConsoleFixture::Fields withoutDates(ConsoleFixture::Fields fields)
{
    // The empty dates go in front because fill works through the list in order and the last entry
    // for a control wins. A date passed in by the caller would therefore still take effect.
    fields.insert(fields.begin(), kNoDates.begin(), kNoDates.end());
    return fields;
}

// Many cases rest on a near miss among the fixture's rows. The partner 一号店 leaves out XS3, whose
// partner 一号店东 merely begins with it. The serial digits 0011 sit inside 8600001111, which one line
// of XS1 and the line of TH1 carry, so XS1 is expected once and not three times. The repair serial
// 356 finds 3560001 and 3561111 but not 0356001, where the digits come later. Changing a fixture
// row can thus alter expectations in several consoles at once.
const std::vector<Case>& cases()
{
    // Built on the first call and shared afterwards. The same input can have different outcomes by
    // console, so a case can't be copied from one block to another unchecked: blanks typed as a
    // handler find nothing in the sales query but add no condition in the stock count, and "none"
    // is searched for as a product name in the transfer query but ignored as a model there. The
    // category 日常费用 stands under two codes, 01 and 03, and must still find QF1 and QF2, which hold
    // 01.
    static const std::vector<Case> table = {
        // The sales query: kinds 2 and 41.
        {"w_cx_xs", "nothing filled", withoutDates({}), "TH1,XS1,XS1,XS1,XS2,XS3"},
        {"w_cx_xs", "the opening's week, its last day whole", {}, "TH1,XS1,XS1,XS1,XS2"},
        {"w_cx_xs", "only the end date", {{"em_1", ""}, {"em_2", "2024-02-28"}}, "XS1,XS1,XS1,XS3"},
        {"w_cx_xs", "a start after the end", {{"em_1", "2024-03-02"}, {"em_2", "2024-03-01"}}, ""},
        {"w_cx_xs", "a partner: that name whole", withoutDates({{"ddlb_name", "一号店"}}), "TH1,XS1,XS1,XS1"},
        {"w_cx_xs", "blanks in the partner add nothing", withoutDates({{"ddlb_name", "   "}}), "TH1,XS1,XS1,XS1,XS2,XS3"},
        {"w_cx_xs", "the empty warehouse adds nothing", withoutDates({{"ddlb_1", ""}}), "TH1,XS1,XS1,XS1,XS2,XS3"},
        {"w_cx_xs", "a warehouse", withoutDates({{"ddlb_1", "分仓"}}), "XS2"},
        {"w_cx_xs", "a handler: exactly that name", withoutDates({{"ddlb_2", "张三"}}), "XS1,XS1,XS1"},
        {"w_cx_xs", "a handler with a typed %", withoutDates({{"ddlb_2", "张三%"}}), "XS1,XS1,XS1,XS2"},
        {"w_cx_xs", "blanks in the handler are a value", withoutDates({{"ddlb_2", "   "}}), ""},
        {"w_cx_xs", "a category: its name's beginning", withoutDates({{"ddlb_3", "手机配"}}), "XS2"},
        {"w_cx_xs", "blanks in the category are a value", withoutDates({{"ddlb_3", "  "}}), ""},
        {"w_cx_xs", "digits of a serial anywhere", withoutDates({{"sle_6", "0011"}}), "TH1,XS1"},
        {"w_cx_xs", "a name with a quote", withoutDates({{"sle_1", "乙'机"}}), "XS1"},
        {"w_cx_xs", "part of a name without 模糊查询", withoutDates({{"sle_1", "机"}}), ""},
        {"w_cx_xs", "part of a name with 模糊查询", withoutDates({{"sle_1", "机"}, {"cbx_1", "1"}}), "TH1,XS1,XS1,XS1,XS3"},
        {"w_cx_xs", "a remark's word contained", withoutDates({{"sle_7", " 优惠 "}}), "XS1,XS1,XS1"},
        {"w_cx_xs", "a maker", withoutDates({{"sle_5", "甲厂"}}), "TH1,XS1,XS1,XS1,XS2,XS3"},
        {"w_cx_xs", "a model with a leading blank", withoutDates({{"sle_3", " XB"}}), ""},
        // The exchange query: kind 45.
        {"w_cx_xshj", "nothing filled", withoutDates({}), "HJ1,HJ2"},
        {"w_cx_xshj", "a remark equal once trimmed", withoutDates({{"sle_7", " 换机 "}}), "HJ1"},
        {"w_cx_xshj", "digits of the new serial", withoutDates({{"sle_5", "777"}}), "HJ1"},
        {"w_cx_xshj", "digits of the old serial", withoutDates({{"sle_6", "444000"}}), "HJ1,HJ2"},
        {"w_cx_xshj", "none typed adds nothing", withoutDates({{"sle_5", "none"}}), "HJ1,HJ2"},
        {"w_cx_xshj", "a warehouse", withoutDates({{"ddlb_1", "分仓"}}), "HJ2"},
        // The repair query: kinds 431 and 441.
        {"w_cx_wxd", "both repair kinds", withoutDates({}), "WX1,WX1,WX2"},
        {"w_cx_wxd", "a serial by its beginning", withoutDates({{"sle_6", "356"}}), "3560001,3561111", "sjch"},
        {"w_cx_wxd", "the returning maker", withoutDates({{"ddlb_name", "甲厂"}}), "WX1,WX1"},
        {"w_cx_wxd", "the customer contained, trimmed", withoutDates({{"sle_5", " 陈 "}}), "WX1,WX1"},
        {"w_cx_wxd", "a remark equal once trimmed", withoutDates({{"sle_7", "屏坏 "}}), "WX1,WX1,WX2"},
        {"w_cx_wxd", "a typed major category", withoutDates({{"sle_4", "手机"}}), "WX1,WX1,WX2"},
        {"w_cx_wxd", "typed joined names find no major", withoutDates({{"sle_4", "手机翻盖"}}), ""},
        // The transfer query: receiving lines (kind 3).
        {"w_cx_ckdb", "receiving lines only", withoutDates({}), "DB1,DB1,DB2"},
        {"w_cx_ckdb", "only unsold serials", withoutDates({{"cbx_2", "1"}}), "S1,S3", "sjch"},
        {"w_cx_ckdb", "the giving warehouse by its code", withoutDates({{"ddlb_1", "主仓库"}}), "DB1,DB1"},
        {"w_cx_ckdb", "the receiving warehouse", withoutDates({{"ddlb_name", "主仓库"}}), "DB2"},
        {"w_cx_ckdb", "a remark equal once trimmed", withoutDates({{"sle_7", "  调拨"}}), "DB1,DB1"},
        {"w_cx_ckdb", "a serial by its beginning", withoutDates({{"sle_6", "1"}}), ""},
        {"w_cx_ckdb", "a handler whole", withoutDates({{"ddlb_2", "赵六"}}), "DB1,DB1"},
        {"w_cx_ckdb", "a product name equal", withoutDates({{"sle_1", "甲机"}}), "DB1,DB2"},
        {"w_cx_ckdb", "part of a name with 模糊查询", withoutDates({{"sle_1", "机"}, {"cbx_1", "1"}}), "DB1,DB1,DB2"},
        {"w_cx_ckdb", "a product name with a quote", withoutDates({{"sle_1", "乙'机"}}), "DB1"},
        {"w_cx_ckdb", "none typed as a product name is a name", withoutDates({{"sle_1", "none"}}), ""},
        {"w_cx_ckdb", "none typed as a model adds nothing", withoutDates({{"sle_3", "none"}}), "DB1,DB1,DB2"},
        {"w_cx_ckdb", "a blank in the handler is a value", withoutDates({{"ddlb_2", " "}}), ""},
        {"w_cx_ckdb", "a giving warehouse no warehouse bears", withoutDates({{"ddlb_1", "无此仓"}}), ""},
        {"w_cx_ckdb", "a start after the end", {{"em_1", "2024-03-02"}, {"em_2", "2024-03-01"}}, ""},
        // The price-adjustment query: kind 444.
        {"w_cx_jhtj", "nothing filled", withoutDates({}), "TC1,TC2"},
        {"w_cx_jhtj", "a name equal without 模糊查询", withoutDates({{"sle_1", "甲"}}), ""},
        {"w_cx_jhtj", "a name contained with 模糊查询", withoutDates({{"sle_1", "甲"}, {"cbx_1", "1"}}), "TC1"},
        {"w_cx_jhtj", "a handler whole", withoutDates({{"ddlb_2", "赵六"}}), "TC1"},
        {"w_cx_jhtj", "a handler and %", withoutDates({{"ddlb_2", "赵六%"}}), "TC1,TC2"},
        {"w_cx_jhtj", "a serial by its beginning", withoutDates({{"sle_6", "T1"}}), "TC1"},
        {"w_cx_jhtj", "a serial's middle", withoutDates({{"sle_6", "100"}}), ""},
        {"w_cx_jhtj", "a supplier with a quote", withoutDates({{"ddlb_name", "O'Neil"}}), "TC2"},
        {"w_cx_jhtj", "the supplier at none adds nothing", withoutDates({{"ddlb_name", "none"}}), "TC1,TC2"},
        {"w_cx_jhtj", "none typed as a product name is a name", withoutDates({{"sle_1", "none"}}), ""},
        {"w_cx_jhtj", "a blank in the serial is a value", withoutDates({{"sle_6", " "}}), ""},
        // The stock-count query: kind 5, empty dates at opening.
        {"w_cx_cktz", "every count line", {}, "PD1,PD2"},
        {"w_cx_cktz", "the zero date adds nothing", {{"em_1", "0000-00-00"}}, "PD1,PD2"},
        {"w_cx_cktz", "one character of a handler", {{"sle_1", "孙"}}, "PD1"},
        {"w_cx_cktz", "a partial product code", {{"sle_2", "P00"}}, ""},
        {"w_cx_cktz", "a whole product code", {{"sle_2", "P002"}}, "PD2"},
        {"w_cx_cktz", "a warehouse", {{"ddlb_2", "分仓"}}, "PD2"},
        {"w_cx_cktz", "the empty warehouse item", {{"ddlb_2", ""}}, "PD1,PD2"},
        {"w_cx_cktz", "blanks in the handler add nothing", {{"sle_1", "  "}}, "PD1,PD2"},
        {"w_cx_cktz", "none as a product code adds nothing", {{"sle_2", "none"}}, "PD1,PD2"},
        // The receipt query: cash rows of kind 2.
        {"w_cx_sk", "the opening's week", {}, "SK1", "xjdjhm"},
        {"w_cx_sk", "every receipt", withoutDates({}), "SK1,SK2", "xjdjhm"},
        {"w_cx_sk", "a partner with a quote", withoutDates({{"ddlb_1", "O'Neil"}}), "SK1", "xjdjhm"},
        {"w_cx_sk", "one character of a handler", withoutDates({{"sle_1", "三"}}), "SK1", "xjdjhm"},
        {"w_cx_sk", "an account", withoutDates({{"ddlb_2", "Z2"}}), "SK2", "xjdjhm"},
        {"w_cx_sk", "a payment method", withoutDates({{"ddlb_3", "转帐"}}), "SK2", "xjdjhm"},
        // The payment query: cash rows of kind 1, the same conditions.
        {"w_cx_fk", "the opening's week", {}, "FK1", "xjdjhm"},
        {"w_cx_fk", "partner, handler and account together",
         withoutDates({{"ddlb_1", "甲厂"}, {"sle_1", "张"}, {"ddlb_2", "Z1"}}), "FK1", "xjdjhm"},
        {"w_cx_fk", "another account", withoutDates({{"ddlb_2", "Z2"}}), "", "xjdjhm"},
        {"w_cx_fk", "a partner with a quote", withoutDates({{"ddlb_1", "O'Neil"}}), "", "xjdjhm"},
        // The other-expense and other-income queries: kinds 3 and 4.
        {"w_cx_fk_qtfy", "the opening's week", {}, "QF1", "xjdjhm"},
        {"w_cx_fk_qtfy", "a handler searched with its blanks", withoutDates({{"sle_1", " 王 "}}), "QF1", "xjdjhm"},
        {"w_cx_fk_qtfy", "a handler contained", withoutDates({{"sle_1", "王"}}), "QF1,QF2", "xjdjhm"},
        {"w_cx_fk_qtfy", "an account", withoutDates({{"ddlb_2", "Z2"}}), "QF2", "xjdjhm"},
        {"w_cx_sk_qtfy", "the opening's week, its last day whole", {}, "QS1,QS2", "xjdjhm"},
        {"w_cx_sk_qtfy", "a handler contained", withoutDates({{"sle_1", "李"}}), "QS1", "xjdjhm"},
        {"w_cx_sk_qtfy", "an account", withoutDates({{"ddlb_2", "Z2"}}), "QS2", "xjdjhm"},
        // The money flow query: every cash row.
        {"w_cx_xjwl", "the opening's week", {}, "FK1,QF1,QS1,QS2,SK1", "xjdjhm"},
        {"w_cx_xjwl", "nothing filled", withoutDates({}), "FK1,QF1,QF2,QS1,QS2,SK1,SK2", "xjdjhm"},
        {"w_cx_xjwl", "receipts only", withoutDates({{"rb_2", "1"}}), "SK1,SK2", "xjdjhm"},
        {"w_cx_xjwl", "payments only", withoutDates({{"rb_3", "1"}}), "FK1", "xjdjhm"},
        {"w_cx_xjwl", "other expenses only", withoutDates({{"rb_4", "1"}}), "QF1,QF2", "xjdjhm"},
        {"w_cx_xjwl", "other income only", withoutDates({{"rb_5", "1"}}), "QS1,QS2", "xjdjhm"},
        {"w_cx_xjwl", "the partner at none adds nothing", withoutDates({{"ddlb_1", "none"}}), "FK1,QF1,QF2,QS1,QS2,SK1,SK2", "xjdjhm"},
        {"w_cx_xjwl", "only the end date", {{"em_1", ""}, {"em_2", "2024-02-28"}}, "FK1,QF2,SK2", "xjdjhm"},
        {"w_cx_xjwl", "one character of a handler", withoutDates({{"ddlb_5", "王"}}), "QF1,QF2", "xjdjhm"},
        {"w_cx_xjwl", "a remark's word, trimmed", withoutDates({{"sle_3", " 房租 "}}), "QF1", "xjdjhm"},
        {"w_cx_xjwl", "a category by its code", withoutDates({{"ddlb_3", "财务收入"}}), "QS1,QS2", "xjdjhm"},
        {"w_cx_xjwl", "a category name held twice", withoutDates({{"ddlb_3", "日常费用"}}), "QF1,QF2", "xjdjhm"},
        {"w_cx_xjwl", "a subject", withoutDates({{"sle_2", "利息"}}), "QS1,QS2", "xjdjhm"},
        {"w_cx_xjwl", "a partner with a quote", withoutDates({{"ddlb_1", "O'Neil"}}), "SK1", "xjdjhm"},
    };
    return table;
}

// Adds nothing to the fixture but a suite name of its own; the inherited SetUp runs before each
// test below and supplies the clock, the window classes and the rows.
class ConsoleCriteria : public ConsoleFixture {};

// All cases run inside one test and so share a single SetUp. That works because each case opens
// its own window and only searches, leaving the rows as they were for the next one.
TEST_F(ConsoleCriteria, EachConsolesTableAdmitsItsRows)
{
    for (const Case& c : cases()) {
        // Names the console and the case in any failure reported during this round of the loop;
        // without it a failed comparison would not tell which case it belongs to.
        SCOPED_TRACE(std::string(c.console) + ": " + c.what);
        rt::Window& w = open(QString::fromLatin1(c.console));
        // Must be fatal: the next line calls into the list's instance, and without a store the
        // later comparisons would mean nothing. The list's last error is printed as the reason.
        ASSERT_TRUE(list(w, "dw_cx_qd").store()) << list(w, "dw_cx_qd").lastError().toStdString();
        // Taken before the search, so that the comparison after the click shows whether the search
        // left its own conditions behind in the statement.
        const QString statement = list(w, "dw_cx_qd").instance()->sqlSelect();
        // Comes after the opening, since the fields given here are meant to replace the values the
        // window set for itself.
        fill(w, c.fields);
        click(w, "cb_1");
        // Both sides are sorted, so the order of the rows doesn't matter here, but their number
        // does: a line found twice or missed once makes the texts differ.
        EXPECT_EQ(found(w, c.column), QString::fromUtf8(c.found));
        // The kind condition stays, and the statement is the definition's again.
        EXPECT_EQ(list(w, "dw_cx_qd").instance()->sqlSelect(), statement);
        // Holds for the cases with an empty expectation too: a search that finds nothing may not
        // leave a message window open.
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
        // Closing gives the next case a newly opened window. Fields filled here would otherwise
        // carry over, since fill touches only the controls it is given.
        rt::close(&w);
    }
    // Checked once after the loop, as the recorded messages cover all cases; a dialog raised by
    // any one of them fails the test here, outside that case's trace.
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// Searches twice in the same window, which the table of cases never does.
TEST_F(ConsoleCriteria, ASecondSearchKeepsOnlyItsOwnConditions)
{
    rt::Window& w = open(QStringLiteral("w_cx_xs"));
    // 甲机 is product P001, which two of the three XS1 lines carry, together with TH1 and XS3.
    fill(w, withoutDates({{"sle_1", "甲机"}}));
    click(w, "cb_1");
    EXPECT_EQ(found(w), QStringLiteral("TH1,XS1,XS1,XS3"));
    // The dates are not named, so they stay empty from the first fill. The only row of the
    // warehouse 分仓 is XS2, and its product is P003; if the name condition of the first search were
    // still there, nothing would be found.
    fill(w, {{"sle_1", ""}, {"ddlb_1", "分仓"}});
    click(w, "cb_1");
    EXPECT_EQ(found(w), QStringLiteral("XS2"));
}

// The payment query with every field filled: each payment below misses one condition but
// the first two, and a second search with the partner alone keeps none of the first's.
TEST_F(ConsoleCriteria, ThePaymentQueryKeepsThePaymentsMeetingEveryField)
{
    // FA shows that the handler is matched by containing the text, and FB lies on the very first
    // day of the period. FD falls on the day after its end, FE differs in partner, FF in handler,
    // FG in account and FH in payment method. SA fits every field but is a receipt, kind 2. The
    // word 现金 is both an account and a payment method, so FG and FH also show that the two fields
    // go to their own columns.
    exec(QStringLiteral(
        "INSERT INTO yhda (orderno, unit, khxz) VALUES ('x1', '示例单位', '供应商');"
        "INSERT INTO yhzh (zh, zhmc) VALUES ('现金', '现金'), ('银行', '银行');"
        "INSERT INTO skfs (skfs, skmc) VALUES ('01', '支票'), ('02', '现金');"
        "INSERT INTO xjdj (xjdjhm, rq, orderno, jsr, zh, fkje, skje, lx, wb2) VALUES"
        " ('FA', '2014-01-15 00:00:00', 'x1', '老甲', '现金', 1, 0, 1, '支票'),"
        " ('FB', '2014-01-01 00:00:00', 'x1', '甲', '现金', 1, 0, 1, '支票'),"
        " ('FD', '2014-02-01 00:00:00', 'x1', '甲', '现金', 1, 0, 1, '支票'),"
        " ('FE', '2014-01-15 00:00:00', 'm1', '甲', '现金', 1, 0, 1, '支票'),"
        " ('FF', '2014-01-15 00:00:00', 'x1', '乙', '现金', 1, 0, 1, '支票'),"
        " ('FG', '2014-01-15 00:00:00', 'x1', '甲', '银行', 1, 0, 1, '支票'),"
        " ('FH', '2014-01-15 00:00:00', 'x1', '甲', '现金', 1, 0, 1, '现金'),"
        " ('SA', '2014-01-15 00:00:00', 'x1', '甲', '现金', 0, 1, 2, '支票'),"
        " ('FQ', '2013-12-01 00:00:00', 'k2', '丙', '银行', 1, 0, 1, '现金');"));
    rt::Window& w = open(QStringLiteral("w_cx_fk"));
    fill(w, withoutDates({}));
    click(w, "cb_1");
    // FK1 comes from the fixture's rows, and SA stays out because of its kind.
    EXPECT_EQ(found(w, "xjdjhm"), QStringLiteral("FA,FB,FD,FE,FF,FG,FH,FK1,FQ"));  // every payment
    fill(w, {{"em_1", "2014-01-01"}, {"em_2", "2014-01-31"}, {"ddlb_1", "示例单位"}, {"ddlb_2", "现金"}, {"ddlb_3", "支票"}});
    // Sent as a key event carrying text, with no key code that would stand for this character, so
    // it reaches the field as typing does and not through setText. The field is still empty at
    // this point, so its whole content becomes 甲.
    QTest::sendKeyEvent(QTest::Click, w.control(QStringLiteral("sle_1")), Qt::Key_unknown, QStringLiteral("甲"),
                        Qt::NoModifier);
    click(w, "cb_1");
    EXPECT_EQ(found(w, "xjdjhm"), QStringLiteral("FA,FB"));
    // FQ differs from the first search in period, partner, handler, account and payment method
    // alike, so a single condition left over would hide it.
    fill(w, withoutDates({{"ddlb_1", "O'Neil"}, {"ddlb_2", ""}, {"ddlb_3", ""}, {"sle_1", ""}}));
    click(w, "cb_1");
    EXPECT_EQ(found(w, "xjdjhm"), QStringLiteral("FQ"));
}

TEST_F(ConsoleCriteria, TheCurrentWarehouseLocksTheExchangeQuerysWarehouse)
{
    // Set before the window opens, so that the two controls are checked as the opening leaves
    // them.
    common::globals().uckmc = QStringLiteral("分仓");
    rt::Window& w = open(QStringLiteral("w_cx_xshj"));
    EXPECT_FALSE(w.control<QWidget>(QStringLiteral("ddlb_1"))->isEnabled());
    EXPECT_FALSE(w.control<QWidget>(QStringLiteral("cb_6"))->isEnabled());
    // No warehouse is filled in here, yet HJ1 of the other warehouse has to stay out: the
    // restriction comes from the global value alone.
    fill(w, kNoDates);
    click(w, "cb_1");
    EXPECT_EQ(found(w), QStringLiteral("HJ2"));
    // The globals are shared by the whole program, and a value left here would reach the tests
    // that follow. The checks above are EXPECTs, which let the test run on to this line after a
    // failure.
    common::globals().uckmc.clear();
}

TEST_F(ConsoleCriteria, TheMoneyFlowIsOrderedByDateOnlyWhenNarrowed)
{
    rt::Window& w = open(QStringLiteral("w_cx_xjwl"));
    // SK1 is written before SK2 but has the later date, so the two orders can be told apart.
    fill(w, withoutDates({{"rb_2", "1"}}));
    click(w, "cb_1");
    // Uses shown and not found, because found sorts the values and would hide the order being
    // tested.
    EXPECT_EQ(shown(w, "xjdjhm", "dw_cx_qd"), QStringLiteral("SK2,SK1"));
    // Clicking rb_1 releases rb_2, so the second search is no longer limited to receipts; the
    // dates are still empty from the first fill.
    fill(w, {{"rb_1", "1"}});
    click(w, "cb_1");
    // The plain statement gives the rows in the order they were written.
    EXPECT_EQ(shown(w, "xjdjhm", "dw_cx_qd"), QStringLiteral("SK1,SK2,FK1,QF1,QF2,QS1,QS2"));
}

} // namespace
} // namespace queries::test
