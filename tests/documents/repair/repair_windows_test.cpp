// What the repair window and its view do alike, run over both: the line entry's prices and
// amounts, the kind the state gives the lines at the save, the vendor button.
#include "repair_fixture.h"

#include "list/instance/list_instance.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string_view>

namespace {

using test::RepairFixture;

// The partner picker as far as the header needs it: it closes with what the test returns.
class PartnerPickerStandIn : public rt::Window {
public:
    PartnerPickerStandIn() : Window(rt::WindowKind::Response) {}
};

class RepairWindows : public RepairFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        storeRepair();
    }

    // The cell's text selected and deleted with Backspace, the cell left with Tab.
    static void emptyWithTheKeys(rt::list::ListControl& list, int row, const char16_t* column)
    {
        typeStaying(list, row, column, QString());
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Backspace);
        const auto* line = qobject_cast<QLineEdit*>(editor) ? qobject_cast<QLineEdit*>(editor) : editor->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->text().trimmed(), QString());
        rt::testing::typeKey(Qt::Key_Tab);
    }
};

// Typed on the stored line (R4, 2 pieces) one after the other, each with what the line then
// shows; R9 was removed from the products after the window read its codes.
TEST_P(RepairWindows, TheLineRules)
{
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, orderno, spdl, spxl, yssj1, yssj2) VALUES"
                        " ('R7', '手机七', 'zzsys', '01', '001', 117, 90), ('R9', '旧机', 'zzsys', '01', '001', 50, 40)"));
    const struct {
        const char* zkdj;   // set on the line first, where not null
        const char* zk;
        const char16_t* column;
        const char* typed;  // null: the cell's text deleted with Backspace
        const char* shows;  // zkdj/dj/cbdj/ysje/name
    } cases[] = {
        {nullptr, nullptr, u"spdm", "Q2", "80.00/80.00/50.00/160.00/手机二"},
        {nullptr, nullptr, u"spdm", "R4", "120.00/120.00/80.00/240.00/手机四"},
        {nullptr, nullptr, u"sl", "3", "120.00/120.00/80.00/360.00/手机四"},
        {"33.33", nullptr, u"sl", "0.125", "33.33/120.00/80.00/4.17/手机四"},
        {"123456.78", nullptr, u"sl", "7", "123456.78/120.00/80.00/864197.46/手机四"},
        // An emptied quantity is refused by the list: the 7 comes back and the amount stays.
        {nullptr, nullptr, u"sl", nullptr, "123456.78/120.00/80.00/864197.46/手机四"},
        {nullptr, "17", u"spdm", "R7", "117.00/100.00/90.00/819.00/手机七"},
        {nullptr, "1", u"spdm", "R9", "0.00/0.00/0.00/0.00/"},
        {"120.00", nullptr, u"sl", "0", "120.00/0.00/0.00/0.00/"},
    };
    auto& w = openStored(GetParam());
    rt::list::ListStore& line = *w.dw_2->store();
    exec(QStringLiteral("DELETE FROM spxx WHERE spdm = 'R9'"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "emptied");
        if (c.zkdj) {
            EXPECT_EQ(line.setItem(1, u"zkdj", rt::Value(*rt::Decimal::parse(c.zkdj))), 1);
        }
        if (c.zk) {
            EXPECT_EQ(line.setItem(1, u"zk", rt::Value(*rt::Decimal::parse(c.zk))), 1);
        }
        if (c.typed) {
            typeInto(*w.dw_2, 1, c.column, QString::fromLatin1(c.typed));
        } else {
            const QString held = lineCell(w, 1, c.column);
            emptyWithTheKeys(*w.dw_2, 1, c.column);
            EXPECT_EQ(lineCell(w, 1, c.column), held);
        }
        EXPECT_EQ(lineCell(w, 1, u"zkdj") + u'/' + lineCell(w, 1, u"dj") + u'/' + lineCell(w, 1, u"cbdj") + u'/'
                      + lineCell(w, 1, u"ysje") + u'/' + lineCell(w, 1, u"spxx_spmc"),
                  QString::fromUtf8(c.shows));
        if (QStringView(c.column) == u"spdm")
            EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    }
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(said(), "");
}

// The state gives every line its kind, in the view as in the window: away or handed back 441,
// any other state 431; the lines keep their warehouse, the header takes it, the fees make je,
// no stock moves and no receipt is written.
TEST_P(RepairWindows, TheStateGivesTheLinesTheirKind)
{
    // A state outside the four gives 431 in the repair window, 0 in the view.
    const bool view = std::string_view(GetParam()) == "w_wxd_v";
    const struct {
        const char* state;
        int kind;
        const char* fee;   // typed into the line, each an edit of the one before
    } cases[] = {
        {"返厂维修", 441, "45.50"}, {"客户取机", 441, "46.00"}, {"客户送修", 431, "47.00"},
        {"厂家返回", 431, "48.00"}, {"客户送修 ", view ? 0 : 431, "49.00"}, {"修好了", view ? 0 : 431, "50.00"},
    };
    const QString stockBefore = stockRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto& w = openStored(GetParam());
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb3", QString::fromUtf8(c.state)), 1);
        typeInto(*w.dw_2, 1, u"ywdjmx_je1", QString::fromLatin1(c.fee));
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lx || ':' || ckdm) FROM ywdjmx WHERE djhm = 'WX140401001'")),
                  QStringLiteral("%1:01").arg(c.kind));
        EXPECT_EQ(text(QStringLiteral("SELECT ckdm || '|' || printf('%.2f', je) FROM ywdj WHERE djhm = 'WX140401001'")),
                  QStringLiteral("01|%1").arg(QString::fromLatin1(c.fee)));
        EXPECT_EQ(stockRows(), stockBefore);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
        rt::close(&w);
        EXPECT_EQ(said(), "");
    }
}

// A cancelled vendor picker changes nothing but reads the vendor list again (a partner added
// in the picker is offered); a chosen one writes its name into wb2 and marks the repair.
TEST_P(RepairWindows, TheVendorButton)
{
    rt::windowClasses().add<PartnerPickerStandIn>(QStringLiteral("w_sel_khxx"));
    auto& w = openStored(GetParam());
    auto* button = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
    ASSERT_NE(button, nullptr);
    const auto vendors = [&] {
        rt::list::ListInstance* child = w.dw_1->getChild(QStringLiteral("wb2"));
        return child ? child->store()->rowCount() : -1;
    };
    const int before = vendors();
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
        exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('K2', '新修厂')"));
        rt::closeWithReturn(&picker, QStringLiteral("-1"));
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(vendors(), before + 1);
    EXPECT_TRUE(header(w, u"wb2").isEmpty());
    EXPECT_FALSE(w.if_changed);

    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
        rt::closeWithReturn(&picker, QStringLiteral(" K1 "));
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(header(w, u"wb2"), "华强电讯");
    EXPECT_TRUE(header(w, u"orderno").isEmpty());
    EXPECT_TRUE(w.if_changed);

    // A partner stored with blanks around its code is found by the code alone.
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES (' K7 ', '七号修理厂')"));
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
        rt::closeWithReturn(&picker, QStringLiteral("K7"));
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(header(w, u"wb2"), "七号修理厂");
}

// A date edit gives a stored repair the next number of the new day, in the view as in the
// entry window; its save moves the lines and the receipt under it, the receipt as it stands.
TEST_P(RepairWindows, ADateEditRenumbersAndTheSaveMovesLinesAndReceipt)
{
    exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj;"
                        "INSERT INTO ywdj (djhm, rq, lx, jsr) VALUES ('WX140415001', '2014-04-15 00:00:00', 43, 'A')"));
    storeRepair("K1", "30");
    auto& w = openStored(GetParam());
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-15"));
    // The view numbers with a dash after WX, the entry window without.
    const QString renumbered = GetParam() == QStringLiteral("w_wxd_v") ? QStringLiteral("WX-140415002")
                                                                        : QStringLiteral("WX140415002");
    EXPECT_EQ(test::number(w), renumbered);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(renumbered), "1/1/1");
    EXPECT_EQ(storedUnder(QStringLiteral("WX140401001")), "0/0/0");
    EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm || '|' || zy FROM xjdj")), "SK20140401001|销售收款[销售单:WX140401001]");
}

// The lines follow their read as it goes: after a load and after a save the last line is
// current.
TEST_P(RepairWindows, TheLastLineReadIsCurrent)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zk, zkdj, dj, qtje, ysje, cbdj, je1) VALUES"
                        " ('WX140401001', 431, '01', 'R4', 1, 1, 120, 120, 0, 120, 80, 10),"
                        " ('WX140401001', 431, '01', 'R4', 3, 1, 120, 120, 0, 360, 80, 5)"));
    auto& w = openStored(GetParam());
    ASSERT_EQ(w.dw_2->store()->rowCount(), 3);
    EXPECT_EQ(w.dw_2->getRow(), 3);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    typeInto(*w.dw_1, 1, u"wb1", QStringLiteral("王五"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(w.dw_2->getRow(), 3);
}

INSTANTIATE_TEST_SUITE_P(Both, RepairWindows, ::testing::Values("w_wxd", "w_wxd_v"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
