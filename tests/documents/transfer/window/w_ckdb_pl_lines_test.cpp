// The transfer's line entry: a serial scanned twice in a row, a serial on no line, a known
// serial filling its product at the purchase price, and the amounts of quantity and price.
#include "transfer_window_fixture.h"

#include "operator_input.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"

#include <QApplication>
#include <QTest>

namespace {

using test::TransferWindowFixture;

class TransferLines : public TransferWindowFixture {
protected:
    void SetUp() override
    {
        TransferWindowFixture::SetUp();
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-01-01', 1);"
                            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
                            " ('JH1', 1, '01', 'P1', 1, 850, 'SN1'), ('JH1', 1, '01', 'P2', 1, 40, 'SN2'),"
                            " ('XS1', 2, '01', 'P2', 1, 60, 'SN2')"));
    }
};

TEST_F(TransferLines, ASerialScannedTwiceInARowIsEmptiedAndAnEarlierOneAccepted)
{
    auto& w = openTransfer();
    for (int i = 0; i < 4; ++i)
        w.dw_2->store()->insertRow(0);
    type(w, 1, u"ywdjmx_wb1", "SN1");
    type(w, 2, u"ywdjmx_wb1", "SN2");
    said();

    EXPECT_NE(type(w, 3, u"ywdjmx_wb1", "SN2"), 1);
    EXPECT_EQ(said(), "串号不能连续扫描，请检查！");
    const rt::Value emptied = w.dw_2->store()->item(3, u"ywdjmx_wb1");
    EXPECT_FALSE(emptied.isNull());
    EXPECT_EQ(emptied.toString(), "");
    EXPECT_TRUE(w.dw_2->store()->item(3, u"spdm").isNull());

    EXPECT_EQ(type(w, 4, u"ywdjmx_wb1", "SN1"), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(cell(w, 4, u"spdm"), "P1");
    EXPECT_TRUE(w.if_changed);
}

// The entry looks a serial up exactly as typed: with a blank it is not the stored one.
TEST_F(TransferLines, ASerialOnNoLineIsToldAndKeptAsTyped)
{
    for (const char* typed : {"NOSUCH", "SN1 "}) {
        SCOPED_TRACE(typed);
        auto& w = openTransfer();
        w.dw_2->store()->insertRow(0);
        EXPECT_EQ(type(w, 1, u"ywdjmx_wb1", typed), 1);
        EXPECT_EQ(said(), QStringLiteral("手机串号:") + QString::fromLatin1(typed) + QStringLiteral("未入库,请检查"));
        EXPECT_EQ(cell(w, 1, u"ywdjmx_wb1"), QString::fromLatin1(typed));
        EXPECT_TRUE(w.dw_2->store()->item(1, u"spdm").isNull());
        EXPECT_TRUE(w.if_changed);
        closeUnsaved(w);
    }
}

// A handset moves at its purchase price, whatever the line held before; a sold one (SN2)
// passes all the same.
TEST_F(TransferLines, AKnownSerialFillsTheLineAtThePurchasePrice)
{
    auto& w = openTransfer();
    const int row = w.dw_2->store()->insertRow(0);
    EXPECT_EQ(w.dw_2->store()->setItem(row, u"zkdj", rt::Decimal(99)), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(row, u"sl", rt::Decimal(2)), 1);
    ASSERT_EQ(type(w, row, u"ywdjmx_wb1", "SN2"), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(cell(w, row, u"spdm"), "P2");
    EXPECT_EQ(cell(w, row, u"spxx_spmc"), "手机二");
    EXPECT_EQ(cell(w, row, u"spxx_gg"), "白");
    EXPECT_EQ(cell(w, row, u"zkdj"), "40.00");
    EXPECT_EQ(cell(w, row, u"dj"), "40.00");
    EXPECT_EQ(cell(w, row, u"cbdj"), "40.00");
    EXPECT_EQ(cell(w, row, u"yfje"), "80.00");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    EXPECT_EQ(cell(w, row, u"ywdjmx_wb1"), "SN2");
}

TEST_F(TransferLines, TheLineRulesGiveThePricesAndAmounts)
{
    struct Case {
        const char* what;
        const char16_t* column;
        const char* typed;
        const char* zkdj;   // the line before the edit
        const char* sl;
        const char* qtje;
        const char* zk;
        const char16_t* shown;   // a column read afterwards, and its value
        const char* expected;
        const char* amount;      // yfje afterwards
    };
    const Case cases[] = {
        {"quantity 1 to 3", u"sl", "3", "10.50", "1", "2", "1", u"sl", "3.000", "33.50"},
        {"quantity 0.333", u"sl", "0.333", "10", "1", "0", "1", u"sl", "0.333", "3.33"},
        {"price 12.5", u"zkdj", "12.5", "0", "2", "1", "1", u"dj", "12.50", "26.00"},
        {"price with a rate", u"zkdj", "117", "0", "1", "0", "17", u"dj", "100.00", "117.00"},
        {"other amount 3", u"qtje", "3", "10.50", "2", "0", "1", u"zkdj", "10.50", "24.00"},
        // A product takes its purchase price and keeps the line's cost.
        {"product code", u"spdm", "P1", "0", "2", "5", "1", u"cbdj", "7.00", "1705.00"},
        {"product with a rate", u"spdm", "P1", "0", "1", "0", "17", u"dj", "726.50", "850.00"},
        {"unknown product", u"spdm", "NONE", "3", "1", "5", "1", u"zkdj", "0.00", "5.00"},
        {"remark", u"bz", "x", "3", "1", "0", "1", u"yfje", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = openTransfer();   // each case on a fresh transfer
        ASSERT_FALSE(w.if_changed);
        rt::list::ListStore& lines = *w.dw_2->store();
        const int row = lines.insertRow(0);
        EXPECT_EQ(lines.setItem(row, u"zkdj", *rt::Decimal::parse(c.zkdj)), 1);
        EXPECT_EQ(lines.setItem(row, u"sl", *rt::Decimal::parse(c.sl)), 1);
        EXPECT_EQ(lines.setItem(row, u"qtje", *rt::Decimal::parse(c.qtje)), 1);
        EXPECT_EQ(lines.setItem(row, u"zk", *rt::Decimal::parse(c.zk)), 1);
        EXPECT_EQ(lines.setItem(row, u"cbdj", rt::Decimal(7)), 1);
        EXPECT_EQ(lines.setItem(row, u"yfje", rt::Value()), 1);
        ASSERT_EQ(type(w, row, c.column, c.typed), 1);
        EXPECT_EQ(cell(w, row, c.shown), QString::fromLatin1(c.expected));
        EXPECT_EQ(cell(w, row, u"yfje"), QString::fromLatin1(c.amount));
        EXPECT_TRUE(w.if_changed);
        closeUnsaved(w);
    }
}

// What the in-lines grid shows in the column headed `heading` of line `row`.
QString shownUnder(documents::transfer::w_ckdb_pl& w, int row, const QString& heading)
{
    const QAbstractItemModel& model = *w.dw_2->gridView()->model();
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == heading)
            return model.data(model.index(row - 1, column), Qt::DisplayRole).toString();
    ADD_FAILURE() << heading.toStdString();
    return {};
}

// The price, the other amount and the amount show as they are: no ".00" for nothing and no
// grouping that cuts a seven-digit figure typed into the cell short.
TEST_F(TransferLines, ThePriceAndTheAmountsShowWithoutAFormatOfTheirOwn)
{
    struct Case {
        const char16_t* column;
        const char* heading;
    };
    const Case cases[] = {{u"zkdj", "单价"}, {u"qtje", "其它金额"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        auto& w = openTransfer();
        w.widget()->show();
        test::putLine(w, "P1", 1, 0);
        for (const char* heading : {"单价", "金额", "其它金额"})
            EXPECT_TRUE(shownUnder(w, 1, QString::fromUtf8(heading)).startsWith(u'0'))
                << heading << " " << shownUnder(w, 1, QString::fromUtf8(heading)).toStdString();
        test::typeIntoCell(*w.dw_2, 1, c.column, QStringLiteral("1234567"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (const char* heading : {c.heading, "金额"}) {
            const QString shown = shownUnder(w, 1, QString::fromUtf8(heading));
            EXPECT_TRUE(shown.startsWith(QStringLiteral("1234567"))) << heading << " " << shown.toStdString();
            EXPECT_FALSE(shown.contains(u',')) << heading << " " << shown.toStdString();
        }
        closeUnsaved(w);
    }
}

} // namespace

namespace {

// The ground of `cell` in `row` as drawn, in its top left corner, above any text.
QColor groundOf(const rt::list::ListControl& lines, const QImage& picture, int row, const char* cell)
{
    const QRect place = lines.objectRect(row, QString::fromLatin1(cell));
    EXPECT_FALSE(place.isEmpty()) << cell;
    return picture.pixelColor(place.left() + 3, place.top() + 2);
}

// The line the operator clicks shows cyan in 商品代码, 数量, 单价, 其它金额 and 备注, and only there.
TEST_F(TransferLines, TheClickedLineIsMarkedInItsFiveTypedCells)
{
    auto& w = openTransfer();
    w.widget()->resize(1600, 900);
    w.widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.widget()));
    test::putLine(w, "P1", 1, 850);
    test::putLine(w, "P2", 2, 40);
    ASSERT_EQ(w.dw_2->setRow(2), 1);
    QApplication::processEvents();
    // A click into the serial of the first line, a cell that is not marked.
    const QRect clicked = w.dw_2->objectRect(1, QStringLiteral("ywdjmx_wb1"));
    ASSERT_FALSE(clicked.isEmpty());
    QWidget* target = w.dw_2->childAt(clicked.center());
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w.dw_2, clicked.center()));
    QApplication::processEvents();
    ASSERT_EQ(w.dw_2->getRow(), 1);

    const QColor cyan(0, 255, 255);
    const QImage picture = w.dw_2->grab().toImage();
    for (const char* cell : {"spdm", "sl", "zkdj", "qtje", "bz"}) {
        EXPECT_EQ(groundOf(*w.dw_2, picture, 1, cell), cyan) << cell << " of the clicked line";
        EXPECT_NE(groundOf(*w.dw_2, picture, 2, cell), cyan) << cell << " of the other line";
    }
    for (const char* cell : {"spxx_spmc", "spxx_xh", "yfje", "spxx_gg"})
        EXPECT_NE(groundOf(*w.dw_2, picture, 1, cell), cyan) << cell << " of the clicked line";
    closeUnsaved(w);
}

} // namespace
