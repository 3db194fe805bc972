// The partner list: what it lists, the modify right before modify and delete, deletions the
// database refuses, the add chain seen from the list, the filter dialog and the print preview.
#include "partner_database.h"
#include "list_presses.h"
#include "pdf_words.h"
#include "preview_prints.h"

#include "common/dialogs/filter/register_filter_windows.h"
#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview_selcol/register_preview_selcol_windows.h"

#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the partner list against two partners and follows what its buttons do to the shown rows,
// the table, the messages and the log. A test calls open first, which sets the window and grid
// used by the other helpers; selectCode then picks the row a button acts on. Answers to questions
// and callbacks for dialogs are set before the click that needs them, because the dialogs run
// inside that click. The list's store is the shared state: dialogs, filter and print preview are
// judged by its rows.
class PartnerList : public PartnerDatabase {
protected:
    void SetUp() override
    {
        PartnerDatabase::SetUp();
        // The filter dialog and the print preview are opened by name from the list's buttons, so
        // their classes are registered before a test clicks cb_8 or cb_7.
        common::registerFilterWindows(rt::windowClasses());
        common::registerPreviewSelcolWindows(rt::windowClasses());
        // Added in reverse order of code, so a listing of 0001 before 0002 shows that the list
        // sorts and doesn't just repeat the order of insertion.
        addPartner(QStringLiteral("0002"), QStringLiteral("乙公司"));
        addPartner(QStringLiteral("0001"), QStringLiteral("甲公司"), QStringLiteral("供应商"));
        exec(QStringLiteral("UPDATE yhda SET hkdz = '手机,配件' WHERE orderno = '0002'"));
    }

    rt::Window& open()
    {
        EXPECT_EQ(rt::open(QStringLiteral("w_khxx")), 1);
        window = rt::findWindow(QStringLiteral("w_khxx"));
        grid = window->control<rt::list::ListControl>(QStringLiteral("dw_khxx"));
        return *window;
    }
    // Reads the rows the store currently shows, counted from 1. With a filter on 0002 set, the
    // result has one entry, not two.
    QStringList codes() const
    {
        QStringList listed;
        for (int row = 1; row <= grid->store()->rowCount(); ++row)
            listed.append(grid->store()->item(row, u"orderno").toString());
        return listed;
    }
    QString current() const { return grid->store()->item(grid->getRow(), u"orderno").toString(); }
    void click(const char* button) { window->triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked")); }
    void selectCode(const QString& code)
    {
        EXPECT_EQ(grid->setRow(grid->store()->find(QStringLiteral("orderno = '%1'").arg(code), 1, grid->store()->rowCount())), 1);
    }

    rt::list::ListControl* grid = nullptr;
};

TEST_F(PartnerList, ListsEveryPartnerButTheReservedRowsByCode)
{
    rt::Window& w = open();
    EXPECT_EQ(w.title(), QStringLiteral("往来单位信息管理"));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
    EXPECT_TRUE(grid->isReadOnly());
}

TEST_F(PartnerList, WithoutTheModifyRightModifyAndDeleteAreRefusedFirst)
{
    // The second round stands for a right that was never set: the null pointer becomes a null
    // string, which must be refused like "0". The casts give both entries one type, which the
    // braced list needs.
    for (const char* right : {static_cast<const char*>("0"), static_cast<const char*>(nullptr)}) {
        common::globals().uxgqx = right ? QString::fromLatin1(right) : QString();
        // Messages pile up over both rounds, so each round compares only those added after this
        // count.
        const qsizetype before = messages().size();
        open();
        click("cb_3");
        window->triggerEvent(QStringLiteral("dw_khxx"), QStringLiteral("doubleclicked"));
        click("cb_2");
        EXPECT_EQ(messages().mid(before), (QStringList{QStringLiteral("你不具备修改数据权限"), QStringLiteral("你不具备修改数据权限"),
                                           QStringLiteral("你不具备删除数据权限")}));
        EXPECT_EQ(codes().size(), 2);
        // Four rows are the two partners added in SetUp plus the reserved rows, which the list
        // doesn't show.
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda")), QStringLiteral("4"));
        // Closed so that the next round opens a fresh window under the other value of the right.
        rt::close(window);
    }
}

// The database refuses a partner a document uses: the operator is told why, the failure is
// logged with the database's reason, the partner shows again, and an unused one then goes.
TEST_F(PartnerList, ADeletionTheDatabaseRefusesIsReportedLoggedAndReadBack)
{
    // This document refers to partner 0001 and is what makes the database refuse its deletion;
    // 0002 has no such row and can go.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, orderno) VALUES ('XS1', '0001')"));
    open();
    selectCode(QStringLiteral("0001"));
    ui.dialogs.answer(1);   // Yes
    click("cb_2");
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("请确认是否删除当前记录?"),
                                       QStringLiteral("该代码已经在其它地方使用，不能更改或删除"),
                                       QStringLiteral("存盘失败!")}));
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("客户信息"));
    // The refused row is back in the list, so what is shown again agrees with the table.
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
    ASSERT_EQ(logJobs().size(), 1);
    EXPECT_TRUE(logJobs()[0].startsWith(QStringLiteral("客户信息维护失败")));
    EXPECT_GT(logJobs()[0].size(), QStringLiteral("客户信息维护失败").size());   // why it failed
    // The fixed text is 8 characters long, so this allows at most 100 more for the reason.
    EXPECT_LE(logJobs()[0].size(), 8 + 100);

    // Deleted in the same window, without reopening it: the earlier refusal must leave nothing
    // behind that blocks the next save.
    selectCode(QStringLiteral("0002"));
    ui.dialogs.answer(1);
    click("cb_2");
    EXPECT_EQ(messages().last(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(codes(), QStringList{QStringLiteral("0001")});
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda WHERE orderno = '0002'")), QStringLiteral("0"));
    EXPECT_EQ(logJobs().last(), QStringLiteral("客户信息维护成功"));
}

TEST_F(PartnerList, NoToTheQuestionKeepsThePartnerAndSaveWithNothingPendingSucceeds)
{
    open();
    ui.dialogs.answer(2);   // No
    click("cb_2");
    // Answering No changes neither the rows nor the log, so the save below finds nothing to write
    // and still reports and logs success.
    EXPECT_EQ(codes().size(), 2);
    EXPECT_TRUE(logJobs().isEmpty());
    click("cb_6");
    EXPECT_EQ(messages().last(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(logJobs(), QStringList{QStringLiteral("客户信息维护成功")});
}

// Each save in the add dialog re-reads the list behind it and moves it to the saved partner.
TEST_F(PartnerList, TheAddChainShowsEachSavedPartnerAsTheCurrentRow)
{
    open();
    QStringList currentAfterSaves;
    ui.modal.whenOpened(QStringLiteral("w_khxxlr"), [&](rt::Window& dialog) {
        auto* form = dialog.control<rt::list::ListControl>(QStringLiteral("dw_1"));
        for (const char* name : {"丙公司", "丁公司"}) {
            // Asked for again in each round, because a save in add mode goes on to a next new row
            // and the current row may have changed.
            const int row = form->getRow();
            ASSERT_EQ(form->setText(row, u"unit", QString::fromUtf8(name)), 1);
            dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
            // Read while the dialog is still open, so the list must have been brought up to date
            // by the save itself and not by the closing.
            currentAfterSaves.append(current());
        }
        dialog.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    click("cb_1");
    // New codes go on from the highest stored one: after 0002 come 0003 and then 0004, with no
    // code typed.
    EXPECT_EQ(currentAfterSaves, (QStringList{QStringLiteral("0003"), QStringLiteral("0004")}));
    EXPECT_EQ(codes().size(), 4);
}

TEST_F(PartnerList, ModifyOpensTheCurrentPartnerAndShowsItAgainAfterTheSave)
{
    open();
    selectCode(QStringLiteral("0002"));
    ui.modal.whenOpened(QStringLiteral("w_khxxlr"), [&](rt::Window& dialog) {
        auto* form = dialog.control<rt::list::ListControl>(QStringLiteral("dw_1"));
        EXPECT_EQ(form->store()->item(1, u"unit").toString(), QStringLiteral("乙公司"));
        ASSERT_EQ(form->setText(1, u"deputy", QStringLiteral("王五")), 1);
        dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
    // The operator's double-click below the rows modifies the current row.
    ::test::doubleClickBelowRows(*grid);
    EXPECT_EQ(current(), QStringLiteral("0002"));
    // The value comes from the list's store and not from a query, so it shows that the list took
    // over what the dialog saved.
    EXPECT_EQ(grid->store()->item(grid->getRow(), u"deputy").toString(), QStringLiteral("王五"));
}

TEST_F(PartnerList, TheFilterDialogStartsFromAllRowsAndPrintingSharesTheShownRows)
{
    open();
    grid->store()->setFilter(QStringLiteral("orderno = '0002'"));
    // Setting the expression alone doesn't hide rows; this call applies it and leaves only 0002.
    grid->store()->filter();
    ASSERT_EQ(codes().size(), 1);
    // Starts at -1 so that a preview that never opened can be told from one that opened with no
    // rows.
    int printed = -1;
    ui.modal.whenOpened(QStringLiteral("w_preview_selcol"), [&](rt::Window& preview) {
        // The cast is unchecked and relies on w_preview_selcol being registered as a
        // PreviewWindow. The count is taken before the close below, while the preview still has
        // its rows.
        printed = static_cast<common::PreviewWindow&>(preview).dw_pre->instance()->store()->rowCount();
        rt::close(&preview);
    });
    click("cb_7");
    EXPECT_EQ(printed, 1);

    int rowsInFilterDialog = -1;
    ui.modal.whenOpened(QStringLiteral("w_filter"), [&](rt::Window& dialog) {
        // Counts the list's rows while the filter dialog is open. Two instead of one means that
        // the filter on 0002 was lifted before the operator chose anything.
        rowsInFilterDialog = grid->store()->rowCount();
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
    click("cb_8");
    EXPECT_EQ(rowsInFilterDialog, 2);
}

// The printed list as it reads on paper: every heading whole in its column.
TEST_F(PartnerList, ThePrintedListShowsEveryHeadingWhole)
{
    open();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("partners.pdf"));
    // Arranged before the button is pressed, as the preview opens during that press.
    test::printPreviewInto(ui, QStringLiteral("w_preview_selcol"), pdf);
    QTest::mouseClick(window->control<QWidget>(QStringLiteral("cb_7")), Qt::LeftButton);
    QStringList printed;
    // Only the first page counts, so a heading that appeared on a later page alone would be
    // reported as absent.
    for (const test::PdfWord& word : test::pdfWords(pdf))
        if (word.page == 1)
            printed << word.text;
    ASSERT_FALSE(printed.isEmpty()) << pdf.toStdString();
    for (const char* heading : {"单位性质", "单位代码", "助记码", "单位名称", "所属地区", "所属行业", "单位类别", "联系人",
                                "开户银行", "业务电话", "财务电话", "传真", "法人代表"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(heading))) << heading << " in " << printed.join(u' ').toStdString();
}

} // namespace
