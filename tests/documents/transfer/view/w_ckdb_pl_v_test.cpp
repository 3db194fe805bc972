// The transfer view: opened by number, only 打印 and 退出 act, its lines edited by the
// transfer's rules with serials looked up trimmed, a close that never asks, its resize.
#include "documents/transfer/view/transfer_view.h"
#include "list_presses.h"
#include "documents/transfer/view/w_ckdb_pl_v.h"
#include "tests/documents/support/lines_cursor.h"
#include "tests/documents/transfer/window/transfer_window_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

namespace {

using test::number;

class TransferView : public test::TransferWindowFixture {
protected:
    void SetUp() override
    {
        TransferWindowFixture::SetUp();
        documents::transfer::registerTransferView(rt::windowClasses(), test::transferClock());
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ph, ckdm, jsr, orderno, je) VALUES"
                            " ('CKDB140201001', '2014-02-01 00:00:00', 3, '01', '02', 'A', 'zzsys', 10);"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm, wb1) VALUES"
                            " ('CKDB140201001', 'P1', 2, 5, 10, 4, '01', 'SN1'),"
                            " ('CKDB140201001', 'P1', 2, 5, 10, 3, '02', 'SN1')"));
    }
    documents::transfer::w_ckdb_pl_v& openView(const QString& number)
    {
        EXPECT_EQ(rt::openWithParm(QStringLiteral("w_ckdb_pl_v"), number), 1);
        return *rt::findWindow<documents::transfer::w_ckdb_pl_v>(QStringLiteral("w_ckdb_pl_v"));
    }
};

TEST_F(TransferView, AStoredTransferShowsLockedWithOnlyPrintAndExit)
{
    auto& w = openView(QStringLiteral("CKDB140201001"));
    EXPECT_EQ(number(w), "CKDB140201001");
    EXPECT_FALSE(w.dw_1->isEnabled());
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(cell(w, 1, u"ywdjmx_ckdm"), "02");
    for (const char* button : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_8", "cb_9", "cb_10", "cb_11", "cb_12",
                               "cb_13", "cb_14", "cb_15"})
        EXPECT_FALSE(w.control(QString::fromLatin1(button))->isEnabled()) << button;
    for (const char* button : {"cb_7", "cb_4"})
        EXPECT_TRUE(w.control(QString::fromLatin1(button))->isEnabled()) << button;
    EXPECT_EQ(w.control(QStringLiteral("cb_17")), nullptr);
    // The hidden navigation list reads 90 days back, as the entry's does.
    EXPECT_EQ(w.dw_4->store()->rowCount(), 2);

    // A double-click in the lines opens no picker (one opening would fail with no action waiting).
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_cpxx_ckdb")), nullptr);
    // Nor does the operator's double-click on a line's product or below the lines.
    ::test::doubleClickObject(*w.dw_2, 1, "spxx_spmc");
    ::test::doubleClickBelowRows(*w.dw_2);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_cpxx_ckdb")), nullptr);

    // An edited line is dropped on closing, without a question.
    ASSERT_EQ(type(w, 1, u"sl", "7"), 1);
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(sl) FROM ywdjmx WHERE djhm = 'CKDB140201001'")), "2,2");
}

// The view looks a serial up trimmed and has no scanned-twice refusal.
TEST_F(TransferView, ItsLinesLookSerialsUpTrimmed)
{
    auto& w = openView(QStringLiteral("CKDB140201001"));
    const int row = w.dw_2->store()->insertRow(0);
    ASSERT_EQ(type(w, row, u"ywdjmx_wb1", " SN1 "), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(cell(w, row, u"spdm"), "P1");
    EXPECT_EQ(cell(w, row, u"zkdj"), "850.00");
    EXPECT_EQ(cell(w, row, u"cbdj"), "850.00");
    // The view's look-ups leave 规格 as it showed.
    EXPECT_EQ(cell(w, row, u"spxx_gg"), "");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    ASSERT_EQ(type(w, row, u"ywdjmx_wb1", "NOSUCH "), 1);
    EXPECT_EQ(said(), "手机串号:NOSUCH 未入库,请检查");
    EXPECT_EQ(rt::close(&w), 1);
}

// Enter walks the line's columns in their order in the definition: from 商品代码 to 商品型号
// and on to 规格 and 数量; 数量 keeps the cursor, the next column dj taking none.
TEST_F(TransferView, EnterWalksTheLineColumnsInTheirOrder)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm) VALUES"
                        " ('CKDB140201001', 'P1', 1, 5, 5, 3, '02'), ('CKDB140201001', 'P1', 4, 5, 20, 3, '02')"));
    auto& w = openView(QStringLiteral("CKDB140201001"));
    // The lines became current as they were read: the last one is current.
    EXPECT_EQ(w.dw_2->getRow(), 3);
    ASSERT_TRUE(test::cursorInto(w, *w.dw_2, 1, u"spdm"));
    for (const char* next : {"spxx_xh", "spxx_gg", "sl", "sl"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w.dw_2->getColumnName(), QLatin1String(next));
    }
    EXPECT_EQ(w.dw_2->getRow(), 1);
}

// An empty line list that takes the focus gets one line, the cursor in its 手机串号.
TEST_F(TransferView, AnEmptyListGetsALineWithTheCursorInTheSerial)
{
    auto& w = openView(QStringLiteral("CKDB140299001"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 0);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "ywdjmx_wb1");
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

TEST_F(TransferView, AnUnknownNumberShowsANewTransferOfTheWorkingDay)
{
    test::transferClock().set(QDateTime(QDate(2014, 4, 11), QTime(9, 5)));
    common::globals().unyr = QDate(2014, 4, 11);
    struct Case {
        const char* stored;   // numbers stored, each dated as given after "@"
        const char* shows;
    };
    const Case cases[] = {
        {"", "CKDB140411001"},
        {"CKDB140411001@2014-04-11,CKDB140411002@2014-04-11,CKDB140411003@2014-04-11,CKDB140411004@2014-04-01",
         "CKDB140411005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        for (const QString& stored : QString::fromLatin1(c.stored).split(u',', Qt::SkipEmptyParts)) {
            const QStringList parts = stored.split(u'@');
            exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('%1', '%2 00:00:00', 3)").arg(parts[0], parts[1]));
        }
        const QString before = text(QStringLiteral("SELECT count(*) FROM ywdj"));
        auto& w = openView(QStringLiteral("CKDB-NONE"));
        EXPECT_EQ(number(w), QString::fromLatin1(c.shows));
        EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2014, 4, 28));
        EXPECT_EQ(header(w, u"jsr"), "A");
        EXPECT_EQ(header(w, u"orderno"), text(QStringLiteral("SELECT max(orderno) FROM yhda")));
        EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
        EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
        // Entering the empty lines adds the first one, as 增行 would.
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
        EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
        EXPECT_EQ(rt::close(&w), 1);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), before);
    }
}

TEST_F(TransferView, WithoutAnyPartnerItTellsAndStaysEmpty)
{
    exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM spkc; DELETE FROM spxx; DELETE FROM yhda"));
    auto& w = openView(QStringLiteral("CKDB140201001"));
    EXPECT_EQ(said(), "无往来单位，请先输入往来单位信息");
    EXPECT_EQ(w.dw_1->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(rt::close(&w), 1);
}

TEST_F(TransferView, ResizingStretchesTheLinesFrameAndList)
{
    auto& w = openView(QStringLiteral("CKDB140201001"));
    w.setSize(4000, 3000);
    const rt::UnitRect frame = rt::layout::geometry(w.control(QStringLiteral("gb_2")));
    const rt::UnitRect lines = rt::layout::geometry(w.dw_2);
    EXPECT_EQ(QStringLiteral("%1x%2").arg(frame.width).arg(frame.height), "3870x1917");
    EXPECT_EQ(QStringLiteral("%1x%2").arg(lines.width).arg(lines.height), "3780x1671");
    rt::close(&w);
}

} // namespace
