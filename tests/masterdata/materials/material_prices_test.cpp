// The monthly average prices and the material stock: the business month's arithmetic, the
// procedures and their bound arguments, and the windows that list them.
#include "masterdata/materials/business_month.h"
#include "masterdata/materials/f_getyldj.h"
#include "masterdata/materials/material_procedures.h"
#include "material_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list/instance/list_instance.h"
#include "widgets/edit_mask.h"
#include "tests/runtime/widgets/active_window.h"
#include "tests/documents/support/lines_shown.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QApplication>
#include <QTest>

namespace {

// Checks the monthly prices and the stock from the date arithmetic up to the windows. The two
// plain tests pin how a month becomes its predecessor and its period, from the 26th to the 25th,
// and which month counts as ended on a given day. The fixture tests seed receipts, issues and
// prices around the edges of April 2004, run the price procedure or open w_yldj and w_ylkc, and
// read back rows, tables and messages. Clock and dialog answers are shared state: the clock is set
// before a window opens, an answer before the click or close that asks for it.
TEST(BusinessMonth, TheMonthBeforeAndTheDaysOfTheMonth)
{
    struct Case {
        const char* ny;
        const char* syny;
        const char* jsrq;
        const char* ksrq;
    };
    // January has to step back over the year: 200401 gives 200312 and a period that starts on
    // 2003-12-26. October and November cover the leading zero, which 200409 needs and 200410 does
    // not.
    for (const Case& c : {Case{"200401", "200312", "2004-01-25", "2003-12-26"},
                          Case{"200410", "200409", "2004-10-25", "2004-09-26"},
                          Case{"200411", "200410", "2004-11-25", "2004-10-26"},
                          Case{"200404", "200403", "2004-04-25", "2004-03-26"}}) {
        const masterdata::PriceMonthArguments month = masterdata::priceMonthArguments(QString::fromLatin1(c.ny), "b");
        EXPECT_EQ(month.syny, QString::fromLatin1(c.syny)) << c.ny;
        EXPECT_EQ(month.jsrq, QString::fromLatin1(c.jsrq)) << c.ny;
        EXPECT_EQ(month.ksrq, QString::fromLatin1(c.ksrq)) << c.ny;
    }
}

TEST(BusinessMonth, TheLastMonthEndedBeforeToday)
{
    struct Case {
        QDate today;
        const char* month;
    };
    // A month counts as ended only from the 26th on: 25 April 2004 still gives 200403, 26 April
    // gives 200404. The first days of a month belong to the running period too, so 1 January 2004
    // gives December 2003.
    for (const Case& c : {Case{QDate(2004, 4, 25), "200403"}, Case{QDate(2004, 4, 26), "200404"},
                          Case{QDate(2004, 3, 1), "200402"}, Case{QDate(2004, 1, 1), "200312"},
                          Case{QDate(2026, 3, 25), "202602"}, Case{QDate(2026, 1, 10), "202512"}}) {
        EXPECT_EQ(masterdata::lastBusinessMonth(c.today).toString("yyyyMM"), QString::fromLatin1(c.month))
            << c.today.toString().toStdString();
    }
}

class MaterialPrices : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        test::startMaterialsSession();
        // A1's receipts stand on both sides of April's edges: Z1 lies before the period, Z2 falls
        // on its first moment, Z3 in its last minute and Z4 on the first moment after it. Z9 lies
        // inside but belongs to company c. Z4 and Z9 carry 100 at price 9, so counting either by
        // mistake would shift a result visibly. A2's unit code zz has no row in jldw, which the
        // stock window's unit check needs.
        exec(QStringLiteral(
            "INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('02', '砂石');"
            "INSERT INTO ylxx (yldm, ylmc, fldm, jldw) VALUES ('A1', '普通水泥', '01', '01'), ('A2', '中砂', '02', 'zz');"
            "INSERT INTO jldw (jl, jlmc) VALUES ('01', '吨');"
            "INSERT INTO zgd (zgdh, rq, gsdm) VALUES ('Z1', '2004-03-20 10:00:00', 'b'), ('Z2', '2004-03-26 00:00:00', 'b'),"
            " ('Z3', '2004-04-25 23:59:00', 'b'), ('Z4', '2004-04-26 00:00:00', 'b'), ('Z9', '2004-04-01 00:00:00', 'c');"
            "INSERT INTO zgdmx (zgdh, xh, yldm, sl, dj) VALUES ('Z1', 1, 'A1', 10, 2.5), ('Z2', 1, 'A1', 4, 3),"
            " ('Z3', 1, 'A1', 6, 4), ('Z4', 1, 'A1', 100, 9), ('Z9', 1, 'A1', 100, 9);"
            "INSERT INTO ckd (ckdh, rq, gsdm) VALUES ('C1', '2004-03-25 12:00:00', 'b');"
            "INSERT INTO ckdmx (ckdh, xh, yldm, sl) VALUES ('C1', 1, 'A1', 5);"
            "INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '200403', 2.5), ('A2', 'b', '200403', 7)"));
    }

    // The month the price list shows above its headings, as the operator sees it.
    static QString monthAbove(rt::Window& w)
    {
        const auto* month = list(w).findChild<QLabel*>(QStringLiteral("t_ny"));
        // There are three outcomes: the label's text, an empty text when the label stands there
        // blank, and "(not shown)" when it is missing or hidden. isVisibleTo asks about the label
        // relative to the list, so the answer does not depend on the window being on screen.
        return month && month->isVisibleTo(&list(w)) ? month->text() : QStringLiteral("(not shown)");
    }
};

TEST_F(MaterialPrices, f_getyldjPassesTheMonthBoundAndCommits)
{
    QList<rt::Value> received;
    // Registers a recorder under the name f_getyldj calls. It keeps the arguments and inserts one
    // row, which gives the commit check below something to find.
    rt::sqlca().procedures().add(QStringLiteral("p_getyldj"),
                                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                  QStringLiteral("e")},
                                 [&](rt::Transaction& tx, const QList<rt::Value>& arguments) {
                                     received = arguments;
                                     return rt::ProcedureResult::of(tx.execute(
                                         u"INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('X', 'b', '200401', 1)"));
                                 });
    EXPECT_TRUE(masterdata::f_getyldj(QStringLiteral("200401")));
    ASSERT_EQ(received.size(), 5);
    QStringList texts;
    for (const rt::Value& each : received)
        texts.append(each.toString());
    // The order matters because the arguments are taken by position: month, month before, end of
    // the period, start of the period, company. The end comes before the start.
    EXPECT_EQ(texts, (QStringList{"200401", "200312", "2004-01-25", "2003-12-26", "b"}));
    // A rollback here would undo an insert that was still pending. The row is counted afterwards,
    // so f_getyldj must have committed it.
    rt::sqlca().rollback();
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM yldj WHERE ny = '200401'")), QStringLiteral("1"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
}

// April runs from 26 March to 25 April: an opening of 10 + 4 - 5 = 9... at March's 2.5, the
// receipts of 4 at 3 and 6 at 4 give (9 * 2.5 + 12 + 24) / 19; A2 keeps March's price.
TEST_F(MaterialPrices, TheProcedureWeighsTheOpeningStockAndTheMonthsReceipts)
{
    // Z2 is taken out so that the opening stock rests on Z1 and C1 alone. The price of 99 already
    // stored for April must be replaced: were it kept, or a second row added, the list of prices
    // below would differ.
    exec(QStringLiteral("DELETE FROM zgdmx WHERE zgdh = 'Z2'; DELETE FROM zgd WHERE zgdh = 'Z2';"
                        "INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '200404', 99)"));
    // 36.5 / 11 is 3.31818..., which six places round to 3.318182. If Z4 were counted as well, the
    // result would be 936.5 / 111, about 8.44.
    ASSERT_TRUE(masterdata::f_getyldj(QStringLiteral("200404")));
    // Opening 10 - 5 = 5 at 2.5, received 6 at 4: (12.5 + 24) / 11.
    EXPECT_EQ(column(QStringLiteral("SELECT yldm || '=' || printf('%.6f', dj) AS v FROM yldj"
                                    " WHERE ny = '200404' ORDER BY yldm")),
              QStringLiteral("A1=3.318182,A2=7.000000"));
}

TEST_F(MaterialPrices, ThePriceWindowOpensOnTheLastMonthAndSavesCorrections)
{
    // The operator works for company b, so a price of company c shows whether the list is limited
    // to the operator's own company.
    exec(QStringLiteral("INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'c', '200404', 5)"));
    // The 25th still belongs to April's period, so the window has to open on March.
    test::materialsClock().set(QDateTime(QDate(2004, 4, 25), QTime(9, 0)));
    rt::Window& march = open(QStringLiteral("w_yldj"));
    EXPECT_EQ(march.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2004年03月"));
    EXPECT_EQ(shown(march, "yldj_yldm"), QStringLiteral("A2,A1"));   // by category name descending
    // The rows' month stands once above the headings, through its mask.
    EXPECT_EQ(monthAbove(march), QStringLiteral("2004年03月"));
    rt::close(&march);

    // One day later April has ended. The window takes its month when it opens, hence the close and
    // the second open.
    test::materialsClock().set(QDateTime(QDate(2004, 4, 26), QTime(9, 0)));
    rt::Window& w = open(QStringLiteral("w_yldj"));
    EXPECT_EQ(shown(w, "yldj_gsdm"), QStringLiteral("c"));   // every company's prices
    EXPECT_EQ(monthAbove(w), QStringLiteral("2004年04月"));
    // Another month typed and listed: its rows' month, none for a month without prices.
    const auto listMonth = [&](const QString& typed) {
        auto* month = w.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
        month->setFocus();
        // Home puts the cursor at the start of the mask, so the six digits overwrite year and
        // month from the left.
        QTest::keyClick(month, Qt::Key_Home);
        QTest::keyClicks(month, typed);
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
    };
    listMonth(QStringLiteral("200402"));
    EXPECT_EQ(rows(w).rowCount(), 0);
    // Empty rather than "(not shown)": the label keeps its place and has no month to show.
    EXPECT_EQ(monthAbove(w), QString());
    listMonth(QStringLiteral("200403"));
    EXPECT_EQ(rows(w).rowCount(), 2);
    EXPECT_EQ(monthAbove(w), QStringLiteral("2004年03月"));
    listMonth(QStringLiteral("200404"));
    // The list is back on April, whose only price is company c's, so row 1 is the row that the
    // query below reads.
    ASSERT_EQ(list(w).setText(1, u"yldj_dj", QStringLiteral("5.1234567")), 1);
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示框"));
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    // printf rounds to six places, so the typed 5.1234567 is compared as 5.123457.
    EXPECT_EQ(column(QStringLiteral("SELECT printf('%.6f', dj) AS v FROM yldj WHERE gsdm = 'c'")),
              QStringLiteral("5.123457"));
    // LOG is read whole and column joins several rows with commas, so this also shows that the
    // save left exactly one entry.
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")), QStringLiteral("原料单价信息维护成功"));

    // A refused save keeps the window at its close question's OK; Cancel closes.
    exec(QStringLiteral("CREATE TRIGGER refuse_yldj BEFORE UPDATE ON yldj BEGIN SELECT RAISE(ABORT, 'no'); END"));
    ASSERT_EQ(list(w).setText(1, u"yldj_dj", QStringLiteral("6")), 1);
    // Answer 1 presses OK on the close question and so starts the save that the trigger refuses.
    // close then returns 0 and the window stays; with answer 2 it returns 1.
    ui.dialogs.answer(1);
    EXPECT_EQ(rt::close(&w), 0);
    EXPECT_TRUE(w.isOpen());
    EXPECT_TRUE(ui.dialogs.messageTexts().back().startsWith(QStringLiteral("存盘失败!")));
    ui.dialogs.answer(2);
    EXPECT_EQ(rt::close(&w), 1);
}

// A price typed and 退出 pressed with the text still in the cell: the close question, then the
// save's own outcome. A price the database refuses is told by the list and then by the save,
// and the window stays with the price; edits a later 检索 dropped still ask, and OK then saves
// nothing and says so.
TEST_F(MaterialPrices, ThePriceWindowsExitAsksThenTellsTheSavesOutcome)
{
    // The trigger refuses only prices above 100, so the same window can meet a refused price, 500,
    // and an acceptable one, 7. Its abort text is what the list reports to the operator.
    exec(QStringLiteral("INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'c', '200404', 5);"
                        "CREATE TRIGGER refuse_yldj BEFORE UPDATE ON yldj WHEN NEW.dj > 100"
                        " BEGIN SELECT RAISE(ABORT, '单价超出范围'); END"));
    test::materialsClock().set(QDateTime(QDate(2004, 4, 26), QTime(9, 0)));
    rt::Window& w = open(QStringLiteral("w_yldj"));
    // The keys are sent to the widget that has the focus, and there is one only while the window
    // is active.
    ASSERT_TRUE(showActive(*w.widget()->window()));
    const auto typePrice = [&](const char* price) {
        ASSERT_EQ(list(w).setRow(1), 1);
        ASSERT_EQ(list(w).setColumn(u"yldj_dj"), 1);
        list(w).setFocus();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // Selects the present price so that the typed digits replace it; without this they would
        // be inserted into it.
        if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            line->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(price));
    };
    const QString question = QStringLiteral("数据已修改,现在是否保存?");
    // Messages with only an OK are acknowledged from here on, which leaves the queued answers to
    // the save question.
    ui.dialogs.acknowledgeOkMessages();

    typePrice("500");
    // Remembers how many messages there were, so that mid(before) yields only those this exit
    // raises.
    qsizetype before = ui.dialogs.messageTexts().size();
    ui.dialogs.answer(1);   // OK: save
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_4")), Qt::LeftButton);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(),
              QStringList({question, QStringLiteral("单价超出范围"), QStringLiteral("存盘失败!")}).join(u'|').toStdString());
    // The row keeps the refused 500 although the table still holds 5, so the operator can correct
    // it.
    EXPECT_EQ(rows(w).item(1, u"yldj_dj").toString().toDouble(), 500);

    typePrice("7");
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);   // 检索 drops it
    before = ui.dialogs.messageTexts().size();
    ui.dialogs.answer(1);
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_4")), Qt::LeftButton);
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(),
              QStringList({question, QStringLiteral("存盘成功!")}).join(u'|').toStdString());
    // Neither the refused 500 nor the dropped 7 reached the table; the seeded 5 is still there.
    EXPECT_EQ(column(QStringLiteral("SELECT printf('%.2f', dj) AS v FROM yldj WHERE gsdm = 'c'")), QStringLiteral("5.00"));
}

// The price window's month box moves on to 检索 when full.
TEST_F(MaterialPrices, ADateTypedInFullMovesOnToTheNextControl)
{
    test::materialsClock().set(QDateTime(QDate(2004, 4, 26), QTime(9, 0)));
    rt::Window& w = open(QStringLiteral("w_yldj"));
    // Year and month make six digits, and the sixth fills the mask. The stock window's box holds a
    // whole date and needs eight.
    typeDate(w, "em_1", QStringLiteral("200403"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2004年03月"));
    EXPECT_EQ(QApplication::focusWidget(), w.control<QWidget>(QStringLiteral("cb_1")));

    // So does the stock query's date box, on to the name search box.
    rt::Window& stock = open(QStringLiteral("w_ylkc"));
    typeDate(stock, "em_1", QStringLiteral("20040325"));
    EXPECT_EQ(stock.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2004.03.25"));
    EXPECT_EQ(QApplication::focusWidget(), stock.control<QWidget>(QStringLiteral("sle_1")));
}

TEST_F(MaterialPrices, TheStockWindowListsTodaysStockAtOpening)
{
    test::materialsClock().set(QDateTime(QDate(2004, 3, 26), QTime(9, 0)));
    rt::Window& w = open(QStringLiteral("w_ylkc"));
    EXPECT_EQ(w.title(), QStringLiteral("商品库存查询"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2004.03.26"));
    // Both materials are listed, A2 too, although it has neither receipts nor issues.
    ASSERT_EQ(rows(w).rowCount(), 2);
    EXPECT_EQ(rows(w).item(1, u"sl").toDecimal(), rt::Decimal::fromUnscaled(9000, 3));   // 10 + 4 - 5
    const rt::list::ListInstance& units = *list(w).instance();
    EXPECT_EQ(units.describe(QStringLiteral("Evaluate('LookUpDisplay(jldw)', 1)")), QStringLiteral("吨"));
    EXPECT_EQ(units.describe(QStringLiteral("Evaluate('LookUpDisplay(jldw)', 2)")), QStringLiteral("zz"));   // bare

    auto* day = w.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
    ASSERT_TRUE(day->setText(QStringLiteral("2004.04.25")));
    click(w, "cb_1");
    // By 25 April the stock is 9 + 6 = 15. Z3, received at 23:59 that day, counts, so the chosen
    // day runs to its end; Z4, at midnight of the next day, does not.
    EXPECT_EQ(rows(w).item(1, u"sl").toDecimal(), rt::Decimal::fromUnscaled(15000, 3));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
}

// The price and the stock lists scroll up and down only: narrowed below their columns' width
// they show no horizontal scroll bar, and their rows still show a vertical one when they run
// past the bottom.
TEST_F(MaterialPrices, ThePriceAndStockListsShowOnlyAVerticalScrollBar)
{
    QString materials;
    QString prices;
    for (int i = 1; i <= 40; ++i) {
        // Every tuple begins with a comma, and mid(1) drops the first one when the statement is
        // put together. The number is padded to two digits, which SQL reads as a plain number
        // where it stands as the price.
        materials += QStringLiteral(",('M%1', '材料%1', '01', '01')").arg(i, 2, 10, QLatin1Char('0'));
        prices += QStringLiteral(",('M%1', 'b', '200404', %1)").arg(i, 2, 10, QLatin1Char('0'));
    }
    exec(QStringLiteral("INSERT INTO ylxx (yldm, ylmc, fldm, jldw) VALUES ") + materials.mid(1) + QStringLiteral(";")
         + QStringLiteral("INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ") + prices.mid(1));
    // On 28 April the last ended month is 200404, the month of the forty prices; with another
    // month the price list would be too short for a vertical scroll bar.
    test::materialsClock().set(QDateTime(QDate(2004, 4, 28), QTime(9, 0)));
    for (const char* name : {"w_yldj", "w_ylkc"}) {
        SCOPED_TRACE(name);
        rt::Window& w = open(QString::fromLatin1(name));
        w.widget()->window()->show();
        w.setSize(1200, 1000);
        // The list lays itself out and settles its scroll bars while events are processed, so they
        // are asked only afterwards.
        rt::testing::processEvents();
        QAbstractScrollArea& grid = *list(w).gridView();
        EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);   // the columns run past the right edge
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
        EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
        rt::close(&w);
    }
}

// A price and a stock quantity show as the number they are, in the grid's general form:
// neither list gives its number column a display format of its own.
TEST_F(MaterialPrices, PricesAndStockShowWithoutAFormatOfTheirOwn)
{
    // Z5 is dated 27 April, a day before the clock, so it is in the stock of the day. It is A2's
    // only movement, which makes the stock exactly 1234.5.
    exec(QStringLiteral("INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '200404', 1234.5);"
                        "INSERT INTO zgd (zgdh, rq, gsdm) VALUES ('Z5', '2004-04-27 00:00:00', 'b');"
                        "INSERT INTO zgdmx (zgdh, xh, yldm, sl, dj) VALUES ('Z5', 1, 'A2', 1234.5, 1)"));
    test::materialsClock().set(QDateTime(QDate(2004, 4, 28), QTime(9, 0)));
    struct Case {
        const char* window;
        const char* heading;
        const char* code;
        const char* shows;
    };
    for (const Case& c : {Case{"w_yldj", "平均单价", "A1", "1234.5"}, Case{"w_ylkc", "库存数量", "A2", "1234.5"}}) {
        SCOPED_TRACE(c.window);
        rt::Window& w = open(QString::fromLatin1(c.window));
        const rt::list::ListStore& shownRows = rows(w);
        int row = 0;
        // The stock list names its code column yldm and the price list yldj_yldm, so both names
        // are tried. Rows count from 1, and a row left at 0 means the code was not found.
        for (int each = 1; each <= shownRows.rowCount(); ++each)
            if (shownRows.item(each, QStringLiteral("yldm")).toString() == QLatin1String(c.code)
                || shownRows.item(each, QStringLiteral("yldj_yldm")).toString() == QLatin1String(c.code))
                row = each;
        ASSERT_GT(row, 0);
        // The exact text rules out a thousands separator and padded decimals, such as 1,234.50.
        EXPECT_EQ(test::shownUnder(list(w), row, QString::fromUtf8(c.heading)), QString::fromUtf8(c.shows));
        rt::close(&w);
    }
}

} // namespace
