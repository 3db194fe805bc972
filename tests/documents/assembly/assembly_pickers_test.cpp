// The product pickers of the split and assembly lines and the two document pick lists.
#include "assembly_fixture.h"
#include "list_presses.h"

#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"

#include <functional>

#include <QRadioButton>

namespace {

using test::AssemblyFixture;

class AssemblyPickers : public AssemblyFixture {
protected:
    // Makes the product `spdm` the picker's current row and confirms it.
    static void pick(rt::Window& picker, const char* spdm)
    {
        rt::list::ListControl& products = list(picker);
        for (int row = 1; row <= products.store()->rowCount(); ++row)
            if (products.store()->item(row, u"spdm").toString() == QLatin1String(spdm)) {
                EXPECT_EQ(products.setRow(row), 1);
                picker.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
                return;
            }
        ADD_FAILURE() << "not listed: " << spdm;
    }
    static void type(rt::Window& w, const QString& text)
    {
        QWidget* edit = w.control(QStringLiteral("sle_1"));
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
};

// A blank line is filled by the first pick, the others append; each pick marks the document.
TEST_F(AssemblyPickers, PicksFillTheBlankLineThenAppend)
{
    auto& w = openDocument();
    click(w, "cb_10");
    QString returned;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_cpcf_1"), [&](rt::Window& picker) {
        pick(picker, "B");
        pick(picker, "C");
        pick(picker, "A");
        picker.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    doubleClick(*w.dw_4, 1, "spdm");
    EXPECT_EQ(shown(w, "spdm", "dw_4"), "B,C,A");
    EXPECT_EQ(w.dw_4->getRow(), 3);
    EXPECT_EQ(w.dw_4->store()->item(2, u"zkdj").toDecimal().toString(2), "10.99");
    EXPECT_EQ(w.dw_4->store()->item(2, u"spxx_xh").toString(), "EJ-3");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(w.if_changed);
    // Below the lines a double-click opens no picker (an opening would fail with no action waiting).
    ::test::doubleClickBelowRows(*w.dw_4);
    EXPECT_EQ(w.dw_4->store()->rowCount(), 3);
    // The picked lines are saved.
    typeHeader(w, "ckdm", QStringLiteral("01"));
    ASSERT_TRUE(w.save());
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm AS v FROM ywdjmx ORDER BY id")), "31:B,31:C,31:A");
}

// A line that already holds values is repriced from the cost: factor 0.9, quantity 2 and
// other amount 5 at 100 → 90.00 and 185.00, in the assembly too; factor 0.95 at 10.99 → 10.44.
TEST_F(AssemblyPickers, APickIntoAFilledLinePricesItFromTheCost)
{
    auto& w = openDocument("w_cpzz");
    click(w, "cb_10");
    rt::list::ListStore& parts = *w.dw_4->store();
    EXPECT_EQ(parts.setItem(1, u"zk", *rt::Decimal::parse("0.9")), 1);
    EXPECT_EQ(parts.setItem(1, u"sl", rt::Decimal(2)), 1);
    EXPECT_EQ(parts.setItem(1, u"qtje", rt::Decimal(5)), 1);
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_cpcf_1"), [&](rt::Window& picker) {
        pick(picker, "P");
        w.dw_4->store()->insertRow(0);
        EXPECT_EQ(w.dw_4->setRow(2), 1);
        EXPECT_EQ(parts.setItem(2, u"zk", *rt::Decimal::parse("0.95")), 1);
        pick(picker, "C");
        picker.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    doubleClick(*w.dw_4, 1, "spdm");
    EXPECT_EQ(parts.item(1, u"zkdj").toDecimal().toString(2) + "|" + parts.item(1, u"yfje").toDecimal().toString(2),
              "90.00|185.00");
    EXPECT_EQ(parts.item(2, u"zkdj").toDecimal().toString(2), "10.44");
}

// A product without cost price picked into a new line, of either list of either window, leaves
// its price, effective price and amount empty: there is no price to reckon them from.
TEST_F(AssemblyPickers, APickWithoutCostPriceLeavesThePricesEmpty)
{
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES ('N', '无价', 'WJ-0', 'zzsys', NULL)"));
    const struct {
        const char* window;
        const char* lines;
        const char* picker;
    } cases[] = {{"w_cpcf", "dw_2", "w_sel_cpxx_cpcf"}, {"w_cpcf", "dw_4", "w_sel_cpxx_cpcf_1"},
                 {"w_cpzz", "dw_2", "w_sel_cpxx_cpcf"}, {"w_cpzz", "dw_4", "w_sel_cpxx_cpcf_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.lines);
        auto& w = openDocument(c.window);
        auto& lines = *w.control<common::uo_dwsort>(QString::fromLatin1(c.lines));
        click(w, std::string_view(c.lines) == "dw_2" ? "cb_5" : "cb_10");
        ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
            pick(picker, "N");
            picker.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        });
        doubleClick(lines, 1, "spdm");
        const rt::list::ListStore& rows = *lines.store();
        ASSERT_EQ(rows.rowCount(), 1);
        EXPECT_EQ(rows.item(1, u"spdm").toString() + "|" + rows.item(1, u"spxx_xh").toString(), "N|WJ-0");
        for (const char16_t* column : {u"dj", u"zkdj", u"yfje"})
            EXPECT_TRUE(rows.item(1, column).isNull()) << QString::fromUtf16(column).toStdString();
        w.if_changed = false;
        EXPECT_EQ(rt::close(&w), 1);
    }
}

// With both windows open, the pick lands only in the window whose list opened the picker;
// a product deleted after the picker listed it is skipped.
TEST_F(AssemblyPickers, APickLandsOnlyInTheWindowThatAsked)
{
    auto& assembly = openDocument("w_cpzz");
    auto& split = openDocument("w_cpcf");
    click(split, "cb_5");
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_cpcf"), [&](rt::Window& picker) {
        pick(picker, "P");
        exec(QStringLiteral("DELETE FROM spxx WHERE spdm = 'A'"));
        pick(picker, "A");
        picker.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    doubleClick(*split.dw_2, 1, "spdm");
    EXPECT_EQ(shown(split, "spdm", "dw_2"), "P");
    EXPECT_TRUE(split.if_changed);
    EXPECT_EQ(assembly.dw_2->store()->rowCount(), 0);
    EXPECT_FALSE(assembly.if_changed);
}

TEST_F(AssemblyPickers, SearchesTheModelFirstAndAnyColumnChosen)
{
    auto& w = openDocument();
    click(w, "cb_5");
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_cpcf"), [&](rt::Window& picker) {
        EXPECT_TRUE(picker.control<QRadioButton>(QStringLiteral("rb_1"))->isChecked());
        type(picker, QStringLiteral("ab"));
        EXPECT_EQ(shown(picker, "xh"), "DC-ab,CD-AB");
        picker.triggerEvent(QStringLiteral("rb_2"), QStringLiteral("clicked"));
        QTest::keyClick(picker.control(QStringLiteral("sle_1")), Qt::Key_Backspace);
        QTest::keyClick(picker.control(QStringLiteral("sle_1")), Qt::Key_Backspace);
        type(picker, QStringLiteral("电"));
        EXPECT_EQ(shown(picker, "spdm"), "A,B");
        type(picker, QStringLiteral("nothing"));
        EXPECT_EQ(list(picker).store()->rowCount(), 0);
        picker.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
        picker.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    doubleClick(*w.dw_2, 1, "spdm");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_TRUE(w.dw_2->store()->item(1, u"spdm").isNull());
}

// Another search column waits for the next key; 刷新 reads the products again under the filter
// the box set. Both pickers alike.
TEST_F(AssemblyPickers, AnotherColumnWaitsForAKeyAndRefreshKeepsTheFilter)
{
    const struct {
        const char* addButton;
        const char* lines;
        const char* picker;
    } pickers[] = {{"cb_5", "dw_2", "w_sel_cpxx_cpcf"}, {"cb_10", "dw_4", "w_sel_cpxx_cpcf_1"}};
    auto& w = openDocument();
    int added = 0;
    QString listed = QStringLiteral("A,B");
    for (const auto& p : pickers) {
        click(w, p.addButton);
        ui.modal.whenOpened(QString::fromLatin1(p.picker), [&](rt::Window& picker) {
            type(picker, QStringLiteral("ab"));
            EXPECT_EQ(shown(picker, "spdm"), listed) << p.picker;
            picker.triggerEvent(QStringLiteral("rb_2"), QStringLiteral("clicked"));
            EXPECT_EQ(shown(picker, "spdm"), listed) << p.picker;
            exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES ('D%1', '新品', 'XAB-9', 'zzsys', 1)")
                     .arg(++added));
            picker.triggerEvent(QStringLiteral("cb_4"), QStringLiteral("clicked"));
            listed += QStringLiteral(",D%1").arg(added);
            EXPECT_EQ(shown(picker, "spdm"), listed) << p.picker;
            // The next key searches the name: "a" is in none of them.
            QTest::keyClick(picker.control(QStringLiteral("sle_1")), Qt::Key_Backspace);
            EXPECT_EQ(list(picker).store()->rowCount(), 0) << p.picker;
            picker.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        });
        doubleClick(*w.control<common::uo_dwsort>(QString::fromLatin1(p.lines)), 1, "spdm");
    }
}

using AssemblyPickLists = AssemblyFixture;

// Each pick list lists its own kind, newest first, a partner without row as an empty name;
// the search keeps the numbers containing the text in any case.
TEST_F(AssemblyPickLists, ListTheirKindNewestFirstAndSearchTheNumber)
{
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('G1', '供应一');"
                        "INSERT INTO ywdj (djhm, rq, lx, orderno) VALUES"
                        " ('CF20140410001', '2014-04-10', 30, 'G1'), ('CF20140411001', '2014-04-11', 30, 'NONE'),"
                        " ('CF20140411002', '2014-04-11', 30, NULL), ('ZZ20140411001', '2014-04-11', 31, 'G1'),"
                        " ('XS20140411001', '2014-04-11', 2, 'G1')"));
    const auto listed = [&](const char* className, std::function<void(rt::Window&)> act) {
        QString result;
        ui.modal.whenOpened(QString::fromLatin1(className), [&](rt::Window& w) {
            result = shown(w, "ywdj_djhm") + "|" + shown(w, "yhda_unit");
            act(w);
        });
        rt::message().stringParm.clear();
        rt::open(QString::fromLatin1(className));
        return result + "|" + rt::message().stringParm;
    };
    EXPECT_EQ(listed("w_sel_cpcf", [](rt::Window& w) { w.triggerEvent("cb_2", "clicked"); }),
              "CF20140411002,CF20140411001,CF20140410001|,,供应一|-1");
    EXPECT_EQ(listed("w_sel_cpzz", [](rt::Window& w) { w.triggerEvent("cb_1", "clicked"); }),
              "ZZ20140411001|供应一|ZZ20140411001");
    EXPECT_EQ(listed("w_sel_cpcf",
                     [this](rt::Window& w) {
                         QWidget* edit = w.control(QStringLiteral("sle_1"));
                         for (const QChar c : QStringLiteral("0410"))
                             QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
                         EXPECT_EQ(shown(w, "ywdj_djhm"), "CF20140410001");
                         for (const QChar c : QStringLiteral("x"))
                             QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
                         w.triggerEvent("cb_1", "clicked");   // nothing listed: stays open
                         EXPECT_TRUE(w.isOpen());
                         w.triggerEvent("cb_2", "clicked");
                     }),
              "CF20140411002,CF20140411001,CF20140410001|,,供应一|-1");
}

} // namespace
