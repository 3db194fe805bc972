// The receipt dialog's messages as the operator meets them: the buttons pressed with the
// mouse, the fields typed key by key, each message read with what has happened by the time it
// is shown and what follows it.
#include "cash_fixture.h"

#include "tests/documents/family/window/contract_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>
#include <QTest>

namespace {

using documents::cash::CashEntryDialog;
using test::contract::ContractFixture;

class CashEntryMessages : public test::CashFixture {
protected:
    // Opens the receipt list and presses `button` with the mouse; `inDialog` acts on the entry
    // dialog it opens, shown and active.
    void pressIntoDialog(const char* button, const std::function<void(CashEntryDialog&)>& inDialog)
    {
        rt::Window& list = open(QStringLiteral("w_skd"));
        ui.modal.whenOpened(QStringLiteral("w_addskd"), [&](rt::Window& opened) {
            auto& entry = static_cast<CashEntryDialog&>(opened);
            QWidget* shown = entry.widget()->window();
            QApplication::setActiveWindow(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            inDialog(entry);
            if (rt::findWindow(QStringLiteral("w_addskd")))
                ContractFixture::press(entry, "cb_2");
        });
        ContractFixture::press(list, button);
    }

    static bool focusInForm(const CashEntryDialog& d)
    {
        rt::testing::processEvents();
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == d.dw_1 || d.dw_1->isAncestorOf(focus));
    }
};

// 保存 with the customer missing tells so and gives the form the focus; once complete it tells
// "存盘成功!" before the list behind is read again, and the log follows.
TEST_F(CashEntryMessages, TheSaveTellsItsCheckThenItsSuccessBeforeTheListIsReadAgain)
{
    exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('工行', '工行')"));
    pressIntoDialog("cb_1", [&](CashEntryDialog& d) {
        ContractFixture::press(d, "cb_1");
        EXPECT_EQ(said(), "客户不能为空!");
        EXPECT_TRUE(focusInForm(d));
        EXPECT_EQ(text("SELECT count(*) FROM xjdj"), "1");

        picks("w_sel_khxx", "K1");
        pressFormButton(d, "b_1");
        ContractFixture::typeInto(*d.dw_1, 1, u"zh", QStringLiteral("工行"));
        said();
        ui.dialogs.acknowledgeOkMessages(false);
        const rt::list::ListStore& receipts = *dynamic_cast<const documents::cash::CashListWindow&>(
                                                   *rt::findWindow(QStringLiteral("w_skd")))
                                                   .dw_1->store();
        QString whenTold;
        ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
            if (request.text == QStringLiteral("存盘成功!"))
                whenTold = QStringLiteral("stored:") + text("SELECT count(*) FROM xjdj") + QStringLiteral(" listed:")
                           + QString::number(receipts.rowCount()) + QStringLiteral(" logged:") + logged();
            return rt::DialogReply{1, {}};
        });
        ContractFixture::press(d, "cb_1");
        EXPECT_EQ(said(), "存盘成功!");
        EXPECT_EQ(whenTold, "stored:2 listed:1 logged:");
        EXPECT_EQ(receipts.rowCount(), 2);
        EXPECT_EQ(logged(), "收款单维护成功SK20140411001");
        ui.dialogs.acknowledgeOkMessages();
    });
}

// An edit typed and not saved: the steps and 打印 each tell so and do nothing more.
TEST_F(CashEntryMessages, APendingEditIsToldAndNothingMoves)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, jsr, skje, lx) VALUES"
                        " ('SK20140402001', '2014-04-02', 'K1', '现金', 'op1', 5, 2)"));
    pressIntoDialog("cb_3", [&](CashEntryDialog& d) {
        ASSERT_EQ(d.dw_1->store()->item(1, u"xjdjhm").toString(), "SK20140401001");
        ContractFixture::typeInto(*d.dw_1, 1, u"bz", QStringLiteral("改过"));
        said();
        for (const char* button : {"cb_6", "cb_5", "cb_7"}) {
            ContractFixture::press(d, button);
            EXPECT_EQ(said(), "数据已被修改，请先保存?") << button;
            EXPECT_EQ(d.dw_1->store()->item(1, u"xjdjhm").toString(), "SK20140401001") << button;
        }
        ContractFixture::press(d, "cb_4");
        EXPECT_EQ(said(), "数据已修改,请先保存!");
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview")), nullptr);
        EXPECT_EQ(d.dw_1->store()->item(1, u"bz").toString(), "改过");
    });
}

// 删除 in the receipt list asks, then tells "存盘成功!" once the row is gone from the database,
// before the log records it; the document it settled is brought up to date after that.
TEST_F(CashEntryMessages, TheListsDeleteIsToldOnceCommittedAndLoggedAfter)
{
    rt::Window& list = open(QStringLiteral("w_skd"));
    ui.dialogs.acknowledgeOkMessages(false);
    QString whenTold;
    ui.dialogs.answer(1);
    ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
        if (request.text == QStringLiteral("存盘成功!"))
            whenTold = QStringLiteral("stored:") + text("SELECT count(*) FROM xjdj") + QStringLiteral(" logged:") + logged();
        return rt::DialogReply{1, {}};
    });
    ContractFixture::press(list, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|存盘成功!");
    EXPECT_EQ(whenTold, "stored:0 logged:");
    EXPECT_EQ(logged(), "收款单删除成功XS001");
    EXPECT_EQ(outstanding("XS001"), "100.00");
    ui.dialogs.acknowledgeOkMessages();
}

// A document number typed that no sale has, the cursor still in its cell, and the document
// button pressed: the dialog's refusal, then the list's message, then the picker opens all the
// same; the refused number does not stay.
TEST_F(CashEntryMessages, ARefusedNumberPendingAtTheDocumentButtonIsToldBeforeThePickerOpens)
{
    pressIntoDialog("cb_1", [&](CashEntryDialog& d) {
        said();
        ContractFixture::typeStaying(*d.dw_1, 1, u"djhm", QStringLiteral("XYZ"));
        QString toldBeforePicker = QStringLiteral("(not opened)");
        ui.modal.whenOpened(QStringLiteral("w_sel_xsd_skd"), [&](rt::Window& picker) {
            toldBeforePicker = said();
            rt::closeWithReturn(&picker, "-1");
        });
        auto* button = d.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_2"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(toldBeforePicker, "无此单据|“XYZ”不是“对应单据”的有效值。");
        EXPECT_EQ(said(), "");
        EXPECT_TRUE(d.dw_1->store()->item(1, u"djhm").isNull());

        // Picked after the refusal, the document stays: the refused text does not come back.
        ContractFixture::typeStaying(*d.dw_1, 1, u"djhm", QStringLiteral("XYZ"));
        picks("w_sel_xsd_skd", "XS001");
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(said(), "无此单据|“XYZ”不是“对应单据”的有效值。");
        rt::testing::typeKey(Qt::Key_Tab);
        EXPECT_EQ(said(), "");
        EXPECT_EQ(d.dw_1->store()->item(1, u"djhm").toString(), "XS001");
        EXPECT_EQ(d.dw_1->store()->item(1, u"skje").toDecimal().toString(), "70.00");
    });
}

// A stored document number typed, the cursor still in its cell, and the partner button pressed:
// nothing is said, the number is the row's before the partner is picked, and the picked partner
// joins it; typed edits count as a change.
TEST_F(CashEntryMessages, AStoredNumberPendingAtThePartnerButtonIsTakenWithThePartner)
{
    pressIntoDialog("cb_1", [&](CashEntryDialog& d) {
        said();
        ContractFixture::typeStaying(*d.dw_1, 1, u"djhm", QStringLiteral("XS001"));
        QString numberBeforePicker;
        ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [&](rt::Window& picker) {
            numberBeforePicker = d.dw_1->store()->item(1, u"djhm").toString();
            rt::closeWithReturn(&picker, "K1");
        });
        auto* button = d.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(said(), "");
        EXPECT_EQ(numberBeforePicker, "XS001");
        EXPECT_EQ(d.dw_1->store()->item(1, u"djhm").toString(), "XS001");
        EXPECT_EQ(d.dw_1->store()->item(1, u"orderno").toString(), "K1");
        EXPECT_FALSE(d.dw_1->hasPendingEdit());
        EXPECT_TRUE(d.if_changed);
    });
}

// A number another cash row carries, typed and left with Tab in each kind's entry dialog: told
// and refused; the payment and the two kinds outside trade count the refused edit as a change
// of the form (the payment's 增加 then asks for a save first), the receipt does not.
TEST_F(CashEntryMessages, ARefusedTypedNumberCountsAsAChangeWhereTheKindSaysSo)
{
    const struct {
        const char* list;
        const char* dialog;
        bool changed;
    } kinds[] = {{"w_skd", "w_addskd", false},
                 {"w_fkd", "w_addfkd", true},
                 {"w_fkd_qtfy", "w_addfkd_qtfy", true},
                 {"w_skd_qtfy", "w_addskd_qtfy", true}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.dialog);
        throughDialog(kind.list, kind.dialog, "cb_1", [&](CashEntryDialog& d) {
            QWidget* shown = d.widget()->window();
            QApplication::setActiveWindow(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            const QString number = d.dw_1->store()->item(1, u"xjdjhm").toString();
            said();
            ContractFixture::typeInto(*d.dw_1, 1, u"xjdjhm", QStringLiteral("SK20140401001"));
            EXPECT_TRUE(said().startsWith(QStringLiteral("该单据号码已存在!请检查!")));
            EXPECT_EQ(d.dw_1->store()->item(1, u"xjdjhm").toString(), number);
            EXPECT_EQ(d.if_changed, kind.changed);
            if (QWidget* add = d.control<QWidget>(QStringLiteral("cb_7")); add && add->isVisible()) {
                ContractFixture::press(d, "cb_7");
                EXPECT_EQ(said(), kind.changed ? "数据已被修改，请先保存?" : "");
            }
        });
    }
}

} // namespace
