// The product entry dialog of the pickers, and with it the form's rules: the code typed or
// composed, the own code, the mnemonic, the checks and outcomes of a save.
#include "product_fixture.h"

#include "common/globals/app_globals.h"
#include "common/records/st_return.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/drop_down_child_box.h"
#include "list/views/list_control.h"
#include "tests/runtime/list/views/typing.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

class ProductEntry : public ProductFixture {
protected:
    // Opens the pickers' product dialog and works in it while it is open.
    void inDialog(const std::function<void(rt::Window&, rt::list::ListControl&)>& work)
    {
        ui.modal.whenOpened(QStringLiteral("w_spxxlr_sel"), [&](rt::Window& w) {
            work(w, list(w, "dw_1"));
            if (w.isOpen())
                click(w, "cb_2");
        });
        rt::open(QStringLiteral("w_spxxlr_sel"));
    }

    // Shows the dialog active with a product's code and category typed, and answers its boxes
    // as the operator does, keeping what the unit field shows when the save says it stored.
    void readyForAUnit(rt::Window& w, rt::list::ListControl& form, QString& unitShownAtTheSave)
    {
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        auto* unit = form.findChild<rt::list::DropDownChildBox*>(QStringLiteral("dw"));
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(form.setText(1, u"spdm", QStringLiteral("P1")), 1);
        ASSERT_EQ(form.setText(1, u"spdl", QStringLiteral("01")), 1);
        ui.dialogs.answerWith([unit, &unitShownAtTheSave](const rt::DialogRequest& request) {
            // A box takes the focus, and the window it leaves has none until it is active again.
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            if (request.text == QStringLiteral("存盘成功!"))
                unitShownAtTheSave = unit->shownText();
            return rt::DialogReply{1, {}};
        });
        unit->setFocus();
        ASSERT_EQ(form.getColumnName(), QStringLiteral("dw"));
    }
};

TEST_F(ProductEntry, OpensOnOneEmptyProduct)
{
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        EXPECT_EQ(w.title(), QStringLiteral("增加记录"));
        ASSERT_EQ(form.store()->rowCount(), 1);
        for (const char16_t* column : {u"spdm", u"zbm", u"spxl", u"orderno", u"xh", u"gg"}) {
            const rt::Value value = form.store()->item(1, QStringView(column));
            EXPECT_FALSE(value.isNull()) << QString::fromUtf16(column).toStdString();
            EXPECT_EQ(value.toString(), QString()) << QString::fromUtf16(column).toStdString();
        }
        for (const char16_t* column : {u"kcsx", u"kcxx", u"yssj1", u"yssj2"})
            EXPECT_EQ(form.store()->item(1, QStringView(column)).toString(), QStringLiteral("0.00"));
        click(w, "cb_2");
        const st_return* back = rt::message().powerObject<st_return>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->lx, 4);
        EXPECT_EQ(back->bh, QString());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spxx")), QStringLiteral("0"));
}

TEST_F(ProductEntry, AChosenMinorCategoryProposesTheOwnCodeAndComposesTheCode)
{
    seedCategories();
    exec(QStringLiteral("INSERT INTO spxx (spdm, spdl, spxl, zbm) VALUES ('X1', '02', '001', '009')"));
    inDialog([&](rt::Window&, rt::list::ListControl& form) {
        rt::list::ListStore& row = *form.store();
        // No major category yet: the own code is proposed, no code composed.
        ASSERT_EQ(form.setText(1, u"spxl", QStringLiteral("001")), 1);
        EXPECT_EQ(row.item(1, u"zbm").toString(), QStringLiteral("010"));
        EXPECT_EQ(row.item(1, u"spdm").toString(), QString());

        ASSERT_EQ(form.setText(1, u"spdl", QStringLiteral("01")), 1);
        ASSERT_EQ(form.setText(1, u"spxl", QStringLiteral("002")), 1);
        EXPECT_EQ(row.item(1, u"zbm").toString(), QStringLiteral("001"));
        EXPECT_EQ(row.item(1, u"spdm").toString(), QStringLiteral("01002001"));   // the empty maker

        // The maker chosen later composes nothing until the next rule runs.
        EXPECT_EQ(row.setItem(1, u"orderno", QStringLiteral(" M1 ")), 1);
        EXPECT_EQ(row.item(1, u"spdm").toString(), QStringLiteral("01002001"));
        for (const char* typed : {"123", "1234", "12345"}) {
            ASSERT_EQ(form.setText(1, u"zbm", QString::fromLatin1(typed)), 1) << typed;
            EXPECT_EQ(row.item(1, u"spdm").toString(), QStringLiteral("M101002") + QString::fromLatin1(typed));
        }
        ui.dialogs.acknowledgeOkMessages();
        EXPECT_EQ(form.setText(1, u"zbm", QStringLiteral("12")), -1);
        EXPECT_EQ(row.item(1, u"zbm").toString(), QStringLiteral("12345"));
        // The rule's message, then the list's validation message.
        EXPECT_EQ(ui.dialogs.messageTexts(),
                  (QStringList{QStringLiteral("自编码应为3至5位数字,\"#####\""), QStringLiteral("“12”不是“自编码”的有效值。")}));
        EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("请注意:"));
    });
}

TEST_F(ProductEntry, ATypedCodeMustBeNewAndANameSetsTheMnemonic)
{
    seedCategories();
    exec(QStringLiteral("INSERT INTO spxx (spdm, spdl) VALUES ('P1', '01')"));
    inDialog([&](rt::Window&, rt::list::ListControl& form) {
        ui.dialogs.acknowledgeOkMessages();
        EXPECT_EQ(form.setText(1, u"spdm", QStringLiteral("P1")), -1);
        EXPECT_EQ(ui.dialogs.messageTexts(),
                  (QStringList{QStringLiteral("该商品代码已存在"), QStringLiteral("“P1”不是“商品代码”的有效值。")}));
        EXPECT_EQ(form.getColumnName(), QStringLiteral("spdm"));
        EXPECT_EQ(form.store()->item(1, u"spdm").toString(), QString());
        EXPECT_EQ(form.setText(1, u"spdm", QStringLiteral("P2")), 1);
        EXPECT_EQ(form.store()->item(1, u"spdm").toString(), QStringLiteral("P2"));

        ASSERT_EQ(form.setText(1, u"spmc", QStringLiteral("华为mate手机")), 1);
        EXPECT_EQ(form.store()->item(1, u"zjm").toString(), QStringLiteral("HWMATESJ"));
        ASSERT_EQ(form.setText(1, u"zjm", QStringLiteral("HW")), 1);
        EXPECT_EQ(form.store()->item(1, u"zjm").toString(), QStringLiteral("HW"));
    });
}

TEST_F(ProductEntry, SaveChecksTheCodeBeforeTheCategoryAndNothingIsWritten)
{
    seedCategories();
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        ui.dialogs.acknowledgeOkMessages();
        ASSERT_EQ(form.setText(1, u"spdm", QStringLiteral("   ")), 1);
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("商品代码不能为空!")});
        ASSERT_EQ(form.setText(1, u"spdm", QStringLiteral("P9")), 1);
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("商品类别不能为空!"));
        EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示框"));
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spxx")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG")), QStringLiteral("0"));
}

TEST_F(ProductEntry, ASaveStoresTheSystemMakerLogsAndCloses)
{
    seedCategories();
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        ASSERT_EQ(form.setText(1, u"spdl", QStringLiteral("01")), 1);
        ASSERT_EQ(form.setText(1, u"spxl", QStringLiteral("001")), 1);
        ASSERT_EQ(form.setText(1, u"spmc", QStringLiteral("直板机")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("存盘成功!")});
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT spdm || '|' || orderno || '|' || zbm || '|' || xh || '|' || gg || '|' || zjm FROM spxx")),
              QStringLiteral("01001001|zzsys|001|||ZBJ"));
    EXPECT_EQ(text(QStringLiteral("SELECT LOGINID || ':' || JOB FROM LOG")), QStringLiteral("管理员:商品信息维护成功"));
}

// Another operator stored the code meanwhile: the save fails, says why in the log, and the
// dialog stays with the values typed; a corrected code then saves.
TEST_F(ProductEntry, AFailedSaveKeepsTheDialogAndTheValues)
{
    seedCategories();
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        ASSERT_EQ(form.setText(1, u"spdm", QStringLiteral("P1")), 1);
        ASSERT_EQ(form.setText(1, u"spdl", QStringLiteral("01")), 1);
        ASSERT_EQ(form.setText(1, u"spmc", QStringLiteral("双卡机")), 1);
        exec(QStringLiteral("INSERT INTO spxx (spdm, spdl) VALUES ('P1', '02')"));
        ui.dialogs.acknowledgeOkMessages();
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘失败!"));
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(form.store()->item(1, u"spmc").toString(), QStringLiteral("双卡机"));
        const QString logged = text(QStringLiteral("SELECT JOB FROM LOG"));
        EXPECT_TRUE(logged.startsWith(QStringLiteral("商品信息维护失败"))) << logged.toStdString();
        EXPECT_GT(logged.size(), QStringLiteral("商品信息维护失败").size()) << "errtext says why";

        ASSERT_EQ(form.setText(1, u"spdm", QStringLiteral("P2")), 1);
        click(w, "cb_1");
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT spmc FROM spxx WHERE spdm = 'P2'")), QStringLiteral("双卡机"));
}

// The maker button opens the partner picker; a cancelled choice changes nothing and a chosen
// code is stored trimmed.
TEST_F(ProductEntry, TheMakerButtonTakesThePickersChoice)
{
    class PickerStandIn : public rt::Window {
    public:
        PickerStandIn() : Window(rt::WindowKind::Response) {}
    };
    rt::windowClasses().add<PickerStandIn>(QStringLiteral("w_sel_khxx"));
    seedCategories();
    inDialog([&](rt::Window&, rt::list::ListControl& form) {
        ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "-1"); });
        pressFormButton(form, "b_1");
        EXPECT_EQ(form.store()->item(1, u"orderno").toString(), QString());
        ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, " M1 "); });
        pressFormButton(form, "b_1");
        EXPECT_EQ(form.store()->item(1, u"orderno").toString(), QStringLiteral("M1"));
        EXPECT_EQ(form.getColumnName(), QStringLiteral("spdl"));
    });
}

// A unit the unit list does not hold is refused under the label the form shows for it, whether
// the operator leaves the field by a click into another or by Tab. The refused text waits
// selected in its field, where the message box leaves the window without a focus when it
// closes; a save that follows takes the unit back and says so in the field.
TEST_F(ProductEntry, ARefusedUnitWaitsInItsFieldUnderItsLabel)
{
    seedCategories();
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "left by a click" : "left by Tab");
        ui.dialogs.acknowledgeOkMessages(false);
        const qsizetype toldBefore = ui.dialogs.messageTexts().size();
        QString unitShownAtTheSave;
        inDialog([&](rt::Window& w, rt::list::ListControl& form) {
            ASSERT_NO_FATAL_FAILURE(readyForAUnit(w, form, unitShownAtTheSave));
            auto* unit = form.findChild<rt::list::DropDownChildBox*>(QStringLiteral("dw"));
            auto* price = form.findChild<QAbstractSpinBox*>(QStringLiteral("yssj1"));
            ASSERT_NE(price, nullptr);
            rt::list::test::typeText(unit, QStringLiteral("台"));
            if (byClick) {
                QLineEdit* priceEdit = price->findChild<QLineEdit*>();
                QTest::mouseClick(priceEdit, Qt::LeftButton, {}, priceEdit->rect().center());
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }

            EXPECT_EQ(ui.dialogs.messageTexts().mid(toldBefore), QStringList{QStringLiteral("“台”不是“单位”的有效值。")});
            EXPECT_EQ(QApplication::focusWidget(), unit);
            EXPECT_EQ(form.getColumnName(), QStringLiteral("dw"));
            EXPECT_EQ(form.getText(), QStringLiteral("台"));
            EXPECT_TRUE(form.store()->item(1, u"dw").isNull());

            QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
            EXPECT_EQ(unitShownAtTheSave, QString()) << "the field shows what the save stores";
        });
        ui.dialogs.answerWith({});
        EXPECT_EQ(text(QStringLiteral("SELECT coalesce(dw, 'NULL') FROM spxx WHERE spdm = 'P1'")), QStringLiteral("NULL"));
        exec(QStringLiteral("DELETE FROM spxx"));
    }
}

// A unit typed again after its refusal, and 保存 with it still in the field: it is refused once
// more, which stops the save; 保存 again goes on with the unit the row keeps and shows that unit
// in the field, not the text it did not store.
TEST_F(ProductEntry, AUnitRefusedAgainAtTheSaveLeavesItsFieldShowingWhatIsStored)
{
    seedCategories();
    ui.dialogs.acknowledgeOkMessages(false);
    const qsizetype toldBefore = ui.dialogs.messageTexts().size();
    QString unitShownAtTheSave = QStringLiteral("(not saved)");
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        ASSERT_NO_FATAL_FAILURE(readyForAUnit(w, form, unitShownAtTheSave));
        auto* unit = form.findChild<rt::list::DropDownChildBox*>(QStringLiteral("dw"));
        rt::list::test::typeText(unit, QStringLiteral("台"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), unit);
        // The refused text waits selected: the operator types the new one over it.
        rt::list::test::typeText(unit, QStringLiteral("x台"));
        ASSERT_EQ(form.getText(), QStringLiteral("x台"));
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().size(), toldBefore + 2);
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);

        EXPECT_EQ(ui.dialogs.messageTexts().mid(toldBefore),
                  (QStringList{QStringLiteral("“台”不是“单位”的有效值。"), QStringLiteral("“x台”不是“单位”的有效值。"),
                               QStringLiteral("存盘成功!")}));
        EXPECT_EQ(unitShownAtTheSave, QString()) << "the field shows what the save stores";
    });
    ui.dialogs.answerWith({});
    EXPECT_EQ(text(QStringLiteral("SELECT coalesce(dw, 'NULL') FROM spxx WHERE spdm = 'P1'")), QStringLiteral("NULL"));
}

} // namespace
