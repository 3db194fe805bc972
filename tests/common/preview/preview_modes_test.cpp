/*
 * Opens previews with a record whose bz selects the mode, and checks what each mode shows: the
 * number of rows, the texts put into the layout and whether cb_8 is enabled. Rows and globals have
 * to be in place before inPreview is called, because the window has already read them when the
 * body runs. Most tests use the plain fixture; the customer statement has a subclass that builds
 * its record and collects its two balances with their labels.
 */
#include "preview_fixture.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "widgets/command_button.h"

namespace {

using PreviewModes = PreviewFixture;

// Tests that use this record must add their lines under the same djhm or replace it. Entries 1 to
// 9 get distinct texts, so a check on t_5 or t_8 also shows which entry landed there.
common::st_preview documentRecord(qint16 mode, const QString& layout = QStringLiteral("d_pv_document"))
{
    common::st_preview record;
    record.s_dataname = layout;
    record.bz = mode;
    record.djhm = QStringLiteral("JH20140401001");
    for (int i = 1; i <= 9; ++i)
        record.text[i] = QStringLiteral("文%1").arg(i);
    return record;
}

// The row count is rounded up to a multiple of the rows per page: 6 lines at 4 give 8, and 71 at
// 70 give 140. A full page gets no extra page (8 stays 8), and a document without lines stays at 0
// instead of getting a blank page.
TEST_F(PreviewModes, TheDocumentModeFillsItsLastPageToTheRowsPerPage)
{
    // (rows per page, lines) → rows shown
    const struct {
        int perPage;
        int lines;
        int shown;
    } cases[] = {{4, 6, 8}, {4, 8, 8}, {4, 3, 4}, {4, 0, 0}, {10, 3, 10}, {1, 5, 5}, {70, 71, 140}};
    for (const auto& c : cases) {
        // The cases share one database and one document number. Without the delete the lines would
        // add up, and the second case would see 14 instead of 8.
        exec(QStringLiteral("DELETE FROM pv_lines"));
        addDocumentLines(QStringLiteral("JH20140401001"), c.lines);
        common::globals().u_printrow = c.perPage;
        inPreview(documentRecord(-3), [&](common::PreviewWindow& preview) {
            EXPECT_EQ(preview.dw_pre->rowCount(), c.shown) << c.perPage << " per page, " << c.lines << " lines";
            EXPECT_FALSE(preview.cb_8->isEnabled());
        });
    }
}

// Both 0 and -5 act as 1, so nothing is filled and each line takes a page: 3 lines give 3 rows on
// 3 pages. 85 acts as 70, so 71 lines need a second block and give 140 rows; taken literally it
// would give 85.
TEST_F(PreviewModes, RowsPerPageOutsideOneToSeventyReadAsTheNearestEnd)
{
    // (setting, lines) → rows shown and pages printed (0: too many lines for one sheet to tell)
    const struct {
        int setting;
        int lines;
        int shown;
        int pages;
    } cases[] = {{0, 3, 3, 3}, {-5, 2, 2, 2}, {85, 71, 140, 0}};
    for (const auto& c : cases) {
        exec(QStringLiteral("DELETE FROM pv_lines"));
        addDocumentLines(QStringLiteral("JH20140401001"), c.lines);
        common::globals().u_printrow = c.setting;
        // The limits have to hold in both windows, so each setting is tried in one after the other
        // on the same lines.
        for (const QString& window : {QStringLiteral("w_preview"), QStringLiteral("w_preview_dj")})
            inPreview(documentRecord(-3), [&](common::PreviewWindow& preview) {
                EXPECT_EQ(preview.dw_pre->rowCount(), c.shown) << window.toStdString() << " at " << c.setting;
                if (c.pages > 0)
                    EXPECT_EQ(pageCount(preview), c.pages) << window.toStdString() << " at " << c.setting;
            }, window);
    }
}

TEST_F(PreviewModes, AContractFillsToFourWhateverTheRowsPerPage)
{
    exec(QStringLiteral("INSERT INTO pv_contract (htno, jf, spxx_xh) VALUES ('HT001', '甲方', 'X1')"));
    // Differs from the 4 expected below, and from the fixture's own 4, so the result cannot come
    // from this setting: one line would otherwise fill to 10.
    common::globals().u_printrow = 10;
    common::st_preview record = documentRecord(-71, QStringLiteral("d_pv_contract"));
    // Has to match the htno of the line inserted above.
    record.djhm = QStringLiteral("HT001");
    inPreview(record, [&](common::PreviewWindow& preview) { EXPECT_EQ(preview.dw_pre->rowCount(), 4); });
}

TEST_F(PreviewModes, FiveLinesAtFourPerPagePrintTwoFullPagesWithTheirOwnTotals)
{
    addDocumentLines(QStringLiteral("JH20140401001"), 5);
    inPreview(documentRecord(-3), [&](common::PreviewWindow& preview) {
        // Fatal on purpose, since the checks below read page 2.
        ASSERT_EQ(pageCount(preview), 2);
        // Five lines fill to 8 rows, so page 2 holds rows 5 to 8: the line P5 and three filler
        // rows. The numbering runs on over the fillers, while the page totals count just real
        // lines, 4 on the first page and 1 on the second.
        EXPECT_EQ(pageTexts(preview, 2, QStringLiteral("line_no")), QStringList({"5", "6", "7", "8"}));
        EXPECT_EQ(pageTexts(preview, 2, QStringLiteral("spdm")).value(0), QStringLiteral("P5"));
        EXPECT_EQ(pageTexts(preview, 1, QStringLiteral("page_sl")), QStringList{QStringLiteral("4")});
        EXPECT_EQ(pageTexts(preview, 2, QStringLiteral("page_sl")), QStringList{QStringLiteral("1")});
        // Eight texts from the record; the ninth keeps the layout's own.
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_8")), QStringLiteral("文8"));
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_9")), QStringLiteral("九"));
    });
}

// A caller hands a text without a value for a company field that has none: it prints blank
// as an empty text does, never the layout's own text.
TEST_F(PreviewModes, ATextWithoutAValuePrintsBlank)
{
    addDocumentLines(QStringLiteral("JH20140401001"), 1);
    common::st_preview record = documentRecord(-3);
    // One entry is a null string and the other an empty one that is not null; both must blank the
    // layout's text. Entry 2 keeps its value to show that the remaining texts are still filled.
    record.text[1] = QString();
    record.text[5] = QStringLiteral("");
    inPreview(record, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), QString());
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_5")), QString());
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_2")), QStringLiteral("文2"));
    });
}

// Neither mode adds filler rows: 5 lines at 4 per page stay 5, where mode -3 would show 8. They
// differ in the texts, as -4 stops after the fifth and leaves t_6 with the layout's own text
// although the record has an entry 6, and in the state of cb_8.
TEST_F(PreviewModes, TransferAndQuotationShowExactlyTheirLines)
{
    addDocumentLines(QStringLiteral("JH20140401001"), 5);
    inPreview(documentRecord(-3333), [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 5);
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_8")), QStringLiteral("文8"));
        EXPECT_FALSE(preview.cb_8->isEnabled());
    });
    inPreview(documentRecord(-4), [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 5);
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_5")), QStringLiteral("文5"));
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_6")), QStringLiteral("六"));
        EXPECT_TRUE(preview.cb_8->isEnabled());
    });
}

// Rows are filled to a multiple of four: 1 line gives 4 rows, 6 give 8, a full block of 4 gets
// none and an empty contract stays empty.
TEST_F(PreviewModes, AContractRepeatsItsHeaderOnTheFillerRows)
{
    const struct {
        int lines;
        int shown;
    } cases[] = {{1, 4}, {4, 4}, {6, 8}, {0, 0}};
    for (const auto& c : cases) {
        exec(QStringLiteral("DELETE FROM pv_contract"));
        for (int n = 1; n <= c.lines; ++n)
            exec(QStringLiteral("INSERT INTO pv_contract (htno, jf, spxx_xh, spxx_spmc, htsp_dw, htsp_sl, htsp_dj, htsp_zje, htsp_bz)"
                                " VALUES ('HT001', '甲方', 'X%1', '手机', '台', 2, 100, 200, '备')").arg(n));
        common::st_preview record = documentRecord(-71, QStringLiteral("d_pv_contract"));
        record.djhm = QStringLiteral("HT001");
        inPreview(record, [&](common::PreviewWindow& preview) {
            rt::list::ListStore& rows = *preview.dw_pre->store();
            // Fatal, so that the filler row read below is known to exist.
            ASSERT_EQ(rows.rowCount(), c.shown) << c.lines << " lines";
            EXPECT_TRUE(preview.cb_8->isEnabled());
            if (c.shown > c.lines) {
                // Rows are numbered from 1, so the row count is also the number of the last row,
                // which is a filler whenever more rows are shown than were inserted.
                const int filler = rows.rowCount();
                // The header column is copied to the filler, while the columns of the line are
                // cleared. The amounts are null and not zero, which keeps a blank row distinct
                // from a line worth 0.
                EXPECT_EQ(rows.item(filler, u"jf"), rt::Value(QStringLiteral("甲方")));
                EXPECT_EQ(rows.item(filler, u"spxx_spmc"), rt::Value(QString()));
                EXPECT_TRUE(rows.item(filler, u"htsp_sl").isNull());
                EXPECT_TRUE(rows.item(filler, u"htsp_zje").isNull());
            }
        });
    }
}

TEST_F(PreviewModes, CashDocumentsAndDeliveryListsFillTheCallersOwnList)
{
    // The record carries a plain pointer to this list, so the list has to stay alive until the
    // last inPreview below has returned.
    auto caller = callersList(3);
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_pv_list");
    record.d_dataname = caller.get();
    record.bz = -5;
    record.text[3] = QStringLiteral("三");
    inPreview(record, [&](common::PreviewWindow& preview) {
        // Two blank rows bring the three up to 5.
        EXPECT_EQ(preview.dw_pre->rowCount(), 5);
        EXPECT_FALSE(preview.cb_8->isEnabled());
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), QString());   // unset texts blank
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_3")), QStringLiteral("三"));
    });
    // The blank rows stay in the caller's list; a second print adds none.
    EXPECT_EQ(caller->store()->rowCount(), 5);
    // The list now holds exactly 5 rows, so opening it again must leave it at 5 and not go on to
    // 10.
    inPreview(record, [&](common::PreviewWindow& preview) { EXPECT_EQ(preview.dw_pre->rowCount(), 5); });

    // The same list goes on with its 5 rows, and this mode fills it to 25.
    record.bz = -6;
    inPreview(record, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 25);
        EXPECT_TRUE(preview.cb_8->isEnabled());
    });
}

TEST_F(PreviewModes, APeriodReportRetrievesTheDaysOfThePeriod)
{
    // A and D lie one day outside the period on either side, B and C on its first and last day, so
    // the expected 2 rows show that both ends are included. The values go in by position and
    // depend on the column order in the fixture's CREATE TABLE.
    exec(QStringLiteral("INSERT INTO pv_period VALUES ('A', '2014-03-31 00:00:00'), ('B', '2014-04-01 00:00:00'),"
                        " ('C', '2014-04-30 00:00:00'), ('D', '2014-05-01 00:00:00')"));
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_pv_period");
    record.bz = -101;
    record.date_begin = QDate(2014, 4, 1);
    record.date_end = QDate(2014, 4, 30);
    record.text[1] = QStringLiteral("公司[进货日报(2014-04-01--2014-04-30)]");
    inPreview(record, [&](common::PreviewWindow& preview) {
        ASSERT_EQ(preview.dw_pre->rowCount(), 2);
        EXPECT_EQ(preview.dw_pre->store()->item(1, u"djhm"), rt::Value(QStringLiteral("B")));
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), record.text[1]);
        EXPECT_FALSE(preview.cb_8->isEnabled());
    });
}

// Holds the record of mode -2 for partner K001 and April 2014. The tests insert rows for this
// partner, for K002 and for dates around the period, then check the balances or the detail lists
// against them.
class CustomerStatement : public PreviewFixture {
protected:
    common::st_preview record() const
    {
        common::st_preview statement;
        statement.s_dataname = QStringLiteral("d_pv_statement");
        statement.bz = -2;
        statement.text[2] = QStringLiteral("K001");
        // The quote in the name must reach the layout unchanged; balances() checks it in t_2
        // whenever it is called.
        statement.text[3] = QStringLiteral("王'五");
        statement.date_begin = QDate(2014, 4, 1);
        statement.date_end = QDate(2014, 4, 30);
        return statement;
    }

    // The labels and amounts of the statement: 期初 label, amount, 期末 label, amount.
    QStringList balances()
    {
        QStringList shown;
        inPreview(record(), [&](common::PreviewWindow& preview) {
            for (const char* object : {"t_syk", "t_4", "t_ljsyk", "t_8"})
                shown << layoutText(preview, QString::fromLatin1(object));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_2")), QStringLiteral("王'五"));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_5")), QStringLiteral("2014-04-01"));
        });
        return shown;
    }
};

// A zero balance gets a neutral label, neither receivable nor payable, and its amount prints
// without a leading zero.
TEST_F(CustomerStatement, WithoutAnyDataBothBalancesAreZero)
{
    common::globals().ugsmc = QStringLiteral("华南通讯");
    EXPECT_EQ(balances(), QStringList({"期初金额:", ".00", "期末金额:", ".00"}));
}

TEST_F(CustomerStatement, TheSignOfEachBalanceChoosesItsLabel)
{
    // Opening: −1200.50 owed to the partner. In the period: a sale of 1550.50 (the opening
    // balance counts again) — closing 350 receivable. A quotation, a transfer, a return's
    // cash row and a line after the end never count.
    exec(QStringLiteral(
        "INSERT INTO qcysk VALUES ('K001', 0, 1200.5);"
        "INSERT INTO v_ywdj VALUES ('K001', '2014-04-01 09:30:00', 2, 1550.5, 0);"
        "INSERT INTO v_ywdj VALUES ('K001', '2014-04-02 00:00:00', 20, 999, 0);"
        "INSERT INTO v_ywdj VALUES ('K001', '2014-04-02 00:00:00', 3, 999, 0);"
        "INSERT INTO v_ywdj VALUES ('K001', '2014-05-01 00:00:00', 2, 999, 0);"
        "INSERT INTO v_ywdj VALUES ('K002', '2014-04-02 00:00:00', 2, 999, 0);"
        "INSERT INTO xjdj VALUES ('THXSK001', 'K001', '2014-04-03 00:00:00', 999, 0);"));
    // The amounts print without a sign, since the label carries it: 0 - 1200.50 gives a payable of
    // 1200.50, and -1200.50 + 1550.50 = 350.00 a receivable. The K002 line belongs to another
    // partner. Each row that must not count is worth 999, so one slipping in would shift a balance
    // visibly.
    EXPECT_EQ(balances(), QStringList({"期初应付款:", "1200.50", "期末应收款:", "350.00"}));
}

TEST_F(CustomerStatement, ALineOnTheLastDayCountsInTheClosingBalance)
{
    exec(QStringLiteral("INSERT INTO v_ywdj VALUES ('K001', '2014-03-31 23:00:00', 2, 100, 0);"
                        "INSERT INTO v_ywdj VALUES ('K001', '2014-04-30 18:00:00', 2, 50, 0);"
                        "INSERT INTO xjdj VALUES ('SK001', 'K001', '2014-04-30 00:00:00', 30, 0);"));
    // The opening balance is the 100 from the evening before the period. The closing one is 100 +
    // 50 - 30 = 120. The line of 50 is stamped 18:00 on the last day; if the end date were
    // compared as midnight it would drop out and leave 70.
    EXPECT_EQ(balances(), QStringList({"期初应收款:", "100.00", "期末应收款:", "120.00"}));
}

// One row in each table fits both the partner and the period. The others miss by date (31 March, 1
// May) or by partner (K002), so each list must end up with a single row.
TEST_F(CustomerStatement, TheDetailListsHoldThePartnersLinesAndCashRowsOfThePeriod)
{
    exec(QStringLiteral(
        "INSERT INTO v_ywdj VALUES ('K001', '2014-03-31 00:00:00', 2, 10, 0);"
        "INSERT INTO v_ywdj VALUES ('K001', '2014-04-02 00:00:00', 2, 20, 0);"
        "INSERT INTO v_ywdj VALUES ('K002', '2014-04-03 00:00:00', 2, 30, 0);"
        "INSERT INTO xjdj VALUES ('SK002', 'K001', '2014-04-30', 40, 0);"
        "INSERT INTO xjdj VALUES ('SK001', 'K001', '2014-05-01', 50, 0);"
        "INSERT INTO xjdj VALUES ('SK003', 'K002', '2014-04-10', 60, 0);"));
    inPreview(record(), [&](common::PreviewWindow& preview) {
        rt::list::ListInstance* lines = preview.dw_pre->instance()->child(QStringLiteral("dw_1"));
        rt::list::ListInstance* cash = preview.dw_pre->instance()->child(QStringLiteral("dw_2"));
        // Fatal, because the checks below go through these pointers.
        ASSERT_TRUE(lines && lines->store() && cash && cash->store());
        ASSERT_EQ(lines->store()->rowCount(), 1);
        EXPECT_EQ(lines->store()->item(1, u"ysje").toDecimal(), rt::Decimal(20));
        ASSERT_EQ(cash->store()->rowCount(), 1);
        EXPECT_EQ(cash->store()->item(1, u"xjdjhm"), rt::Value(QStringLiteral("SK002")));
        // The statement prints them.
        EXPECT_EQ(pageTexts(preview, 1, QStringLiteral("xjdjhm")), QStringList{QStringLiteral("SK002")});
    });
    // Both lists were read without an error box.
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
}

TEST_F(CustomerStatement, BalancesAndLinesThatCannotBeReadAreReported)
{
    // One missing table makes both the balance calculation and the reading of the detail lines
    // fail. The drop stays within this test, as the next one gets a new database.
    exec(QStringLiteral("DROP TABLE v_ywdj"));
    // Both answers are queued beforehand, since the boxes come up while the window opens and the
    // body has nothing to do. The balances are reported first, then the lines.
    ui.dialogs.answer(1).answer(1);
    inPreview(record(), [&](common::PreviewWindow&) {});
    const QStringList said = ui.dialogs.messageTexts();
    ASSERT_EQ(said.size(), 2) << said.join(QLatin1Char('|')).toStdString();
    // The cause in words: SQLite's text goes to the warning channel, never into the box.
    EXPECT_EQ(said.at(0), QStringLiteral("期初、期末金额计算失败!\n数据库操作失败,请与系统管理员联系!"));
    EXPECT_EQ(said.at(1), QStringLiteral("数据读取失败!\n数据库操作失败,请与系统管理员联系!"));
}

TEST_F(PreviewModes, AProductionReportNarrowsToTheChosenWarehousesForOneRetrieval)
{
    exec(QStringLiteral("INSERT INTO pv_production VALUES ('01', 1, '201404'), ('02', 2, '201404'),"
                        " ('03', 3, '201404'), ('01', 9, '201403')"));
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_pv_production");
    record.bz = -100;
    record.text[1] = QStringLiteral("公司生产月报");
    record.text[10] = QStringLiteral("201404");
    // Blanks alone count as no choice of warehouses, so the layout in s_dataname shows the whole
    // month: three rows of 201404, without the one of 201403.
    record.text[11] = QStringLiteral("  ");
    inPreview(record, [&](common::PreviewWindow& preview) { EXPECT_EQ(preview.dw_pre->rowCount(), 3); });

    // With this entry filled, the layout named in entry 12 is used and the codes in ckdm narrow
    // it: 01 and 03 match, which gives 2 rows of the month.
    record.text[11] = QStringLiteral("ab");
    record.text[12] = QStringLiteral("d_pv_production_fck");
    record.ckdm[1] = QStringLiteral("01");
    record.ckdm[2] = QStringLiteral("03");
    // This code contains quotes and an OR. It has to be treated as a plain code that matches no
    // warehouse; read as part of the condition, it would bring in more than the 2 rows expected.
    record.ckdm[3] = QStringLiteral("0') OR ('1'='1");
    inPreview(record, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->dataObject(), QStringLiteral("d_pv_production_fck"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 2);
        // The condition on the warehouses must be gone from the statement after the retrieval, so
        // that it does not carry over to a later one.
        EXPECT_FALSE(preview.dw_pre->instance()->sqlSelect().contains(QStringLiteral("ckdm in")));
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), QStringLiteral("公司生产月报"));
        EXPECT_FALSE(preview.cb_8->isEnabled());
    });
}

TEST_F(PreviewModes, AProductionReportsFormSwitchLeftUnsetMeansTheWholeCompany)
{
    exec(QStringLiteral("INSERT INTO pv_production VALUES ('01', 1, '201404'), ('02', 2, '201404'), ('03', 3, '201404')"));
    // Warehouse 02 of April, the per-warehouse layout named; the form switch not set.
    const common::st_preview record = [] {
        common::st_preview april;
        april.s_dataname = QStringLiteral("d_pv_production");
        april.bz = -100;
        april.text[10] = QStringLiteral("201404");
        april.text[12] = QStringLiteral("d_pv_production_fck");
        april.ckdm[1] = QStringLiteral("02");
        return april;
    }();
    // An entry the caller never set is the empty text: the whole company.
    inPreview(record, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->dataObject(), QStringLiteral("d_pv_production"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 3);
    });
    // A switch without any value: the chosen warehouses.
    common::st_preview nullSwitch = record;
    // A null string, unlike the empty one the record starts with. Qt compares the two as equal, so
    // code choosing between these cases has to ask isNull(). Here the narrowing applies and
    // warehouse 02 alone gives 1 row.
    nullSwitch.text[11] = QString();
    inPreview(nullSwitch, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->dataObject(), QStringLiteral("d_pv_production_fck"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 1);
    });
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
}

} // namespace
