// The cash entry dialog: opening in both modes, linking a document, the save's checks,
// stamps, rights and outstanding amounts in one transaction, a failed save that keeps the
// input, stepping through the list and a new row.
#include "cash_fixture.h"
#include "database_file_clients.h"
#include "operator_input.h"

#include "tests/documents/family/window/contract_fixture.h"
#include "tests/documents/support/document_printing.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "widgets/command_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>


namespace {

using documents::cash::CashEntryDialog;

class CashEntry : public test::CashFixture {
protected:
    // Types `typed` into `column`, expects it refused, and takes the field's value back.
    static void refused(CashEntryDialog& d, const char16_t* column, const QString& typed)
    {
        const QString kept = d.dw_1->store()->item(1, column).toString();
        EXPECT_EQ(d.dw_1->setText(1, column, typed), -1) << typed.toStdString();
        EXPECT_EQ(d.dw_1->setText(kept), 1);
        (void)d.dw_1->acceptText();   // what became of it is read below
    }
};

TEST_F(CashEntry, ANewReceiptLinkedToASaleSettlesItsOutstandingAmount)
{
    throughDialog("w_skd", "w_addskd", "cb_1", [&](CashEntryDialog& d) {
        rt::list::ListStore& form = *d.dw_1->store();
        EXPECT_EQ(d.title(), QStringLiteral("增加记录"));
        EXPECT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140411001");
        EXPECT_EQ(form.item(1, u"jsr").toString(), "op1");
        EXPECT_EQ(form.item(1, u"wb2").toString(), QStringLiteral("现金"));
        picks("w_sel_khxx", "K1");
        pressFormButton(d, "b_1");
        // The partner picked, the cursor goes on to the handler; the document picked, to the account.
        EXPECT_EQ(d.dw_1->getColumnName(), "jsr");
        picks("w_sel_xsd_skd", "XS001");
        pressFormButton(d, "b_2");
        EXPECT_EQ(d.dw_1->getColumnName(), "zh");
        EXPECT_EQ(form.item(1, u"djhm").toString(), "XS001");
        EXPECT_EQ(form.item(1, u"skje").toDecimal().toString(), "70.00");
        EXPECT_FALSE(d.if_changed);   // picked, not typed
        ASSERT_EQ(d.dw_1->setText(1, u"zh", QStringLiteral("工行")), 1);
        EXPECT_TRUE(d.save());
        EXPECT_FALSE(d.if_add);
        EXPECT_EQ(form.rowCount(), 1);
        EXPECT_GT(form.item(1, u"id").toInteger(), 0);
    });
    EXPECT_EQ(text("SELECT kmdm || '|' || zy || '|' || wb9 FROM xjdj WHERE xjdjhm = 'SK20140411001'"),
              QStringLiteral("销售收款|销售收款  对应单据:XS001|14-04-11 21:39【op1】"));
    EXPECT_EQ(outstanding("XS001"), "0.00");
    EXPECT_EQ(logged(), QStringLiteral("收款单维护成功SK20140411001"));
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|'), QStringLiteral("存盘成功!"));
}

TEST_F(CashEntry, TheRequiredFieldsAreReportedOneAtATimeInOrder)
{
    struct Case {
        const char* dialog;
        const char* list;
        std::vector<std::pair<const char16_t*, const char*>> fills;   // filled in turn after each message
        QStringList messages;
    };
    const std::vector<Case> cases{
        {"w_addskd", "w_skd", {{u"xjdjhm", "SKX "}, {u"orderno", "K1"}, {u"zh", "工行"}, {u"jsr", "op1"}},
         {"单据号码不能为空!", "客户不能为空!", "收款帐户不能为空!", "经手人不能为空!"}},
        {"w_addfkd", "w_fkd", {{u"xjdjhm", "JFKX"}, {u"orderno", "G1"}, {u"zh", "工行"}, {u"jsr", "op1"}},
         {"单据号码不能为空!", "客户不能为空!", "付款帐户不能为空!", "经手人不能为空!"}},
        {"w_addfkd_qtfy", "w_fkd_qtfy", {{u"xjdjhm", "FYX"}, {u"zh", "工行"}, {u"jsr", "op1"}, {u"kmdm", "房租"}},
         {"单据号码不能为空!", "付款帐户不能为空!", "经手人不能为空!", "费用科目不能为空!"}},
        {"w_addskd_qtfy", "w_skd_qtfy", {{u"xjdjhm", "SKY"}, {u"zh", "工行"}, {u"jsr", "op1"}, {u"kmdm", "房租"}},
         {"单据号码不能为空!", "收款帐户不能为空!", "经手人不能为空!", "费用科目不能为空!"}},
    };
    for (const Case& c : cases) {
        throughDialog(c.list, c.dialog, "cb_1", [&](CashEntryDialog& d) {
            rt::list::ListStore& form = *d.dw_1->store();
            EXPECT_EQ(form.setItem(1, u"xjdjhm", rt::Value(QStringLiteral("   "))), 1);
            EXPECT_EQ(form.setItem(1, u"jsr", rt::Value()), 1);
            for (const auto& fill : c.fills) {
                EXPECT_FALSE(d.save());
                EXPECT_EQ(form.setItem(1, fill.first, rt::Value(QString::fromUtf8(fill.second))), 1);
            }
            EXPECT_TRUE(d.save()) << c.dialog;
        });
        QStringList expected = c.messages;
        expected.append(QStringLiteral("存盘成功!"));
        EXPECT_EQ(ui.dialogs.messageTexts().mid(ui.dialogs.messageTexts().size() - expected.size()), expected)
            << c.dialog;
    }
    EXPECT_EQ(text("SELECT zy FROM xjdj WHERE xjdjhm = 'FYX'"), QStringLiteral("费用支出到:"));
    EXPECT_EQ(text("SELECT zy FROM xjdj WHERE xjdjhm = 'SKY'"), QStringLiteral("其它收入从:"));
    EXPECT_EQ(text("SELECT kmdm || zy FROM xjdj WHERE xjdjhm = 'JFKX'"), QStringLiteral("进货付款进货付款  对应单据:"));
    EXPECT_EQ(text("SELECT printf('%.2f', skje) FROM xjdj WHERE xjdjhm = 'SKX'"), "0.00");
    EXPECT_EQ(text("SELECT lx FROM xjdj WHERE xjdjhm = 'SKY'"), "4");
    EXPECT_EQ(logged(), QStringLiteral("收款单维护成功SKX|付款单维护成功JFKX|其它费用支出维护成功FYX|其它收款维护成功SKY"));
}

TEST_F(CashEntry, WithoutTheModifyRightASavedReceiptIsNotSavedAgain)
{
    for (const QVariant& right : {QVariant(QStringLiteral("0")), QVariant()}) {
        common::globals().uxgqx = right.isNull() ? QString() : right.toString();
        throughDialog("w_skd", "w_addskd", "cb_1", [&](CashEntryDialog& d) {
            rt::list::ListStore& form = *d.dw_1->store();
            EXPECT_EQ(form.setItem(1, u"orderno", rt::Value(QStringLiteral("K1"))), 1);
            EXPECT_EQ(form.setItem(1, u"zh", rt::Value(QStringLiteral("工行"))), 1);
            ASSERT_TRUE(d.save());
            ASSERT_EQ(d.dw_1->setText(1, u"bz", QStringLiteral("改过")), 1);
            EXPECT_FALSE(d.save());
            EXPECT_FALSE(d.if_changed);
        });
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("你不具备修改数据权限"));
        EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示"));
        // The receipt's refusal is given no icon: the information icon (the payment's, below,
        // the stop sign).
        EXPECT_EQ(ui.dialogs.messages().back().icon, rt::MessageIcon::Information);
    }
    EXPECT_EQ(text("SELECT count(*) FROM xjdj WHERE bz = '改过'"), "0");

    // The kinds outside trade disable their save in modify mode.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, zh, jsr, kmdm, fkje, lx) VALUES"
                        " ('FY20140411001', '2014-04-11', '工行', 'op1', '房租', 5, 3)"));
    throughDialog("w_fkd_qtfy", "w_addfkd_qtfy", "cb_3", [&](CashEntryDialog& d) {
        EXPECT_EQ(d.dw_1->store()->item(1, u"xjdjhm").toString(), "FY20140411001");
        EXPECT_FALSE(d.cb_1->isEnabled());
    });
}

// A stored row saved again without the modify right, a remark still typed in its editor: the
// payment tests the right before it takes the text, so the text stays pending and 打印 tells
// it; the receipt takes the text first, the refusal leaves nothing unsaved and 打印 prints.
TEST_F(CashEntry, ARefusalForTheRightTakesTheTextStillTypedAsEachDialogOrdersIt)
{
    const struct {
        const char* list;
        const char* dialog;
        const char* partner;
        bool takesTheText;
        rt::MessageIcon icon;
    } cases[] = {
        {"w_fkd", "w_addfkd", "G1", false, rt::MessageIcon::StopSign},
        {"w_skd", "w_addskd", "K1", true, rt::MessageIcon::Information},
    };
    test::registerDocumentPrinting();
    common::registerPreviewWindows(rt::windowClasses());
    common::globals().uxgqx = QStringLiteral("0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        bool previewed = false;
        throughDialog(c.list, c.dialog, "cb_1", [&](CashEntryDialog& d) {
            rt::list::ListStore& form = *d.dw_1->store();
            EXPECT_EQ(form.setItem(1, u"orderno", rt::Value(QString::fromLatin1(c.partner))), 1);
            EXPECT_EQ(form.setItem(1, u"zh", rt::Value(QStringLiteral("工行"))), 1);
            ASSERT_TRUE(d.save());
            test::typeIntoCell(*d.dw_1, 1, u"bz", QStringLiteral("改过"));
            ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            // 保存 by its key (Alt+S): the text still in the editor, not yet taken.
            EXPECT_FALSE(d.save());
            EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("你不具备修改数据权限"));
            EXPECT_EQ(ui.dialogs.messages().back().icon, c.icon);
            EXPECT_EQ(form.item(1, u"bz").toString(), c.takesTheText ? QStringLiteral("改过") : QString());
            EXPECT_FALSE(d.if_changed);
            if (c.takesTheText)
                ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
                    previewed = true;
                    // The print shows the form as it stands: the remark taken and not stored.
                    if (auto* shown = dynamic_cast<common::PreviewWindow*>(&preview))
                        EXPECT_EQ(test::onPage(*shown, 1, "t_13"), QStringLiteral("改过"));
                    else
                        ADD_FAILURE() << "not the preview";
                    rt::close(&preview);
                });
            click(d, "cb_4");
        });
        EXPECT_EQ(ui.dialogs.messageTexts().last(),
                  c.takesTheText ? QStringLiteral("你不具备修改数据权限") : QStringLiteral("数据已修改,请先保存!"));
        EXPECT_EQ(previewed, c.takesTheText);
    }
    EXPECT_EQ(text("SELECT count(*) FROM xjdj WHERE bz = '改过'"), "0");
}

TEST_F(CashEntry, APaymentMovedToAnotherPurchaseRecomputesBoth)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, jsr, fkje, skje, lx) VALUES"
                        " ('JFK20140405001', 'JH001', '2014-04-05', 'G1', '现金', 'op1', 200, 0, 1);"
                        "UPDATE ywdj SET yk = 300 WHERE djhm = 'JH001'"));
    throughDialog("w_fkd", "w_addfkd", "cb_3", [&](CashEntryDialog& d) {
        ASSERT_EQ(d.dw_1->store()->item(1, u"djhm").toString(), "JH001");
        ASSERT_EQ(d.dw_1->setText(1, u"djhm", QStringLiteral("JH002")), 1);
        ASSERT_EQ(d.dw_1->setText(1, u"fkje", QStringLiteral("600")), 1);
        EXPECT_TRUE(d.save());
    });
    EXPECT_EQ(outstanding("JH001") + "," + outstanding("JH002"), "500.00,-100.00");
}

// A purchase stored without a total has no outstanding amount for a payment against it to
// work out: yk stays empty, not the payment negated.
TEST_F(CashEntry, APaymentAgainstAPurchaseWithoutATotalLeavesItsOutstandingAmountEmpty)
{
    exec(QStringLiteral("UPDATE ywdj SET je = NULL, yk = NULL WHERE djhm = 'JH002';"
                        "INSERT INTO yhzh (zh, zhmc) VALUES ('工行', '工行')"));
    throughDialog("w_fkd", "w_addfkd", "cb_1", [&](CashEntryDialog& d) {
        picks("w_sel_khxx", "G1");
        pressFormButton(d, "b_1");
        picks("w_sel_ysd_fkd", "JH002");
        pressFormButton(d, "b_2");
        ASSERT_EQ(d.dw_1->store()->item(1, u"djhm").toString(), "JH002");
        test::typeIntoCell(*d.dw_1, 1, u"fkje", QStringLiteral("120"));
        test::typeIntoCell(*d.dw_1, 1, u"zh", QStringLiteral("工行"));
        test::pressButton(d.cb_1);
    });
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|'), QStringLiteral("存盘成功!"));
    EXPECT_EQ(text("SELECT printf('%.2f', fkje) FROM xjdj WHERE djhm = 'JH002'"), "120.00");
    EXPECT_EQ(text("SELECT ifnull(je, 'empty') || '|' || ifnull(yk, 'empty') FROM ywdj WHERE djhm = 'JH002'"),
              QStringLiteral("empty|empty"));
}

// The document picker's answer is taken without its surrounding blanks: the number written
// and the outstanding amount read are the document's own.
TEST_F(CashEntry, ThePickedDocumentIsTakenWithoutItsSurroundingBlanks)
{
    struct Case {
        const char* list;
        const char* dialog;
        const char* picker;
        const char* answer;
        const char16_t* amount;
        const char* expected;
    };
    for (const Case& c : {Case{"w_fkd", "w_addfkd", "w_sel_ysd_fkd", "  JH002 ", u"fkje", "JH002|500.00"},
                          Case{"w_skd", "w_addskd", "w_sel_xsd_skd", " XS001  ", u"skje", "XS001|70.00"}}) {
        SCOPED_TRACE(c.dialog);
        QString shown;
        throughDialog(c.list, c.dialog, "cb_1", [&](CashEntryDialog& d) {
            picks(c.picker, c.answer);
            pressFormButton(d, "b_2");
            const rt::list::ListStore& form = *d.dw_1->store();
            shown = form.item(1, u"djhm").toString() + u'|'
                  + QString::asprintf("%.2f", form.item(1, c.amount).toString().toDouble());
        });
        EXPECT_EQ(shown, QString::fromLatin1(c.expected));
    }
}

TEST_F(CashEntry, AFailedSaveChangesNothingAndKeepsTheInput)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_yk BEFORE UPDATE OF yk ON ywdj BEGIN"
                        " SELECT RAISE(ABORT, 'yk locked'); END"));
    throughDialog("w_skd", "w_addskd", "cb_1", [&](CashEntryDialog& d) {
        rt::list::ListStore& form = *d.dw_1->store();
        EXPECT_EQ(form.setItem(1, u"orderno", rt::Value(QStringLiteral("K1"))), 1);
        EXPECT_EQ(form.setItem(1, u"zh", rt::Value(QStringLiteral("工行"))), 1);
        ASSERT_EQ(d.dw_1->setText(1, u"djhm", QStringLiteral("XS001")), 1);
        ASSERT_EQ(d.dw_1->setText(1, u"skje", QStringLiteral("20")), 1);
        EXPECT_FALSE(d.save());
        EXPECT_TRUE(rt::findWindow(QStringLiteral("w_addskd")));
        EXPECT_TRUE(d.if_add);
        EXPECT_TRUE(d.if_changed);
        EXPECT_EQ(form.item(1, u"skje").toDecimal().toString(), "20.00");
        EXPECT_TRUE(form.item(1, u"id").isNull());
    });
    EXPECT_EQ(text("SELECT count(*) FROM xjdj"), "1");
    EXPECT_EQ(outstanding("XS001"), "70.00");
    EXPECT_TRUE(logged().startsWith(QStringLiteral("收款单维护失败"))) << logged().toStdString();
    EXPECT_TRUE(logged().contains(QStringLiteral("yk locked"))) << logged().toStdString();
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(QStringLiteral("存盘失败!")));
}

TEST_F(CashEntry, TypedNumbersAndDocumentsAreChecked)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, jsr, skje, lx) VALUES"
                        " ('SK20140402001', '2014-04-02', 'K1', '现金', 'op1', 5, 2)"));
    throughDialog("w_skd", "w_addskd", "cb_1", [&](CashEntryDialog& d) {
        refused(d, u"xjdjhm", QStringLiteral("SK20140401001"));
        // Blanks at its ends are no part of a number: a stored one with a blank behind it is taken.
        refused(d, u"xjdjhm", QStringLiteral("SK20140402001 "));
        refused(d, u"djhm", QStringLiteral(" XS001"));
        EXPECT_EQ(d.dw_1->setText(1, u"djhm", QStringLiteral("  ")), 1);
        // A date edit renumbers, also over a typed number.
        EXPECT_EQ(d.dw_1->setText(1, u"xjdjhm", QStringLiteral("SK手工")), 1);
        EXPECT_EQ(d.dw_1->setText(1, u"rq", QStringLiteral("2014-04-02")), 1);
        EXPECT_EQ(d.dw_1->store()->item(1, u"xjdjhm").toString(), "SK20140402002");
    });
    // Each refusal of the dialog's, then the list's validation message.
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|'),
              QStringLiteral("该单据号码已存在!请检查!|“SK20140401001”不是“单据号码”的有效值。|"
                             "该单据号码已存在!请检查!|“SK20140402001 ”不是“单据号码”的有效值。|"
                             "无此单据|“ XS001”不是“对应单据”的有效值。"));
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("请注意:"));
    EXPECT_EQ(ui.dialogs.messages()[4].title, QStringLiteral("提示"));

    // A stored row given another number does not take its own stored number back: it is
    // stored, and every stored number counts.
    rt::Window& list = *rt::findWindow(QStringLiteral("w_skd"));
    EXPECT_EQ(list.control<rt::list::ListControl>(QStringLiteral("dw_1"))->scrollToRow(2), 1);
    throughDialog("w_skd", "w_addskd", "cb_3", [&](CashEntryDialog& d) {
        const QString own = d.dw_1->store()->item(1, u"xjdjhm").toString();
        EXPECT_EQ(d.dw_1->setText(1, u"xjdjhm", QStringLiteral("SK其它")), 1);
        refused(d, u"xjdjhm", own);
        EXPECT_EQ(d.dw_1->store()->item(1, u"xjdjhm").toString(), "SK其它");
        // A stored row is renumbered by a date edit too.
        EXPECT_EQ(d.dw_1->setText(1, u"rq", QStringLiteral("2014-04-03")), 1);
        EXPECT_EQ(d.dw_1->store()->item(1, u"xjdjhm").toString(), "SK20140403001");
    });
    EXPECT_EQ(ui.dialogs.messageTexts().size(), 8);
    EXPECT_EQ(ui.dialogs.messageTexts()[6], QStringLiteral("该单据号码已存在!请检查!"));
}

TEST_F(CashEntry, SteppingRefusesPendingEditsAndReadsTheNeighbours)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, jsr, skje, lx) VALUES"
                        " ('SK20140402001', '2014-04-02', 'K1', '现金', 'op1', 5, 2)"));
    throughDialog("w_skd", "w_addskd", "cb_3", [&](CashEntryDialog& d) {
        rt::list::ListStore& form = *d.dw_1->store();
        EXPECT_EQ(d.title(), QStringLiteral("修改记录"));
        EXPECT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140401001");
        ASSERT_EQ(d.dw_1->setText(1, u"bz", QStringLiteral("改过")), 1);   // an edit not saved
        for (const char* button : {"cb_5", "cb_6", "cb_7", "cb_4"})
            click(d, button);
        EXPECT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140401001");
    });   // 退出 leaves the edit unsaved
    // Opened again on the same row, nothing pending.
    throughDialog("w_skd", "w_addskd", "cb_3", [&](CashEntryDialog& d) {
        rt::list::ListStore& form = *d.dw_1->store();
        ASSERT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140401001");
        click(d, "cb_6");
        EXPECT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140402001");
        click(d, "cb_6");   // the last row has no next one
        EXPECT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140402001");
        // A row deleted elsewhere.
        exec(QStringLiteral("DELETE FROM xjdj WHERE xjdjhm = 'SK20140401001'"));
        click(d, "cb_5");
        EXPECT_EQ(form.rowCount(), 0);
        click(d, "cb_6");
        EXPECT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140402001");
        // 增加 keeps the mode title over a new row; > then replaces it without a question.
        click(d, "cb_7");
        EXPECT_EQ(d.title(), QStringLiteral("修改记录"));
        EXPECT_TRUE(d.if_add);
        EXPECT_EQ(form.item(1, u"xjdjhm").toString(), "SK20140411001");
        EXPECT_EQ(form.item(1, u"jsr").toString(), "op1");
    });
    const QStringList texts = ui.dialogs.messageTexts();
    EXPECT_EQ(texts.join(u'|').toStdString(), std::string("数据已被修改，请先保存?|数据已被修改，请先保存?|数据已被修改，请先保存?|"
                                               "数据已修改,请先保存!|该数据可能已被其他用户删除.请退出"));
}

} // namespace

namespace {

// The other kinds enter one row a dialog: 保存, 打印 (cb_3) and 退出 alone, no step or new-row
// button; the Tab key goes from the form to 保存, then 退出 before 打印 for other income and
// 打印 before 退出 for other expense.
TEST_F(CashEntry, TheOtherKindsDialogsHaveSavePrintAndExitOnly)
{
    for (const auto& [list, dialog, order] :
         {std::tuple{"w_skd_qtfy", "w_addskd_qtfy", "cb_1,cb_2,cb_3"}, std::tuple{"w_fkd_qtfy", "w_addfkd_qtfy", "cb_1,cb_3,cb_2"}}) {
        throughDialog(list, dialog, "cb_1", [&, order = order](CashEntryDialog& d) {
            for (const char* absent : {"cb_4", "cb_5", "cb_6", "cb_7"})
                EXPECT_EQ(d.control(QString::fromLatin1(absent)), nullptr) << dialog << ' ' << absent;
            EXPECT_EQ(d.control<rt::widgets::CommandButton>(QStringLiteral("cb_3"))->text(), QStringLiteral("打印[&P]"));
            QStringList tabbed;
            for (QWidget* at = d.dw_1->nextInFocusChain(); at != d.dw_1 && tabbed.size() < 3; at = at->nextInFocusChain())
                if (at->objectName().startsWith(u"cb_") && at->focusPolicy() & Qt::TabFocus)
                    tabbed << at->objectName();
            EXPECT_EQ(tabbed.join(u','), QString::fromLatin1(order)) << dialog;
        });
    }
}

} // namespace

namespace {

// The payment dialog has a control menu; closed from its title bar it hands back its row as
// 退出 does, so the list stands on the payment the dialog showed. The receipt dialog has none.
TEST_F(CashEntry, APaymentDialogClosedFromItsTitleBarHandsItsRowBack)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
                        " ('JFK20140401001', 'JH001', '2014-04-01', 'G1', '现金', 5, 0, 1),"
                        " ('JFK20140402001', 'JH002', '2014-04-02', 'G1', '现金', 6, 0, 1)"));
    rt::Window& list = open(QStringLiteral("w_fkd"));
    auto* rows = list.control<rt::list::ListControl>(QStringLiteral("dw_1"));
    EXPECT_EQ(rows->scrollToRow(1), 1);
    qint64 shown = 0;
    throughDialog("w_fkd", "w_addfkd", "cb_3", [&](CashEntryDialog& d) {
        EXPECT_TRUE(d.widget()->window()->windowFlags() & Qt::WindowCloseButtonHint);
        click(d, "cb_6");   // on to the second payment
        shown = d.dw_1->store()->item(1, u"id").toInteger();
        rt::close(&d);
    });
    ASSERT_GT(shown, 0);
    EXPECT_EQ(rows->store()->item(rows->getRow(), u"id").toInteger(), shown);
    throughDialog("w_skd", "w_addskd", "cb_1", [&](CashEntryDialog& d) {
        EXPECT_FALSE(d.widget()->window()->windowFlags() & Qt::WindowCloseButtonHint);
    });
}

} // namespace

namespace {

// The other-expense dialog as the operator meets it: a taken number typed key by key and
// left with Tab is told by the dialog, then refused by the list, and the cursor stays on it.
TEST_F(CashEntry, AnExpenseNumberTakenIsToldByTheDialogThenRefusedByTheList)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, zh, jsr, fkje, skje, lx) VALUES"
                        " ('FY20140402001', '2014-04-02', '现金', 'op1', 5, 0, 3)"));
    throughDialog("w_fkd_qtfy", "w_addfkd_qtfy", "cb_1", [&](CashEntryDialog& d) {
        QWidget* shown = d.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        const int before = int(ui.dialogs.messageTexts().size());
        d.dw_1->setFocus();
        ASSERT_EQ(d.dw_1->setColumn(u"xjdjhm"), 1);
        rt::testing::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && d.dw_1->isAncestorOf(editor));
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->selectAll();
        QTest::keyClicks(editor, QStringLiteral("FY20140402001"));
        rt::testing::typeKey(Qt::Key_Tab);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|'),
                  QStringLiteral("该单据号码已存在!请检查!|“FY20140402001”不是“单据号码”的有效值。"));
        EXPECT_EQ(d.dw_1->getColumnName(), "xjdjhm");
    });
    EXPECT_EQ(text("SELECT count(*) FROM xjdj"), "2");
}

} // namespace

namespace {

// The other-expense dialog has no control menu: a close request from the window manager (its
// close box, Alt+F4) does nothing, and the remark typed stays in the form, unsaved.
TEST_F(CashEntry, TheOtherExpenseDialogIgnoresTheWindowManagersClose)
{
    bool openAfterRequest = false;
    QString remark;
    throughDialog("w_fkd_qtfy", "w_addfkd_qtfy", "cb_1", [&](CashEntryDialog& d) {
        QWidget* shown = d.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        d.dw_1->setFocus();
        ASSERT_EQ(d.dw_1->setColumn(u"bz"), 1);
        rt::testing::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && d.dw_1->isAncestorOf(editor));
        QTest::keyClicks(editor, QStringLiteral("taxi 12"));
        EXPECT_FALSE(shown->close()) << "the close request is refused";
        rt::testing::processEvents();
        openAfterRequest = rt::findWindow(QStringLiteral("w_addfkd_qtfy")) == &d && shown->isVisible();
        EXPECT_EQ(QApplication::focusWidget(), editor);
        ASSERT_EQ(d.dw_1->acceptText(), 1);
        remark = d.dw_1->store()->item(1, u"bz").toString();
    });
    EXPECT_TRUE(openAfterRequest);
    EXPECT_EQ(remark, QStringLiteral("taxi 12"));
    EXPECT_EQ(text("SELECT count(*) FROM xjdj WHERE lx = 3"), "0");
}

// The summary of the kinds outside trade names their partner: the name as its row stands at
// the save, the lead alone without a row, no summary where the name is null.
TEST_F(CashEntry, TheSummaryOfAnExpenseOrIncomeNamesItsPartnerAsItsRowStands)
{
    const struct {
        const char* list;
        const char* dialog;
        const char* partner;
        const char* name;   // K1's name at the save
        const char* summary;
    } cases[] = {
        {"w_fkd_qtfy", "w_addfkd_qtfy", "K1", "'华强电讯'", "费用支出到:华强电讯"},
        {"w_fkd_qtfy", "w_addfkd_qtfy", "K1", "NULL", "null"},
        {"w_fkd_qtfy", "w_addfkd_qtfy", "K9", "NULL", "费用支出到:"},
        {"w_skd_qtfy", "w_addskd_qtfy", "K1", "NULL", "null"},
        {"w_skd_qtfy", "w_addskd_qtfy", "K9", "NULL", "其它收入从:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << " " << c.partner << " " << c.name);
        exec(QStringLiteral("DELETE FROM xjdj WHERE lx IN (3, 4)"));
        throughDialog(c.list, c.dialog, "cb_1", [&](CashEntryDialog& d) {
            rt::list::ListStore& form = *d.dw_1->store();
            for (const auto& [column, value] :
                 {std::pair{u"orderno", c.partner}, {u"zh", "工行"}, {u"kmdm", "房租"}})
                ASSERT_EQ(form.setItem(1, column, rt::Value(QString::fromUtf8(value))), 1);
            exec(QStringLiteral("UPDATE yhda SET unit = %1 WHERE orderno = 'K1'").arg(QString::fromUtf8(c.name)));
            EXPECT_TRUE(d.save());
        });
        EXPECT_EQ(text("SELECT ifnull(zy, 'null') FROM xjdj WHERE lx IN (3, 4)"), QString::fromUtf8(c.summary));
    }
}

// Another client holds the file's lock, shorter and longer than a statement waits for it: the
// save reads the partner's name for the summary under its own lock, so it waits and stores a
// summary that names the partner, or it fails for the lock and stores nothing, and the next
// save stores it so; it never stores a summary without the name.
TEST_F(CashEntry, TheSummaryNamesThePartnerWhileAnotherClientHoldsTheLock)
{
    const struct {
        const char* list;
        const char* dialog;
        int heldMs;
        const char* told;
        const char* summary;
    } cases[] = {
        {"w_fkd_qtfy", "w_addfkd_qtfy", 2000, "存盘成功!", "费用支出到:华强电讯"},
        {"w_fkd_qtfy", "w_addfkd_qtfy", 6500, "存盘失败!\n数据库正被其他操作员使用,请稍后再保存!", "费用支出到:华强电讯"},
        {"w_skd_qtfy", "w_addskd_qtfy", 6500, "存盘失败!\n数据库正被其他操作员使用,请稍后再保存!", "其它收入从:华强电讯"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << " " << c.heldMs);
        exec(QStringLiteral("DELETE FROM xjdj WHERE lx IN (3, 4)"));
        const qsizetype toldBefore = ui.dialogs.messageTexts().size();
        throughDialog(c.list, c.dialog, "cb_1", [&](CashEntryDialog& d) {
            rt::list::ListStore& form = *d.dw_1->store();
            for (const auto& [column, value] : {std::pair{u"orderno", "K1"}, {u"zh", "工行"}, {u"kmdm", "房租"}})
                ASSERT_EQ(form.setItem(1, column, rt::Value(QString::fromUtf8(value))), 1);
            test::OtherClient(rt::sqlca().databasePath()).lockDuring(c.heldMs, [&d] {
                test::contract::ContractFixture::press(d, "cb_1");
            });
            EXPECT_EQ(ui.dialogs.messageTexts().mid(toldBefore).join(u'|'), QString::fromUtf8(c.told));
            if (ui.dialogs.messageTexts().last() != QStringLiteral("存盘成功!")) {
                EXPECT_EQ(text("SELECT count(*) FROM xjdj WHERE lx IN (3, 4)"), "0");
                test::contract::ContractFixture::press(d, "cb_1");
                EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("存盘成功!"));
            }
        });
        EXPECT_EQ(text("SELECT group_concat(zy) FROM xjdj WHERE lx IN (3, 4)"), QString::fromUtf8(c.summary));
    }
}

} // namespace
