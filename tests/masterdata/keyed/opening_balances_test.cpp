// The opening balances: totals over several rows of one partner, the joins of the lists, the
// dialogs' required codes, the partner picker, the opening stock's typed quantity and product.
#include "record_fixture.h"

#include "list/views/list_control.h"
#include "pickers/products/plain/plain_product_pickers.h"

#include "ui/unit_geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Stands in for the partner picker: the test's action answers it.
class PickerStandIn : public rt::Window {
public:
    PickerStandIn()
        : Window(rt::WindowKind::Response)
    {
    }
};

class OpeningBalances : public test::RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        rt::windowClasses().add<PickerStandIn>(QStringLiteral("w_sel_khxx"));
        // The product picker itself, as the other dialogs' tests of this program meet it.
        pickers::registerPlainProductPickers(rt::windowClasses());
    }
    // The product picker, when it next opens, takes `code` found by its search ("-1": its
    // 取消 pressed).
    void productPickerAnswers(const QString& code)
    {
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [code](rt::Window& picker) {
            if (code != u"-1") {
                auto* search = picker.control<QLineEdit>(QStringLiteral("sle_3"));
                ASSERT_NE(search, nullptr);
                QTest::keyClicks(search, code);
            }
            QTest::mouseClick(picker.control(QString::fromLatin1(code == u"-1" ? "cb_2" : "cb_1")), Qt::LeftButton);
        });
    }
};

TEST_F(OpeningBalances, BalancesOfOnePartnerAddUpAndAMissingPartnerIsListedEmpty)
{
    exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('ZH1', '工行');"
                        "INSERT INTO qcysk (orderno, je, yfje) VALUES ('K1', 100, 0), ('K1', 50, 0), ('GONE', 7, 3);"
                        "INSERT INTO qcyhzh (zh, je) VALUES ('ZH1', 10), ('NOACCOUNT', 99)"));
    rt::Window& w = open(QStringLiteral("w_qcysk"));
    EXPECT_EQ(shown(w, "yhda_unit"), QStringLiteral("甲商店,甲商店,"));
    EXPECT_EQ(rows(w).item(1, u"total_je").toDecimal().toString(2), std::string("157.00"));
    EXPECT_EQ(rows(w).item(1, u"total_yfje").toDecimal().toString(2), std::string("3.00"));
    auto* box = w.control<QWidget>(QStringLiteral("sle_1"));
    ASSERT_TRUE(box);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("甲"), Qt::NoModifier);
    EXPECT_EQ(rows(w).rowCount(), 2);

    rt::Window& accounts = open(QStringLiteral("w_qcyhzh"));
    EXPECT_EQ(shown(accounts, "qcyhzh_zh"), QStringLiteral("ZH1"));
}

TEST_F(OpeningBalances, TheDialogsRefuseAMissingCodeAndStayOpen)
{
    struct Case {
        const char* dialog;
        const char* column;
        const char* message;
    } cases[] = {{"w_qcysklr", "orderno", "客户不能为空!"}, {"w_qcyhzhlr", "zh", "银行帐户不能为空!"},
                 {"w_addqccpkc", "spdm", "商品代码不能为空!"}};
    for (const Case& c : cases) {
        bool stayedOpen = false;
        const st_return back = runDialog(QString::fromLatin1(c.dialog), 1, 0, [&](rt::Window& d) {
            EXPECT_EQ(rows(d).item(1, u"je").isNull() && QString::fromLatin1(c.dialog) != u"w_addqccpkc", false);
            // A blank product code is a code of no product: the picker opens, and is cancelled.
            if (QString::fromLatin1(c.dialog) == u"w_addqccpkc")
                productPickerAnswers(QStringLiteral("-1"));
            // What became of it is read below.
            (void)list(d).setText(1, QString::fromLatin1(c.column), QStringLiteral("   "));
            click(d, "cb_1");
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QString::fromUtf8(c.message));
            stayedOpen = rt::findWindow(QString::fromLatin1(c.dialog)) != nullptr;
            click(d, "cb_2");
        });
        EXPECT_TRUE(stayedOpen) << c.dialog;
        EXPECT_EQ(back.lx, 4) << c.dialog;
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM qcysk")), QStringLiteral("0"));
}

TEST_F(OpeningBalances, TheButtonChoosesThePartnerAndARefusedCommitKeepsTheInput)
{
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON qcysk WHEN new.bz = 'x' BEGIN SELECT RAISE(ABORT, 'no'); END"));
    const st_return back = runDialog(QStringLiteral("w_qcysklr"), 1, 0, [&](rt::Window& d) {
        EXPECT_EQ(rows(d).item(1, u"je").toDecimal().toString(2), std::string("0.00"));
        EXPECT_EQ(rows(d).item(1, u"yfje").toDecimal().toString(2), std::string("0.00"));
        ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
            rt::message().stringParm = QStringLiteral("K1");
            rt::close(&picker);
        });
        clickFormButton(d, "b_1");
        EXPECT_EQ(rows(d).item(1, u"orderno_1").toString(), QStringLiteral("甲商店"));
        EXPECT_EQ(list(d).setText(1, u"bz", QStringLiteral("x")), 1);
        click(d, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘失败!"));
        ASSERT_NE(rt::findWindow(QStringLiteral("w_qcysklr")), nullptr);
        EXPECT_EQ(list(d).setText(1, u"bz", QStringLiteral("y")), 1);
        click(d, "cb_1");
    });
    EXPECT_EQ(back.lx, 1);
    EXPECT_EQ(column(QStringLiteral("SELECT orderno || '/' || je AS v FROM qcysk")), QStringLiteral("K1/0"));
    EXPECT_EQ(logged(), QStringLiteral("期初应收款维护失败|期初应收款维护成功"));
}

TEST_F(OpeningBalances, TheOpeningStockListTakesOnlyTheQuantity)
{
    exec(QStringLiteral("INSERT INTO qckc (id, spdm, ckdm, sl, cbdj) VALUES (1, 'P1', '02', 3, 2.5),"
                        " (2, 'P2', '99', 1, 1), (3, 'NOPRODUCT', '02', 1, 1)"));
    rt::Window& w = open(QStringLiteral("w_qccpkc"));
    EXPECT_EQ(shown(w, "qckc_spdm"), QStringLiteral("P1,P2"));
    EXPECT_EQ(shown(w, "ckxx_ckmc"), QStringLiteral("二号库,"));
    EXPECT_EQ(rows(w).item(1, u"kcje").toDecimal().toString(2), std::string("7.50"));
    typeInto(w, u"qckc_sl", QStringLiteral("4"));
    EXPECT_EQ(rows(w).item(1, u"qckc_sl").toDecimal().toString(3), std::string("4.000"));
    // The cost price shows what is stored: the cursor cannot go there to take keys.
    EXPECT_EQ(list(w).setColumn(u"qckc_cbdj"), -1);
    EXPECT_EQ(rows(w).item(1, u"qckc_cbdj").toDecimal().toString(2), std::string("2.50"));
    // A modify left with 取消 reads nothing again: the typed quantity stays.
    ui.modal.whenOpened(QStringLiteral("w_addqccpkc"), [&](rt::Window& d) {
        EXPECT_EQ(d.title(), QStringLiteral("修改记录"));
        click(d, "cb_2");
    });
    EXPECT_EQ(list(w).setRow(1), 1);
    click(w, "cb_5");
    EXPECT_EQ(rows(w).item(1, u"qckc_sl").toDecimal().toString(3), std::string("4.000"));
    click(w, "cb_3");
    EXPECT_EQ(column(QStringLiteral("SELECT sl AS v FROM qckc WHERE id = 1")), QStringLiteral("4"));

    // Each box filters on its own column, and the totals follow the rows shown.
    QTest::sendKeyEvent(QTest::Click, w.control<QWidget>(QStringLiteral("sle_1")), Qt::Key_unknown,
                        QStringLiteral("耳"), Qt::NoModifier);
    EXPECT_EQ(shown(w, "qckc_spdm"), QStringLiteral("P2"));
    EXPECT_EQ(rows(w).item(1, u"total_sl").toDecimal().toString(3), std::string("1.000"));
    QTest::keyClicks(w.control<QWidget>(QStringLiteral("sle_2")), QStringLiteral("mo"));
    EXPECT_EQ(shown(w, "qckc_spdm"), QStringLiteral("P1,P2"));
    QTest::keyClicks(w.control<QWidget>(QStringLiteral("sle_2")), QStringLiteral("x"));
    EXPECT_EQ(rows(w).rowCount(), 0);

    w.setSize(3346, 1952);
    const rt::UnitRect place = rt::layout::geometry(&list(w));
    EXPECT_EQ(place.width, 3266);
    EXPECT_EQ(place.height, 1412);
}

// Over an empty table the totals under the list read zero, not blank (the value's format
// "#.00" shows it as .00); filtered to no row they read zero too.
TEST_F(OpeningBalances, TheOpeningStockTotalsOfNoRowsAreZero)
{
    rt::Window& w = open(QStringLiteral("w_qccpkc"));
    w.widget()->window()->show();
    const auto totals = [&] {
        rt::testing::processEvents();
        QStringList shown;
        for (const char* total : {"total_sl", "total_kcje"}) {
            const auto* label = list(w).findChild<QLabel*>(QString::fromLatin1(total));
            shown << (label && label->isVisible() ? label->text() : QStringLiteral("none"));
        }
        return shown.join(u'/');
    };
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_EQ(totals(), QStringLiteral("0/.00"));
    exec(QStringLiteral("INSERT INTO qckc (id, spdm, ckdm, sl, cbdj) VALUES (1, 'P1', '02', 3, 2.5)"));
    rows(w).retrieve();
    EXPECT_EQ(totals(), QStringLiteral("3/7.50"));
    QTest::keyClicks(w.control<QWidget>(QStringLiteral("sle_2")), QStringLiteral("x"));
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_EQ(totals(), QStringLiteral("0/.00"));
}

// A quantity typed into a stored row is a change of that row: 保存 without the modify right
// writes nothing and keeps what was typed; with the right the same press stores it.
TEST_F(OpeningBalances, ATypedQuantityNeedsTheModifyRightToBeSaved)
{
    exec(QStringLiteral("INSERT INTO qckc (id, spdm, ckdm, sl, cbdj) VALUES (1, 'P1', '02', 3, 2.5)"));
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        rt::Window& w = open(QStringLiteral("w_qccpkc"));
        typeInto(w, u"qckc_sl", QStringLiteral("4"));
        QTest::mouseClick(w.control<QAbstractButton>(QStringLiteral("cb_3")), Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备修改数据权限")) << right.isNull();
        EXPECT_EQ(column(QStringLiteral("SELECT sl AS v FROM qckc WHERE id = 1")), QStringLiteral("3"));
        EXPECT_EQ(rows(w).item(1, u"qckc_sl").toDecimal().toString(3), std::string("4.000"));
        EXPECT_EQ(logged(), QString());
        common::globals().uxgqx = QStringLiteral("1");
        QTest::mouseClick(w.control<QAbstractButton>(QStringLiteral("cb_3")), Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
        EXPECT_EQ(column(QStringLiteral("SELECT sl AS v FROM qckc WHERE id = 1")), QStringLiteral("4"));
        exec(QStringLiteral("UPDATE qckc SET sl = 3; DELETE FROM LOG"));
        rt::close(&w);
    }
}

TEST_F(OpeningBalances, AnOpeningStockProductProposesItsCost)
{
    const st_return back = runDialog(QStringLiteral("w_addqccpkc"), 1, 0, [&](rt::Window& d) {
        EXPECT_EQ(d.title(), QStringLiteral("期初产品库存"));
        // No product has the code and the picker gives none: the typed text is refused.
        productPickerAnswers(QStringLiteral("-1"));
        EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("NOPE")), -1);
        EXPECT_TRUE(rows(d).item(1, u"spdm").isNull());
        EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
        EXPECT_EQ(rows(d).item(1, u"cbdj").toDecimal().toString(2), std::string("88.50"));
        EXPECT_EQ(list(d).setText(1, u"qckc_ckdm", QStringLiteral("02")), 1);
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON qckc BEGIN SELECT RAISE(ABORT, 'no'); END"));
        click(d, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘失败!"));
        exec(QStringLiteral("DROP TRIGGER refuse"));
        click(d, "cb_1");
    });
    EXPECT_EQ(back.lx, 1);
    EXPECT_EQ(column(QStringLiteral("SELECT spdm || '/' || ckdm || '/' || cbdj AS v FROM qckc")),
              QStringLiteral("P1/02/88.5"));
    ASSERT_TRUE(back.id.has_value());
    const long long id = *back.id;
    const st_return modified = runDialog(QStringLiteral("w_addqccpkc"), 2, id, [&](rt::Window& d) { click(d, "cb_1"); });
    EXPECT_EQ(modified.lx, 2);
    EXPECT_EQ(modified.id, id);
}

// A code no product has, typed and left with Tab, opens the picker: the product chosen there
// shows in the code field at once, beside its name and model, and the cursor is in 仓库, its
// text selected.
TEST_F(OpeningBalances, TheProductChosenForATypedCodeShowsInItsField)
{
    runDialog(QStringLiteral("w_addqccpkc"), 1, 0, [&](rt::Window& d) {
        productPickerAnswers(QStringLiteral("P2"));
        typeInto(d, u"spdm", QStringLiteral("ZZ"));
        EXPECT_EQ(rows(d).item(1, u"spdm").toString(), QStringLiteral("P2"));
        auto* code = list(d).presenterWidget()->findChild<QWidget*>(QStringLiteral("spdm"));
        ASSERT_NE(code, nullptr);
        auto* typed = code->findChild<QLineEdit*>();
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->text(), QStringLiteral("P2"));
        EXPECT_FALSE(list(d).hasPendingEdit());
        EXPECT_EQ(list(d).getColumnName(), QStringLiteral("qckc_ckdm"));
        click(d, "cb_2");
    });
}

// The product code typed or chosen by 查商品: a stored code takes the product's cost over a
// cost typed before and moves on to 仓库; a code with a leading blank is no stored code, so the
// picker opens and its 取消 refuses the text; 查商品 fills code, names and cost, its 取消
// changes nothing.
TEST_F(OpeningBalances, TheProductCodeTypedOrLookedUpSetsTheCost)
{
    runDialog(QStringLiteral("w_addqccpkc"), 1, 0, [&](rt::Window& d) {
        typeInto(d, u"cbdj", QStringLiteral("12"));
        typeInto(d, u"spdm", QStringLiteral("P1"));
        EXPECT_EQ(rows(d).item(1, u"cbdj").toDecimal().toString(2), std::string("88.50"));
        EXPECT_EQ(list(d).getColumnName(), QStringLiteral("qckc_ckdm"));

        bool pickerOpened = false;
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [&](rt::Window& picker) {
            pickerOpened = true;
            QTest::mouseClick(picker.control(QStringLiteral("cb_2")), Qt::LeftButton);
        });
        typeInto(d, u"spdm", QStringLiteral(" P2"));
        EXPECT_TRUE(pickerOpened);
        EXPECT_EQ(rows(d).item(1, u"spdm").toString(), QStringLiteral("P1"));
        EXPECT_EQ(list(d).getColumnName(), QStringLiteral("spdm"));
        list(d).acceptTextOrRevert();

        productPickerAnswers(QStringLiteral("-1"));
        clickFormButton(d, "b_1");
        EXPECT_EQ(rows(d).item(1, u"spdm").toString(), QStringLiteral("P1"));
        productPickerAnswers(QStringLiteral("P2"));
        clickFormButton(d, "b_1");
        EXPECT_EQ(rows(d).item(1, u"spdm").toString() + u' ' + rows(d).item(1, u"spdm_1").toString() + u' '
                      + rows(d).item(1, u"spdm_2").toString(),
                  QStringLiteral("P2 耳机 E2"));
        EXPECT_EQ(rows(d).item(1, u"cbdj").toDecimal().toString(2), std::string("10.00"));
        EXPECT_EQ(list(d).getColumnName(), QStringLiteral("qckc_ckdm"));
        click(d, "cb_2");
    });
}

} // namespace
