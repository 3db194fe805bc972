// The stock-in window's opening, its number rule, the header's edits and its frame.
#include "stock_in_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

namespace {

using test::number;
using test::StockInWindowFixture;

// Checks the state in which the stock-in window opens, how the number and due date follow from the
// date, and how header edits and a resize are handled. Opening, cb_1 and an edited date each give
// the header the next free number for their date, while a typed number is only checked against the
// stored documents. The fixture's working date is 2014-04-11 unless a test changes it. One test
// calls the number function directly, without a window.
class StockInOpen : public StockInWindowFixture {};

TEST_F(StockInOpen, OpensOnANewStockInDueOnThe28th)
{
    auto& w = openStockIn();
    const rt::list::ListStore& header = *w.dw_1->store();
    EXPECT_EQ(number(w), "CR-140411001");
    EXPECT_EQ(header.item(1, u"ckdm").toString(), "01");
    EXPECT_EQ(header.item(1, u"lx").toInteger(), 11);
    EXPECT_TRUE(header.item(1, u"je").toDecimal().isZero());
    EXPECT_EQ(header.item(1, u"rq").toDateTime(), QDateTime(QDate(2014, 4, 11), QTime(0, 0)));
    // On opening the due date is the 28th of the working date's month, not the working date
    // itself.
    EXPECT_EQ(header.item(1, u"qx").toDateTime(), QDateTime(QDate(2014, 4, 28), QTime(0, 0)));
    EXPECT_EQ(header.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(w.if_add);
    // Filling in the new header must not count as an edit, or the close below would ask whether to
    // save.
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    // The template's controls this window keeps hidden.
    for (const char* name : {"dw_3", "st_1", "st_xy", "dw_4", "dw_spxx", "cb_15", "st_2", "st_4"})
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
    // isVisibleTo asks whether a control would show if the window did, so the window need not be
    // on the screen.
    for (const char* name : {"dw_1", "dw_2", "cb_17", "cb_14", "cb_5", "cb_6", "cb_9", "cb_8", "cb_10", "cb_13"})
        EXPECT_TRUE(w.control(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

// The sequence counts the date's documents whose number begins with "CR" and passes over a
// number already taken.
TEST_F(StockInOpen, TheNumberCountsTheDatesCrDocuments)
{
    struct Case {
        const char* stored;   // "number@date" pairs, ";"-separated
        const char* expected;
    };
    // The number starts at the count plus one and moves up while it is taken. With 001 and 003
    // stored the count is 2, so 003 is tried, found taken, and 004 results. HAND-1 is not counted.
    // In the last case the count for the date is 0, but 001 is taken, which gives 002.
    const Case cases[] = {
        {"", "CR-140411001"},
        {"CR-140411001@2014-04-11;CR-140411003@2014-04-11", "CR-140411004"},
        {"CR-140411001@2014-04-11;HAND-1@2014-04-11", "CR-140411002"},
        // Dated the day before, its number is still taken.
        {"CR-140411001@2014-04-10", "CR-140411002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Rows left from the case before would be counted too.
        exec(QStringLiteral("DELETE FROM ywdj"));
        for (const QString& pair : QString::fromLatin1(c.stored).split(u';', Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(u'@');
            exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('%1', '%2 00:00:00', 11)").arg(parts[0], parts[1]));
        }
        EXPECT_EQ(documents::stock_in::stockInNumber(QDate(2014, 4, 11)), QString::fromLatin1(c.expected));
    }
    // The query stores 001 to 999 for the date. The next sequence is 1000, which widens the number
    // to 13 characters and neither wraps round nor loses a digit.
    exec(QStringLiteral("DELETE FROM ywdj;"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
                        " INSERT INTO ywdj (djhm, rq, lx) SELECT 'CR-140411' || printf('%03d', i), '2014-04-11 00:00:00', 11"
                        " FROM n"));
    const QString past = documents::stock_in::stockInNumber(QDate(2014, 4, 11));
    EXPECT_EQ(past, "CR-1404111000");
    EXPECT_EQ(past.size(), 13);
}

TEST_F(StockInOpen, ANewDocumentIsDueOnTheWorkingDate)
{
    auto& w = openStockIn();
    // The working date moves on while the window is open, and cb_1 has to read it afresh for both
    // the number and the due date. Here the due date is the working date itself, unlike on
    // opening.
    common::globals().unyr = QDate(2014, 4, 12);
    click(w, "cb_1");
    EXPECT_EQ(number(w), "CR-140412001");
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime(), QDateTime(QDate(2014, 4, 12), QTime(0, 0)));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(w.if_add);
}

TEST_F(StockInOpen, ADateEditRenumbersAndFallsDueOnThe28thOfItsMonth)
{
    // One document is already stored for the new date, so the edit below must arrive at 002.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('CR-140210001', '2014-02-10 00:00:00', 11)"));
    auto& w = openStockIn();
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-02-10")), 1);
    EXPECT_EQ(number(w), "CR-140210002");
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime(), QDateTime(QDate(2014, 2, 28), QTime(0, 0)));
    // The window's own copy of the date has to follow the header.
    EXPECT_EQ(w.ld_rq, QDate(2014, 2, 10));
    EXPECT_TRUE(w.if_changed);
}

// Any stored document's number is refused and the former one kept, a stored stock-in's own
// stored number as well.
TEST_F(StockInOpen, ATypedNumberOfAnotherDocumentIsRefused)
{
    // This document has lx 2 and is no stock-in, yet its number blocks the header's all the same.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS20140411001', '2014-04-11 00:00:00', 2)"));
    test::StockInWindowFixture::storeStockIn("CR-140410001", "2014-04-10");
    auto& w = openStockIn();
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("XS20140411001")), -1);
    // Ours, then the list's validation message.
    EXPECT_EQ(said(), "该单据号码已存在!请检查!|“XS20140411001”不是“单据号码”的有效值。");
    EXPECT_EQ(ui.dialogs.messages().front().title, "请注意:");
    EXPECT_EQ(number(w), "CR-140411001");
    // Even a refused number leaves both change flags set.
    EXPECT_TRUE(w.if_changed && w.if_xjchanged);

    w.loadDocument(QStringLiteral("CR-140410001"));
    // A free number is accepted in the header, but nothing is saved, so CR-140410001 is still
    // stored and typing it again is refused.
    ASSERT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("CR-140410009")), 1);
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("CR-140410001")), -1);
    EXPECT_EQ(said(), "该单据号码已存在!请检查!|“CR-140410001”不是“单据号码”的有效值。");
    EXPECT_EQ(number(w), "CR-140410009");
}

TEST_F(StockInOpen, ResizeStretchesTheLinesAndTheirFrame)
{
    auto& w = openStockIn();
    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    w.setSize(3817, 2500);
    EXPECT_EQ(geometry("gb_2").width, 3687);
    EXPECT_EQ(geometry("gb_2").height, 1422);
    // The list keeps its distance inside the frame in both directions: 3687 - 3597 = 90 units in
    // width and 1422 - 1176 = 246 in height.
    EXPECT_EQ(geometry("dw_2").width, 3597);
    EXPECT_EQ(geometry("dw_2").height, 1176);
    EXPECT_EQ(geometry("dw_1"), (rt::UnitRect{73, 240, 3237, 664}));
    // The save stamp stands a little above the amount beside it.
    const rt::list::ListStore& header = *w.dw_1->store();
    // y grows downwards, so 480 against 484 puts the stamp four units higher.
    EXPECT_EQ(header.evaluate(QStringLiteral("describe('wb9.y') + ',' + describe('je.y')"), 1).toString(), "480,484");
}

TEST_F(StockInOpen, TheTemplatesFunctionsStayHarmless)
{
    auto& w = openStockIn();
    EXPECT_EQ(w.wf_flhj(QStringLiteral("CR1")), "");
    // Without a sales target for the operator, wf_dj gives 0 and leaves its message, which the
    // next check reads.
    EXPECT_EQ(w.wf_dj(QStringLiteral("01"), 10.0f), 0.0f);
    EXPECT_EQ(said(), "该业务员无销售指标,请检查!");
    // The look-up list has no definition: nothing is filled.
    w.wf_getspxx();
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

} // namespace
