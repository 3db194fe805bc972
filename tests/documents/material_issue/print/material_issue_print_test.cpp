// 材料领用单, printed from the issue window and from its view through the document preview:
// pages of f lines filled to whole pages, each with its own totals, the company's texts, and
// the refusal while edits are on screen. With MATERIAL_ISSUE_SCREENSHOT_DIR set, the view and
// the preview are kept as pictures.
#include "documents/material_issue/view/register_material_issue_view_windows.h"
#include "documents/material_issue/view/w_ylly_v.h"

#include "tests/documents/material_issue/window/material_issue_fixture.h"
#include "tests/documents/support/document_printing.h"

#include "common/functions/uf_money2string.h"
#include "common/preview/preview_window.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "list_presses.h"

#include <QApplication>
#include <QTest>

#include <QImage>
#include <QPixmap>

namespace {

using test::previewPages;
using test::onPage;
using documents::material_issue::w_ylly_v;

// LY_140410001 stored with nine lines of P1 and P2 (line n: n pieces at 10.00 and an other
// amount of 0.50), received by 张三 for 生产部; four rows a page; the company 华讯通信.
class MaterialIssuePrint : public test::MaterialIssueFixture {
protected:
    void SetUp() override
    {
        MaterialIssueFixture::SetUp();
        documents::material_issue::registerMaterialIssueViewWindows(rt::windowClasses(), test::documentClock());
        test::registerDocumentPrinting();
        common::AppGlobals& g = common::globals();
        g.u_printrow = 4;
        g.startupfile = folder.filePath(QStringLiteral("server.ini"));
        g.ugsmc = QStringLiteral(" 华讯通信 ");
        g.ugsdz = QStringLiteral(" 深圳市华强北路1号 ");
        g.ulxdh = QStringLiteral(" 0755-83216688 ");
        g.udwsh = QStringLiteral(" 440300 ");
        g.ukhyh = QStringLiteral(" 工行 ");
        g.uyhzh = QStringLiteral(" 6222 ");
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, wb1, orderno, je) VALUES"
                            " ('LY_140410001', '2014-04-10 00:00:00', 44, '01', '张三', '生产部', 'zzsys', 454.5)"));
        for (int n = 1; n <= 9; ++n)
            exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, dj, qtje, ysje, lx, ckdm) VALUES"
                                " ('LY_140410001', '%1', %2, 10, 10, 0.5, %3, 44, '01')")
                     .arg(n % 2 ? QStringLiteral("P1") : QStringLiteral("P2"))
                     .arg(n)
                     .arg(n * 10 + 0.5));
    }

    w_ylly_v& openView(const char* number = "LY_140410001")
    {
        rt::message().stringParm = QString::fromLatin1(number);
        return openAs<w_ylly_v>("w_ylly_v");
    }


    // Clicks 打印[&P] of `w` and runs `check` on the preview it opens; false when none opened.
    bool printed(rt::Window& w, const std::function<void(common::PreviewWindow&)>& check)
    {
        bool opened = false;
        ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
            opened = true;
            check(static_cast<common::PreviewWindow&>(window));
            rt::close(&window);
        });
        click(w, "cb_7");
        return opened;
    }
};

TEST_F(MaterialIssuePrint, NineLinesAtFourAPagePrintThreeFilledPagesWithTheirOwnTotals)
{
    auto& w = openView();
    w.widget()->show();
    test::keepPicture("MATERIAL_ISSUE_SCREENSHOT_DIR", w.widget(), "w_ylly_v.png");
    EXPECT_TRUE(printed(w, [&](common::PreviewWindow& preview) {
        const common::st_preview& record = preview.record();
        EXPECT_EQ(record.bz, -3);
        EXPECT_EQ(record.s_dataname, "d_lyd_print_new");
        EXPECT_EQ(record.djhm, "LY_140410001");
        ASSERT_EQ(previewPages(preview).pageCount(), 3);
        EXPECT_EQ(onPage(preview, 1, "t_1"), " 华讯通信 ");
        EXPECT_EQ(onPage(preview, 1, "t_71"), "材料领用单");
        EXPECT_EQ(onPage(preview, 1, "page_1"), "Page 1 of 3");
        EXPECT_EQ(onPage(preview, 3, "page_1"), "Page 3 of 3");
        EXPECT_EQ(onPage(preview, 1, "ywdj_djhm"), "LY_140410001");
        EXPECT_EQ(onPage(preview, 1, "wb1"), "生产部");
        EXPECT_EQ(onPage(preview, 1, "ywdj_jsr"), "张三");
        EXPECT_EQ(onPage(preview, 1, "hk"), "10.50|20.50|30.50|40.50");
        EXPECT_EQ(onPage(preview, 1, "ywdjmx_dj"), "10|10|10|10");   // the price as it is
        EXPECT_EQ(onPage(preview, 1, "ywdj_rq"), "2014-04-10");
        // The last page: line 9 and the rows that fill it, numbered on.
        EXPECT_EQ(onPage(preview, 3, "compute_7"), "9|10|11|12");
        EXPECT_EQ(onPage(preview, 3, "hk"), "90.50|||");
        const struct {
            int page;
            const char* quantity;
            const char* amount;
        } totals[] = {{1, "10", "102.00"}, {2, "26", "262.00"}, {3, "9", "90.50"}};
        for (const auto& t : totals) {
            EXPECT_EQ(onPage(preview, t.page, "compute_6"), t.quantity) << "page " << t.page;
            EXPECT_EQ(onPage(preview, t.page, "compute_2"), t.amount) << "page " << t.page;
            EXPECT_EQ(onPage(preview, t.page, "compute_5"),
                      common::uf_money2string(*rt::Decimal::parse(t.amount)))
                << "page " << t.page;
        }
        EXPECT_EQ(onPage(preview, 1, "t_5"), "深圳市华强北路1号0755-83216688");
        EXPECT_EQ(onPage(preview, 1, "t_8"), "张三");
        // The hidden texts are handed over and never print.
        EXPECT_EQ(record.text[6], "440300");
        EXPECT_EQ(record.text[7], "工行6222");
        for (const char* hidden : {"t_2", "t_3", "t_4", "t_6", "t_7", "t_32"})
            EXPECT_EQ(onPage(preview, 1, hidden), "") << hidden;
        test::keepPicture("MATERIAL_ISSUE_SCREENSHOT_DIR", preview.widget(), "d_lyd_print_new.png");
        const QString folder = qEnvironmentVariable("MATERIAL_ISSUE_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            preview.dw_pre->report()->printToPdf(folder + QStringLiteral("/d_lyd_print_new.pdf"));
    }));
}

// Company fields without a value print blank, never the layout's own placeholder texts; a
// joined text goes with either of its parts. The blank receipt row of an issue without
// receipt gives no account and the amount 0.
TEST_F(MaterialIssuePrint, TextsWithoutAValuePrintBlank)
{
    common::AppGlobals& g = common::globals();
    g.ugsmc = QString();
    g.ulxdh = QString();
    g.udwsh = QString();
    g.ukhyh = QString();
    auto& w = openView();
    EXPECT_TRUE(printed(w, [&](common::PreviewWindow& preview) {
        const common::st_preview& record = preview.record();
        EXPECT_TRUE(record.text[2].isNull());
        EXPECT_EQ(record.text[3].toDouble(), 0.0);
        EXPECT_FALSE(record.text[3].isEmpty());
        for (int i : {1, 4, 5, 6, 7})
            EXPECT_TRUE(record.text[i].isNull()) << "text " << i;
        EXPECT_EQ(onPage(preview, 1, "t_1"), QString());
        EXPECT_EQ(onPage(preview, 1, "t_5"), QString());
        EXPECT_EQ(onPage(preview, 1, "t_8"), "张三");
    }));
}

TEST_F(MaterialIssuePrint, AnIssueNotStoredPrintsAnEmptyForm)
{
    auto& w = openView("LY_NONE");
    EXPECT_TRUE(printed(w, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->store()->rowCount(), 0);
    }));
}

// A stored issue whose header holds no total: the cursor clicked into a line, then 打印 clicked,
// leaves the lines without taking their total into the header, and the print goes on.
TEST_F(MaterialIssuePrint, AStoredIssueWithoutATotalPrintsWhenItsLinesAreLeft)
{
    exec(QStringLiteral("UPDATE ywdj SET je = NULL"));
    auto& w = openView();
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    test::clickObject(*w.dw_2, 1, "sl");
    ASSERT_TRUE(w.dw_2->isAncestorOf(QApplication::focusWidget()));
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& preview) {
        opened = true;
        rt::close(&preview);
    });
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_7")), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(said(), "");
    EXPECT_TRUE(w.dw_1->store()->item(1, u"je").isNull());
    EXPECT_FALSE(w.if_changed);
}

// The issue window prints the stored issue once nothing is pending; an edit in the lines or
// in the receipt part refuses it first.
TEST_F(MaterialIssuePrint, TheIssueWindowPrintsOnlyWhatIsSaved)
{
    auto& w = openIssue();
    w.loadDocument(QStringLiteral("LY_140410001"));
    EXPECT_TRUE(printed(w, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(previewPages(preview).pageCount(), 3);
        EXPECT_EQ(onPage(preview, 1, "t_8"), "张三");
    }));
    // An edit of the lines, then one of the receipt part.
    ASSERT_EQ(type(w, 1, u"sl", "2"), 1);
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    w.loadDocument(QStringLiteral("LY_140410001"));
    ASSERT_EQ(w.dw_3->setText(1, u"skje", QStringLiteral("5")), 1);
    EXPECT_TRUE(w.if_xjchanged);
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
}

} // namespace
