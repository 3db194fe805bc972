// The contract entry window: the two forms, the buyer and product picks, the line amounts,
// the save with its checks and the number handed back.
#include "record_windows_fixture.h"

#include "common/records/st_return.h"
#include "queries/contracts/w_htxxlr.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "tests/runtime/widgets/active_window.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// The tests open the window through inDialog with 1 for a new contract, or 2 and a number for a
// stored one. Most changes go through the controls so that the window's own rules run; direct
// writes to the store set up values without them.
class ContractEntry : public RecordWindowsFixture {
protected:
    void SetUp() override
    {
        RecordWindowsFixture::SetUp();
        seedPartnersAndProducts();
    }

    // The cast is to a reference, so a window of another class throws std::bad_cast instead of
    // giving a null pointer.
    static queries::w_htxxlr& contract(rt::Window& w) { return dynamic_cast<queries::w_htxxlr&>(w); }

    // Types into the editor of `column` in the current row, as the operator does, and leaves
    // it with Tab (Enter stays in a header field).
    static void typeInto(rt::list::ListControl& list, const char* column, const QString& typed)
    {
        // The list needs the focus before the column is set, because the editor is then found as
        // the application's focus widget. A failed ASSERT returns from this helper alone; the
        // calling test goes on.
        list.setFocus();
        ASSERT_EQ(list.setColumn(QString::fromLatin1(column)), 1);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        // A plain edit is typed over; a mask edit from its start.
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->selectAll();
        else
            QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClicks(editor, typed);
        // The focus widget is asked for again, in case the typing moved the focus; Tab is what
        // commits the entry and sets off the column's rule.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // A stored contract with its lines (quantity, price, amount of each).
    static void storeContract(const QString& htno, const QString& htlx, const QStringList& lines)
    {
        // The kind goes into the statement without quotes, so the text NULL stores a real null.
        // The lines work the same way: "2, 5, 10" becomes quantity 2, price 5 and amount 10, and
        // each line is for product A1. The amount is stored as given, not calculated.
        exec(QStringLiteral("INSERT INTO jdht (htno, qdsj, htlx, htfs, xf) VALUES ('%1', '2024-03-01', %2, '3', '老客户')")
                 .arg(htno, htlx));
        for (const QString& line : lines)
            exec(QStringLiteral("INSERT INTO htsp (htno, spdm, sl, dj, zje) VALUES ('%1', 'A1', %2)").arg(htno, line));
    }
};

TEST_F(ContractEntry, ANewContractTakesTheSellerAndExitHandsBackItsNumber)
{
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("增加记录"));
        const rt::list::ListStore& header = rows(w, "dw_1");
        EXPECT_EQ(header.item(1, u"gf").toString(), QStringLiteral("星河通讯"));
        EXPECT_EQ(header.item(1, u"khhzh").toString(), QStringLiteral("工商银行6222"));
        EXPECT_EQ(header.item(1, u"htlx").toString(), QStringLiteral("1"));
        EXPECT_EQ(header.item(1, u"sj").toString(), QStringLiteral("24"));
        EXPECT_EQ(header.item(1, u"qdsj").toDate(), QDate(2024, 3, 5));
        EXPECT_EQ(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htfs"))->text(), QStringLiteral("2"));
        // Filling in the seller and the defaults does not count as a change.
        EXPECT_FALSE(contract(w).if_changed);
        click(w, "cb_2");
        EXPECT_FALSE(w.isOpen());
    });
    // The result is read after the dialog has closed. The window hands it over in the message
    // object, and the ASSERT guards the reads through the pointer below.
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->lx, 4);
    EXPECT_EQ(back->bh, QStringLiteral("HT20240305001"));
    // The number is handed back although nothing was saved: leaving with cb_2 writes no contract.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jdht")), QStringLiteral("0"));
}

TEST_F(ContractEntry, FormTwoEmptiesTheBuyerAndClausesAndKeepsLinesNumberAndCopies)
{
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        rt::list::ListControl& header = list(w, "dw_1");
        // The answer has to be ready before the button is pressed, because the picker opens during
        // the press.
        answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("P1"));
        pressFormButton(header, "b_1");
        ASSERT_EQ(header.setText(1, u"jhdd", QStringLiteral("买方仓库")), 1);
        // A signing date set here runs the numbering rule, so the contract number becomes
        // HT20240601001, which is checked after the change of form.
        ASSERT_EQ(header.setText(1, u"qdsj", QStringLiteral("2024-06-01")), 1);
        click(w, "cb_3");
        w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htfs"))->setText(QStringLiteral("4"));

        // The change of form replaces the header's data object and its row, so the values set
        // above are gone from the header, while the lines and the two edits beside it are left
        // alone.
        w.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->click();
        const rt::list::ListStore& form = rows(w, "dw_1");
        EXPECT_EQ(header.dataObject(), QStringLiteral("d_htxxlr_2"));
        ASSERT_EQ(form.rowCount(), 1);
        EXPECT_EQ(form.item(1, u"xf").toString(), QString());
        EXPECT_EQ(form.item(1, u"jhdd").toString(), QString());
        EXPECT_EQ(form.item(1, u"htlx").toString(), QStringLiteral("2"));
        EXPECT_EQ(form.item(1, u"gf").toString(), QStringLiteral("星河通讯"));
        // The date falls back to the default of 5 March while the number below still carries 1
        // June: the new header row does not renumber the contract.
        EXPECT_EQ(form.item(1, u"qdsj").toDate(), QDate(2024, 3, 5));
        EXPECT_EQ(rows(w, "dw_2").rowCount(), 1);
        EXPECT_EQ(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text(),
                  QStringLiteral("HT20240601001"));
        EXPECT_EQ(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htfs"))->text(), QStringLiteral("4"));
        EXPECT_TRUE(contract(w).if_changed);
    });
}

TEST_F(ContractEntry, AStoredContractOpensInTheFormOfItsKind)
{
    storeContract(QStringLiteral("HT1"), QStringLiteral("1"), {});
    storeContract(QStringLiteral("HT2"), QStringLiteral("2"), {});
    // A contract without a kind opens in form two, the same as kind 2.
    storeContract(QStringLiteral("HT3"), QStringLiteral("NULL"), {});
    for (const auto& [number, form] : {std::pair{"HT1", "d_htxxlr_1"}, {"HT2", "d_htxxlr_2"}, {"HT3", "d_htxxlr_2"}}) {
        SCOPED_TRACE(number);
        inDialog(QStringLiteral("w_htxxlr"), 2, QString::fromLatin1(number), 0, [&](rt::Window& w) {
            EXPECT_EQ(w.title(), QStringLiteral("修改记录"));
            EXPECT_EQ(list(w, "dw_1").dataObject(), QString::fromLatin1(form));
            EXPECT_EQ(rows(w, "dw_1").item(1, u"xf").toString(), QStringLiteral("老客户"));
            // The kind of a stored contract is fixed; the form cannot be switched once it has been
            // saved.
            EXPECT_FALSE(w.control<rt::widgets::RadioButton>(QStringLiteral("rb_1"))->isEnabled());
            EXPECT_EQ(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htfs"))->text(), QStringLiteral("3"));
        });
    }
}

// The contract's lines scroll up and down only: with more lines than the list shows, every
// column stands whole inside it beside the vertical scroll bar, and no horizontal one shows.
TEST_F(ContractEntry, TheLinesScrollUpAndDownOnlyWithEveryColumnWhole)
{
    // Six lines are more than the list shows at once, which brings up the vertical bar. That bar
    // takes width from the columns, so this is the case in which they could run past the edge.
    storeContract(QStringLiteral("HT9"), QStringLiteral("1"),
                  {QStringLiteral("1, 2, 2"), QStringLiteral("2, 2, 4"), QStringLiteral("3, 2, 6"), QStringLiteral("4, 2, 8"),
                   QStringLiteral("5, 2, 10"), QStringLiteral("6, 2, 12")});
    inDialog(QStringLiteral("w_htxxlr"), 2, QStringLiteral("HT9"), 0, [&](rt::Window& w) {
        // isVisible is true only for a widget whose parents are shown too, so the window is shown
        // and its pending events are run before the bars are asked.
        w.widget()->window()->show();
        rt::testing::processEvents();
        QAbstractScrollArea& lines = *list(w, "dw_2").gridView();
        ASSERT_EQ(rows(w, "dw_2").rowCount(), 6);
        EXPECT_TRUE(lines.verticalScrollBar()->isVisible());
        EXPECT_FALSE(lines.horizontalScrollBar()->isVisible());
        // A hidden bar can still have a range, so its maximum is checked as well: 0 means there is
        // nothing to scroll to.
        EXPECT_EQ(lines.horizontalScrollBar()->maximum(), 0);   // nothing runs past the right edge
    });
}

TEST_F(ContractEntry, TheBuyerPickFillsNineColumnsAndCutsTheNamesToTheirColumns)
{
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        rt::list::ListControl& header = list(w, "dw_1");
        // The answer "-1" means that nothing was picked, and the buyer stays empty.
        answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("-1"));
        pressFormButton(header, "b_1");
        EXPECT_EQ(rows(w, "dw_1").item(1, u"xf").toString(), QString());

        // Blanks around the code handed back do not keep the buyer from being found.
        answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral(" P1 "));
        pressFormButton(header, "b_1");
        const rt::list::ListStore& form = rows(w, "dw_1");
        EXPECT_EQ(form.item(1, u"xf").toString(), QStringLiteral("远方商行"));
        EXPECT_EQ(form.item(1, u"xfdz").toString(), QStringLiteral("北街2号"));
        EXPECT_EQ(form.item(1, u"xfzz").toString(), QStringLiteral("5550002"));
        // Both names are cut to ten characters, counted as characters and not bytes: ten Chinese
        // characters are kept just as ten letters are.
        EXPECT_EQ(form.item(1, u"xffr").toString(), QStringLiteral("一二三四五六七八九十"));
        EXPECT_EQ(form.item(1, u"xfwtr").toString(), QStringLiteral("ABCDEFGHIJ"));
        EXPECT_EQ(form.item(1, u"xfkhhzh").toString(), QString());   // the account is null
        EXPECT_EQ(form.item(1, u"xfyb").toString(), QStringLiteral("100001"));
        // A buyer picked by the button does not set the change mark, unlike an edit in a line.
        EXPECT_FALSE(contract(w).if_changed);
    });
}

TEST_F(ContractEntry, TheLineAmountIsQuantityTimesPriceAndAPickedProductKeepsIt)
{
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        rt::list::ListControl& lines = list(w, "dw_2");
        click(w, "cb_3");
        click(w, "cb_3");
        rt::list::ListStore& store = rows(w, "dw_2");
        // setItem writes to the store without running the edit rule, so the price can be put in
        // place first; setText below acts as an edit and sets off the calculation, 3 × 12.50 =
        // 37.50.
        EXPECT_EQ(store.setItem(1, u"htsp_dj", rt::Value(rt::Decimal::parse("12.50").value())), 1);
        ASSERT_EQ(lines.setText(1, u"htsp_sl", QStringLiteral("3")), 1);
        EXPECT_EQ(store.item(1, u"htsp_zje").toString(), QStringLiteral("37.50"));
        // The second line has no quantity yet. The missing value counts as zero in the product, so
        // the amount is 0.00 and not null.
        ASSERT_EQ(lines.setText(2, u"htsp_dj", QStringLiteral("2.00")), 1);
        EXPECT_EQ(store.item(2, u"htsp_zje").toString(), QStringLiteral("0.00"));
        EXPECT_TRUE(contract(w).if_changed);

        // Quantity 2 and amount 20 are set on purpose so that they do not agree: 2 × 2.00 would be
        // 4 and 2 × 12.50 would be 25. If the pick recalculated the amount, the 20.00 expected
        // below would change.
        EXPECT_EQ(store.setItem(2, u"htsp_sl", rt::Value(rt::Decimal::parse("2").value())), 1);
        EXPECT_EQ(store.setItem(2, u"htsp_zje", rt::Value(rt::Decimal::parse("20").value())), 1);
        answerPicker(QStringLiteral("w_sel_cpxx_1"), QStringLiteral("A1"));
        doubleClickCell(lines, 2, QStringLiteral("htsp_spdm"));
        EXPECT_EQ(store.item(2, u"htsp_spdm").toString(), QStringLiteral("A1"));
        EXPECT_EQ(store.item(2, u"spxx_xh").toString(), QStringLiteral("X9"));
        EXPECT_EQ(store.item(2, u"htsp_dw").toString(), QStringLiteral("台"));
        EXPECT_EQ(store.item(2, u"htsp_dj").toString(), QStringLiteral("12.50"));
        EXPECT_EQ(store.item(2, u"htsp_zje").toString(), QStringLiteral("20.00"));
        // The pick moves on to the quantity, the next thing to type. Typing it runs the
        // calculation with the picked price, and the amount kept until then gives way to 37.50.
        EXPECT_EQ(lines.getColumnName(), QStringLiteral("htsp_sl"));
        ASSERT_EQ(lines.setText(2, u"htsp_sl", QStringLiteral("3")), 1);
        EXPECT_EQ(store.item(2, u"htsp_zje").toString(), QStringLiteral("37.50"));
    });
}

// The operator double-clicks a line's code or model, picks a product by a double-click in
// the picker and types the quantity at once: the keys go into the line's quantity.
TEST_F(ContractEntry, AfterAProductPickTheTypedQuantityLandsInTheLine)
{
    // Both columns open the same picker, and the typed keys have to end up in the quantity
    // whichever one was double-clicked.
    for (const char* startedOn : {"htsp_spdm", "spxx_xh"}) {
        SCOPED_TRACE(startedOn);
        inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
            rt::list::ListControl& lines = list(w, "dw_2");
            click(w, "cb_3");
            QApplication::processEvents();
            // The number is kept to show that no typed key strayed into the number field.
            const QString number = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text();
            // Here the picker is worked by a real double-click, not a prepared answer, so that the
            // focus moves as it does for the operator.
            ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [](rt::Window& picker) {
                doubleClickCell(list(picker, "dw_1"), 1, QStringLiteral("spdm"));
                // A window manager grants the contract window its activation back only once
                // the pick's handler has run.
                QApplication::processEvents();
                QApplication::setActiveWindow(nullptr);
            });
            doubleClickCell(lines, 1, QString::fromLatin1(startedOn));
            QApplication::processEvents();
            // The activation is given back only now, after the pick has been handled; the focus
            // widget read below is what the window chose for itself.
            QApplication::setActiveWindow(w.widget()->window());
            ASSERT_EQ(lines.store()->item(1, u"htsp_spdm").toString(), QStringLiteral("A1"));
            QWidget* typedInto = QApplication::focusWidget();
            ASSERT_NE(typedInto, nullptr);
            // isAncestorOf is false for the list itself, so this asks for an editor inside the
            // list.
            EXPECT_TRUE(lines.isAncestorOf(typedInto));
            QTest::keyClicks(typedInto, QStringLiteral("3"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(lines.store()->item(1, u"htsp_sl").toString(), QStringLiteral("3.00"));
            // The price of 12.50 came with the picked product, so the typed 3 gives 37.50.
            EXPECT_EQ(lines.store()->item(1, u"htsp_zje").toString(), QStringLiteral("37.50"));
            EXPECT_EQ(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text(), number);
        });
    }
}

TEST_F(ContractEntry, TypedQuantityAndSigningDateRunTheirRules)
{
    // Number 001 of 2 May is taken, so typing that date further down has to lead to 002.
    exec(QStringLiteral("INSERT INTO jdht (htno, qdsj) VALUES ('HT20240502001', '2024-05-02')"));
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        rt::list::ListControl& lines = list(w, "dw_2");
        // Entering the empty line list gives it its first line.
        lines.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(lines.store()->rowCount(), 1);
        EXPECT_EQ(lines.store()->setItem(1, u"htsp_dj", rt::Value(rt::Decimal::parse("12.50").value())), 1);
        typeInto(lines, "htsp_sl", QStringLiteral("3"));
        EXPECT_EQ(lines.store()->item(1, u"htsp_zje").toString(), QStringLiteral("37.50"));
        // Leaving the quantity with Tab on the last line does not add another line.
        EXPECT_EQ(lines.store()->rowCount(), 1);

        // The date goes in as eight digits without separators; the field's mask supplies them, and
        // 20240502 is read as 2024-05-02.
        typeInto(list(w, "dw_1"), "qdsj", QStringLiteral("20240502"));
        EXPECT_EQ(rows(w, "dw_1").item(1, u"qdsj").toDate(), QDate(2024, 5, 2));
        EXPECT_EQ(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text(),
                  QStringLiteral("HT20240502002"));
    });
}

TEST_F(ContractEntry, SaveRefusalsWriteNothing)
{
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ui.dialogs.acknowledgeOkMessages();
        auto* number = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"));
        // A number made of blanks counts as empty. The save stops there, before it looks at the
        // lines.
        number->setText(QStringLiteral("   "));
        click(w, "cb_1");
        number->setText(QStringLiteral("HT-A"));
        click(w, "cb_3");
        click(w, "cb_3");
        // 增行 adds an empty line: no quantity, price or amount of its own.
        for (const char16_t* column : {u"htsp_sl", u"htsp_dj", u"htsp_zje"})
            EXPECT_TRUE(rows(w, "dw_2").item(2, column).isNull()) << QString::fromUtf16(column).toStdString();
        // The first line is valid and the second has a typed zero, so the refusal shows that the
        // check goes past the first line.
        ASSERT_EQ(list(w, "dw_2").setText(1, u"htsp_sl", QStringLiteral("1")), 1);
        ASSERT_EQ(list(w, "dw_2").setText(2, u"htsp_sl", QStringLiteral("0")), 1);
        click(w, "cb_1");
        // Two presses give two messages, one for each: a refused check ends the save, and no
        // failure message follows it.
        EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("合同编号不能为空!"), QStringLiteral("数量不能为零")}));
        EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("提示框"));
        EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示"));
        EXPECT_TRUE(w.isOpen());
    });
    // The header is not written either, although it was a line that was refused: the checks come
    // before the first write.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jdht")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM htsp")), QStringLiteral("0"));
}

TEST_F(ContractEntry, ASaveGivesTheNumberToHeaderAndLinesAndAnEmptyQuantityPasses)
{
    storeContract(QStringLiteral("HT1"), QStringLiteral("1"), {QStringLiteral("1, 5, 5"), QStringLiteral("2, 5, 10")});
    inDialog(QStringLiteral("w_htxxlr"), 2, QStringLiteral("HT1"), 0, [&](rt::Window& w) {
        ui.dialogs.acknowledgeOkMessages();
        click(w, "cb_3");
        // A null quantity passes the check that refuses a typed zero.
        EXPECT_EQ(rows(w, "dw_2").setItem(3, u"htsp_sl", rt::Value()), 1);
        EXPECT_EQ(rows(w, "dw_2").setItem(3, u"htsp_spdm", QStringLiteral("B2")), 1);
        // The contract is renumbered from HT1 to HT9 before the save. Afterwards HT9 is the one
        // contract stored, so the header row was changed and not copied.
        w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->setText(QStringLiteral("HT9"));
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("存盘成功!")});
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(codes(QStringLiteral("jdht"), QStringLiteral("htno")), QStringLiteral("HT9"));
    // Two of the lines were stored under HT1 and the third is new; all three must carry the new
    // number, or the lines would be cut off from their header.
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(htno || ':' || spdm, ',') FROM htsp")),
              QStringLiteral("HT9:A1,HT9:A1,HT9:B2"));
    EXPECT_EQ(logged(), QStringLiteral("合同信息维护成功"));
}

// A product code typed on a line is not looked up; a code that names no product still
// leaves its line in the list when the contract is opened again, so it can be put right.
TEST_F(ContractEntry, ALineWithAnUnknownProductCodeIsShownAgain)
{
    // The number is given by the window, so it is kept outside the first dialog to open the same
    // contract in the second.
    QString number;
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ui.dialogs.acknowledgeOkMessages();
        rt::list::ListControl& lines = list(w, "dw_2");
        lines.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(lines.store()->rowCount(), 1);
        typeInto(lines, "htsp_spdm", QStringLiteral("ZZ9"));
        typeInto(lines, "htsp_sl", QStringLiteral("2"));
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("存盘成功!")});
        number = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text();
    });
    inDialog(QStringLiteral("w_htxxlr"), 2, number, 0, [&](rt::Window& w) {
        // Product ZZ9 does not exist. If the lines were read in a way that needed a matching
        // product, this count would be 0 and the operator could not reach the line to correct it.
        ASSERT_EQ(rows(w, "dw_2").rowCount(), 1);
        EXPECT_EQ(rows(w, "dw_2").item(1, u"htsp_spdm").toString(), QStringLiteral("ZZ9"));
        EXPECT_EQ(rows(w, "dw_2").item(1, u"htsp_sl").toString(), QStringLiteral("2.00"));
    });
}

TEST_F(ContractEntry, ChangingAStoredContractNeedsTheModifyRightAndAddingDoesNot)
{
    storeContract(QStringLiteral("HT1"), QStringLiteral("1"), {});
    // Both "0" and an empty value deny the right. The empty one is still set when the new contract
    // is saved below, which shows that adding does not ask for it.
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        inDialog(QStringLiteral("w_htxxlr"), 2, QStringLiteral("HT1"), 0, [&](rt::Window& w) {
            ui.dialogs.acknowledgeOkMessages();
            // The edit gives the save a real change to write, so the old name found afterwards
            // proves that the refusal held it back.
            ASSERT_EQ(list(w, "dw_1").setText(1, u"xf", QStringLiteral("新名")), 1);
            click(w, "cb_1");
            // Messages pile up over the dialogs of a test, so the last one is compared.
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备修改数据权限"));
        });
    }
    EXPECT_EQ(text(QStringLiteral("SELECT xf FROM jdht")), QStringLiteral("老客户"));
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    });
    // The two rows are HT1 and the new contract.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jdht")), QStringLiteral("2"));
}

// Typed and saved with the keys and the mouse: the list tells what the database refused (its
// own words for a code in use, the engine's otherwise), then the save its failure; an emptied
// number is told alone and puts the cursor back into the header.
TEST_F(ContractEntry, ATypedContractsRefusalsAreToldInTheSavesOrder)
{
    // The trigger text becomes the body of a trigger on the line table. A row in key_guard_breach
    // makes the list answer with its own words for a code in use; RAISE passes its text through
    // unchanged. In both cases the save then adds its own failure message, in that order.
    const struct Case {
        const char* trigger;
        QStringList said;
    } cases[] = {
        {"INSERT INTO key_guard_breach (code) VALUES (new.spdm)",
         {QStringLiteral("该代码已经在其它地方使用，不能更改或删除"), QStringLiteral("存盘失败!")}},
        {"SELECT RAISE(ABORT, '合同商品暂停签约')", {QStringLiteral("合同商品暂停签约"), QStringLiteral("存盘失败!")}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("CREATE TRIGGER refuse_contract BEFORE INSERT ON htsp BEGIN %1; END")
                 .arg(QString::fromUtf8(c.trigger)));
        inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
            // The window has to be shown and active, or the keys and the focus would not behave as
            // they do for the operator.
            ASSERT_TRUE(showActive(*w.widget()->window()));
            ui.dialogs.acknowledgeOkMessages();
            // Messages from earlier cases are still in the list, so the comparison starts at the
            // count taken here.
            const qsizetype before = ui.dialogs.messageTexts().size();
            rt::list::ListControl& lines = list(w, "dw_2");
            lines.setFocus();
            QApplication::processEvents();
            typeInto(lines, "htsp_spdm", QStringLiteral("A1"));
            typeInto(lines, "htsp_sl", QStringLiteral("2"));
            QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(), c.said.join(u'|').toStdString());
            EXPECT_EQ(rows(w, "dw_2").item(1, u"htsp_spdm").toString(), QStringLiteral("A1"));
            EXPECT_TRUE(w.isOpen());
        });
        // The trigger is dropped before the next case creates one under the same name. Left in
        // place, it would make that statement fail, and would also refuse the contract in the last
        // dialog.
        exec(QStringLiteral("DROP TRIGGER refuse_contract"));
    }
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        ui.dialogs.acknowledgeOkMessages();
        const qsizetype before = ui.dialogs.messageTexts().size();
        auto* number = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"));
        number->setFocus();
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(number, Qt::Key_Delete);
        ASSERT_EQ(number->text(), QString());
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        // The empty number ends the save before the database is asked, so no general failure
        // message follows.
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before), QStringList{QStringLiteral("合同编号不能为空!")});
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit on the header itself or on an editor inside it; both count as being
        // back in the header.
        EXPECT_TRUE(focus && (focus == &list(w, "dw_1") || list(w, "dw_1").isAncestorOf(focus)));
    });
    // The refusal comes from the line table, yet no header is left behind either: header and lines
    // are stored together or not at all.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jdht")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM htsp")), QStringLiteral("0"));
}

// An impossible signing date typed and left with Tab is told in the engine's words and keeps
// the cursor in the field; the number it would have renumbered stays.
TEST_F(ContractEntry, AnImpossibleDateIsToldAndKeepsTheCursor)
{
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        ui.dialogs.acknowledgeOkMessages();
        const QString number = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text();
        rt::list::ListControl& header = list(w, "dw_1");
        header.setFocus();
        ASSERT_EQ(header.setColumn(QStringLiteral("qdsj")), 1);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        // Month 13 and day 45 fit the mask, so the digits are accepted while typing and the date
        // is refused only on leaving the field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20241345"));
        rt::testing::typeKey(Qt::Key_Tab);
        // Exactly one message is expected; telling the error once for the Tab and again for a
        // change of focus would give two.
        ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(ui.dialogs.messageTexts().front().startsWith(QStringLiteral("“2024-13-45”不是")))
            << ui.dialogs.messageTexts().front().toStdString();
        // The column stays current after the refusal, so the operator can correct the date at
        // once.
        EXPECT_EQ(header.getColumnName(), QStringLiteral("qdsj"));
        EXPECT_EQ(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text(), number);
    });
}

TEST_F(ContractEntry, ARefusedSaveTellsTheCodeInUseAndKeepsTheInput)
{
    // A stand-in refusal of the kind the codes-in-use guards give.
    exec(QStringLiteral("CREATE TRIGGER refuse_contract BEFORE INSERT ON htsp BEGIN"
                        " INSERT INTO key_guard_breach (code) VALUES (new.spdm); END"));
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ui.dialogs.acknowledgeOkMessages();
        click(w, "cb_3");
        ASSERT_EQ(list(w, "dw_2").setText(1, u"htsp_spdm", QStringLiteral("A1")), 1);
        ASSERT_EQ(list(w, "dw_2").setText(1, u"htsp_sl", QStringLiteral("1")), 1);
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("该代码已经在其它地方使用，不能更改或删除"),
                                                          QStringLiteral("存盘失败!")}));
        // A refused save takes nothing from the form: the line and its code are still there for
        // another try.
        EXPECT_EQ(rows(w, "dw_2").item(1, u"htsp_spdm").toString(), QStringLiteral("A1"));
        EXPECT_TRUE(w.isOpen());
        // With the cause removed, the same window is saved again without new input. This works
        // only if the failed save left the header and the line marked as still to be written.
        exec(QStringLiteral("DROP TRIGGER refuse_contract"));
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    });
    // One header and one line are stored, so the refused attempt left no row that the second save
    // would have doubled.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jdht")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM htsp")), QStringLiteral("1"));
    EXPECT_EQ(logged(), QStringLiteral("合同信息维护成功"));
}

} // namespace
