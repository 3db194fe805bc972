// What the lines and the header show of their values: prices and amounts whose lists give them
// no format show as they are ("0", not ".00"; seven digits whole, without grouping), and the
// rows that are not current are drawn in the colour each list gives its edited cells.
#include "contract_fixture.h"

#include "tests/documents/support/lines_shown.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

namespace {

using test::contract::ContractFixture;
using test::contract::member;

class LineLooks : public ContractFixture {
protected:
    // A new document of `className` with two lines added, shown; the first line is current.
    documents::DocumentWindow& withTwoLines(const char* className)
    {
        auto& w = openMember(member(className));
        w.dw_2->store()->insertRow(0);
        w.dw_2->store()->insertRow(0);
        (void)w.dw_2->scrollToRow(1);
        QApplication::processEvents();
        return w;
    }

    // The colour a line's cell is drawn in, a little inside its right edge, clear of its text.
    static QColor groundOf(documents::DocumentWindow& w, int row, const char16_t* column)
    {
        QWidget* rows = w.dw_2->gridView()->viewport();
        const QRect cell = w.dw_2->objectRect(row, column);
        EXPECT_FALSE(cell.isEmpty()) << QString::fromUtf16(column).toStdString();
        const QPoint inside = rows->mapFrom(w.dw_2, QPoint(cell.right() - 3, cell.center().y()));
        return rows->grab().toImage().pixelColor(inside);
    }
};

TEST_F(LineLooks, PricesWithoutAFormatShowAsTheyAre)
{
    struct Case {
        const char* className;
        const char16_t* column;
        const char* heading;
    };
    const Case cases[] = {
        {"w_xsd_th", u"zkdj", "单价"},       {"w_xsd_th", u"cbdj", "成本单价"},
        {"w_wxd", u"ywdjmx_je1", "维修费用"}, {"w_ysd", u"zkdj", "单价"},
        {"w_ysd", u"qtje", "其它金额"},      {"w_jhtj", u"zkdj", "原单价"},
        {"w_jhtj", u"ywdjmx_je1", "现价"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.heading);
        auto& w = withTwoLines(c.className);
        const QString heading = QString::fromUtf8(c.heading);
        EXPECT_EQ(test::shownUnder(*w.dw_2, 1, heading), QStringLiteral("0"));
        typeInto(*w.dw_2, 1, c.column, QStringLiteral("1234567"));
        EXPECT_EQ(test::shownUnder(*w.dw_2, 1, heading), QStringLiteral("1234567"));
        closeUnsaved(w);
    }
}

// The repair fee's total under the lines shows the sum as it is.
TEST_F(LineLooks, TheRepairFeesTotalShowsAsItIs)
{
    auto& w = withTwoLines("w_wxd");
    typeInto(*w.dw_2, 1, u"ywdjmx_je1", QStringLiteral("1234567"));
    typeInto(*w.dw_2, 2, u"ywdjmx_je1", QStringLiteral("3"));
    QApplication::processEvents();
    QStringList totals;
    for (const QLabel* shown : w.dw_2->findChildren<QLabel*>(QStringLiteral("compute_3")))
        totals << shown->text();
    EXPECT_EQ(totals.join(u'|'), QStringLiteral("1234570"));
    closeUnsaved(w);
}

// A new sales or purchase return's amount stays empty until it has lines.
TEST_F(LineLooks, ANewReturnShowsNoAmount)
{
    for (const char* className : {"w_xsd_th", "w_jh_th"}) {
        SCOPED_TRACE(className);
        auto& w = openMember(member(className));
        QApplication::processEvents();
        EXPECT_TRUE(w.dw_1->store()->item(1, u"je").isNull());
        QStringList shown;
        for (const QLabel* amount : w.dw_1->findChildren<QLabel*>(QStringLiteral("je")))
            shown << amount->text();
        EXPECT_EQ(shown.join(u'|'), QString());
        closeUnsaved(w);
    }
}

// Off the current line the sales return draws its warehouse and serial cream like its other
// edited cells; the repair document draws those two white.
TEST_F(LineLooks, TheOtherLinesTakeTheColourTheirListGives)
{
    const QColor cream(255, 251, 240);
    const struct {
        const char* className;
        QColor warehouseAndSerial;
    } cases[] = {{"w_xsd_th", cream}, {"w_wxd", QColor(Qt::white)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        auto& w = withTwoLines(c.className);
        EXPECT_EQ(groundOf(w, 2, u"ywdjmx_ckdm"), c.warehouseAndSerial);
        EXPECT_EQ(groundOf(w, 2, u"ywdjmx_wb1"), c.warehouseAndSerial);
        EXPECT_EQ(groundOf(w, 2, u"spdm"), cream);
        EXPECT_EQ(groundOf(w, 1, u"ywdjmx_ckdm"), QColor(0, 255, 255));
        closeUnsaved(w);
    }
}

} // namespace
