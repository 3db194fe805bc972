// The transfer's tools and what replaces it on screen: quick copy, the product picker and the
// serial import writing into its lines, the steps through the stored transfers, the reopening
// through the pick list and the close question.
#include "transfer_window_fixture.h"

#include "documents/serial_import/register_serial_import_windows.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"
#include "widgets/edit_mask.h"

#include <QAbstractButton>
#include <QFile>

namespace {

using test::number;
using test::putLine;
using test::route;
using test::TransferWindowFixture;

// Drives the transfer window through its buttons and checks what each one leaves in the line list
// dw_2, in the if_add and if_changed flags and in the database. Reactions are queued before the
// click that needs them: ui.modal holds what to do in a window opened on top, ui.dialogs the reply
// to a question. Afterwards said() gives the messages since it was last asked, joined by a bar.
// Stored transfers come either from plain inserts or from a real save that is closed and reopened
// by number.
class TransferTools : public TransferWindowFixture {
protected:
    void SetUp() override
    {
        TransferWindowFixture::SetUp();
        documents::serial_import::registerSerialImportWindows(rt::windowClasses());
    }

    // A transfer of P1 × 1 from 01 to 02, stored dated `rq`.
    static void storeTransfer(const char* djhm, const char* rq)
    {
        // Writes the header with its out-line (lx 4) at 01 and its in-line (lx 3) at 02, as a save
        // would leave them. No statement here touches spkc, yet the stock follows the line rows:
        // StepsGoOnOnlyAfterACompletedSave finds 1.000 at 02.
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ph, ckdm, jsr, orderno, je) VALUES"
                            " ('%1', '%2 00:00:00', 3, '01', '02', 'A', 'zzsys', 5);"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm) VALUES"
                            " ('%1', 'P1', 1, 5, 5, 4, '01'), ('%1', 'P1', 1, 5, 5, 3, '02')")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq)));
    }

    // The saved transfer CKDB140210001 of one line P1 × 2, opened afresh by its number.
    documents::transfer::w_ckdb_pl& reopenedTransfer()
    {
        auto& w = savedLineOfP1(2, 5);
        // The number has to be read while the window is still open, as the reopening needs it
        // after the close.
        const QString djhm = number(w);
        rt::close(&w);
        return openTransfer(djhm);
    }
};

TEST_F(TransferTools, QuickCopyAppendsCopiesOfTheCurrentLineSerialIncluded)
{
    auto& w = openTransfer();
    click(w, "cb_15");
    EXPECT_EQ(said(), "你还未选择当前记录行");
    putLine(w, "P1", 1, 5, "S1");
    putLine(w, "P2", 2, 40, "S2");
    putLine(w, "P1", 3, 5, "S3");
    route(w);
    saveUnchanged(w);
    // Adds a fourth, empty line: quick copy must refuse it with a different message from the one
    // for no current line.
    click(w, "cb_5");
    EXPECT_EQ(w.dw_2->setRow(4), 1);
    click(w, "cb_15");
    EXPECT_EQ(said(), "当前记录行还未输入数据");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 4);

    // With the empty line gone, row 2 (P2 × 2, serial S2) becomes the line to copy.
    w.dw_2->store()->deleteRow(4);
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    // Answered with no copy, the transfer counts as changed all the same.
    w.if_changed = false;
    // The action is queued first because the click returns only once w_ksfz has closed.
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& copies) { rt::closeWithReturn(&copies, "0"); });
    click(w, "cb_15");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 3);
    EXPECT_TRUE(w.if_changed);
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& copies) {
        copies.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QStringLiteral("2"));
        click(copies, "cb_1");
    });
    click(w, "cb_15");
    // Two copies of row 2 go to the end, after S3, and not beside their original. The amounts come
    // along: 2 × 40 gives 80.00 on each copy.
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"), "S1,S2,S3,S2,S2");
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1,P2,P1,P2,P2");
    EXPECT_EQ(shown(w, "yfje", "dw_2"), "5.00,80.00,15.00,80.00,80.00");
    EXPECT_EQ(shown(w, "bz", "dw_2"), "备1,备2,备3,备2,备2");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(TransferTools, TheProductPickerNeedsANumberAndItsLinesAreStored)
{
    {
        auto& w = openTransfer();
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", rt::Value()), 1);
        click(w, "cb_14");   // a picker opened here would fail the test with no action waiting
        EXPECT_EQ(said(), "[单据号码#]不能为空");
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_cpxx_ckdb")), nullptr);
        EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
        closeUnsaved(w);
    }
    // Picked into a reopened transfer with nothing typed: saved by the next save, and closing asks.
    auto& w = reopenedTransfer();
    EXPECT_FALSE(w.if_changed);
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_ckdb"), [](rt::Window& picker) {
        EXPECT_EQ(list(picker).setRow(2), 1);   // P2
        click(picker, "cb_1");
        // The picker may stay open after a product is taken. It has to be closed then, or the
        // click on cb_14 would not come back.
        if (picker.isOpen())
            click(picker, "cb_2");
    });
    click(w, "cb_14");
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1,P2");
    EXPECT_TRUE(w.if_changed);
    // Reply 3 is Cancel: the close is given up, so w is still valid for the save that follows.
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ckdb_pl")), &w);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(count(QStringLiteral("lx = 3 AND spdm = 'P2'")), "1");
    // The picked line needs its counterpart at the source warehouse too, which the save builds
    // from the in-line.
    EXPECT_EQ(count(QStringLiteral("lx = 4 AND spdm = 'P2' AND ckdm = '01'")), "1");
}

// The untouched line 增行 left is replaced by the imported ones, at the purchase price.
TEST_F(TransferTools, AnImportReplacesTheEmptyLineAtThePurchasePrice)
{
    // The receipt's prices, 800 and 39, differ on purpose from the 850.00 and 40.00 expected
    // below, so a price copied from the receipt line would be noticed.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-01-01', 1);"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
                        " ('JH1', 1, '01', 'P1', 1, 800, 'S1'), ('JH1', 1, '01', 'P2', 1, 39, 'S3')"));
    auto& w = openTransfer();
    click(w, "cb_5");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    // An added line without input is no change, so the flag tested at the end can only come from
    // the import.
    EXPECT_FALSE(w.if_changed);

    const QString path = folder.filePath(QStringLiteral("数据导入.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("S1\r\nS3\r\n");
    file.close();
    ui.dialogs.answerPath(path);
    ui.modal.whenOpened(QStringLiteral("w_sjdr_ckdb"), [this](rt::Window& dialog) {
        // Queued inside the dialog's action, as the confirmation comes from the dialog's own cb_1.
        ui.dialogs.answer(1);
        click(dialog, "cb_1");
    });
    click(w, "cb_17");
    EXPECT_EQ(said(), "请确认是否将串号信息导入?");
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1,P2");
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"), "S1,S3");
    EXPECT_EQ(shown(w, "zkdj", "dw_2"), "850.00,40.00");
    EXPECT_EQ(shown(w, "cbdj", "dw_2"), "850.00,40.00");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(TransferTools, StepsReachBackNinetyDays)
{
    // The new transfer is numbered for 2014-02-10. Counting back, 10 days of February, 31 of
    // January, 31 of December and 18 of November make 90 and end at 2013-11-12.
    storeTransfer("CKDB131111001", "2013-11-11");   // 91 days back
    storeTransfer("CKDB131112001", "2013-11-12");   // 90 days back
    storeTransfer("CKDB140201001", "2014-02-01");
    auto& w = openTransfer();
    EXPECT_EQ(w.dw_4->store()->rowCount(), 3);
    // Each row gives the button, the number shown afterwards and the message. The rows depend on
    // their order, since each step starts where the one before ended.
    expectSteps(w, {
        {"cb_11", "CKDB140210001", "已到文件头"},   // > from the new transfer
        {"cb_12", "CKDB140201001", ""},             // < from the new transfer: the newest
        {"cb_13", "CKDB131112001", ""},             // |< the oldest within 90 days
        {"cb_13", "CKDB131112001", "已到文件尾"},
        {"cb_12", "CKDB131112001", "已到文件尾"},
        {"cb_10", "CKDB140201001", ""},             // >| the newest
    });
    // The out-lines in dw_5 change with the transfer stepped to, here the single one of
    // CKDB140201001.
    EXPECT_EQ(w.dw_5->store()->rowCount(), 1);
    rt::close(&w);
    auto& fresh = openTransfer();
    click(fresh, "cb_10");
    EXPECT_EQ(number(fresh), "CKDB140201001");
}

// A save that refuses, Cancel, or "No" at an end of the list keeps the edits and their flags.
TEST_F(TransferTools, StepsGoOnOnlyAfterACompletedSave)
{
    storeTransfer("CKDB140201001", "2014-02-01");
    auto& w = openTransfer();
    click(w, "cb_13");
    ASSERT_EQ(number(w), "CKDB140201001");
    // Without jsr the save refuses, so answering Yes below cannot complete and the step must not
    // be taken.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", rt::Value()), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"sl", rt::Decimal(4)), 1);
    w.markLinesChanged();
    ui.dialogs.answer(1);
    click(w, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|经手人不能为空");
    ui.dialogs.answer(3);
    click(w, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    // Reply 2 is No, but this is the oldest transfer and < has nowhere to go. The edits may be
    // dropped only when another transfer really replaces them.
    ui.dialogs.answer(2);
    click(w, "cb_12");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件尾");
    EXPECT_EQ(number(w), "CKDB140201001");
    EXPECT_EQ(w.dw_2->store()->item(1, u"sl").toDecimal(), rt::Decimal(4));
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_add);
    // Still the stored quantity of 1; a save of the edited line would have made it 4.000.
    EXPECT_EQ(stockIn("02"), "1.000");
}

TEST_F(TransferTools, ReopeningWithThePickListCancelledKeepsTheEdits)
{
    storeTransfer("CKDB140201001", "2014-02-01");
    auto& w = openTransfer();
    route(w);
    putLine(w, "P1", 1, 5);
    // Reply 2 declines the save, then cb_2 leaves the pick list without a choice. Declining alone
    // must not clear the transfer, as nothing has been chosen to take its place.
    ui.modal.whenOpened(QStringLiteral("w_sel_ckdb"), [](rt::Window& list) { click(list, "cb_2"); });
    ui.dialogs.answer(2);
    click(w, "cb_9");
    said();
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");

    ui.modal.whenOpened(QStringLiteral("w_sel_ckdb"), [](rt::Window& list) { click(list, "cb_2"); });
    ui.dialogs.answer(2);
    // The button inside the header is a second way to the same pick list, and cancelling there has
    // to keep the edits as well.
    auto* lookUp = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
    ASSERT_NE(lookUp, nullptr);
    lookUp->click();
    said();
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

TEST_F(TransferTools, ClosingALoadedEditedTransferAsks)
{
    auto& w = reopenedTransfer();
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    // setText goes through the control as typing does and marks the transfer changed by itself,
    // whereas edits made with setItem on the store are followed by markLinesChanged in these
    // tests.
    ASSERT_EQ(w.dw_2->setText(1, u"sl", QStringLiteral("3")), 1);
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(ui.dialogs.messages().back().title, "保存数据？");
    // After Cancel the very same window must still be registered, not a newly opened one.
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ckdb_pl")), &w);
}

} // namespace
