#include "preview_fixture.h"

#include "common/older_previews/older_preview.h"
#include "common/older_previews/register_older_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/track_bar.h"

#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

class OlderPreviews : public PreviewFixture {
protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        common::registerOlderPreviewWindows(rt::windowClasses());
        caller = callersList(3);
        record.dwname = QStringLiteral("d_cpckd_print");
        record.dwo = caller.get();
        record.mc = QStringLiteral("王'五");
        record.txdz = QStringLiteral("深圳");
        record.bz = QString();
        record.flhj = QStringLiteral("不用");
    }

    void inOlder(const QString& window, const std::function<void(common::OlderPreview&)>& body)
    {
        bool opened = false;
        ui.modal.whenOpened(window, [&](rt::Window& shown) {
            opened = true;
            body(static_cast<common::OlderPreview&>(shown));
            rt::close(&shown);
        });
        rt::openWithParm(window, std::any(record));
        EXPECT_TRUE(opened);
    }

    std::unique_ptr<rt::list::ListInstance> caller;
    common::st_print record;
};

TEST_F(OlderPreviews, TheDocumentPreviewWritesItsLayoutsHeaderTexts)
{
    inOlder(QStringLiteral("w_comm_preview"), [&](common::OlderPreview& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 3);
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_khmc")), QStringLiteral("王'五"));
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_txdz")), QStringLiteral("深圳"));
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_bz")), QString());   // an empty field empties its text
        EXPECT_EQ(preview.dw_pre->report()->settings().previewZoom, 100);
        EXPECT_EQ(preview.htb_1->value(), 90);
        EXPECT_EQ(preview.ddlb_zzdx->count(), 5);
        EXPECT_EQ(preview.ddlb_zzdx->text(), QStringLiteral("A3 297 x 420 毫米"));
        EXPECT_FALSE(preview.cb_8->isVisible());
        EXPECT_EQ(preview.cb_9, nullptr);
    });
}

TEST_F(OlderPreviews, TheReportPreviewWritesNothingIntoTheLayout)
{
    inOlder(QStringLiteral("w_xstz_preview"), [&](common::OlderPreview& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 3);
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_khmc")), QStringLiteral("客户"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("DataWindow.Print.Preview")), QStringLiteral("yes"));
        // Opened at 100 per cent under the bar at 90; the first step of the bar moves the pages
        // to the bar's new position.
        EXPECT_EQ(preview.dw_pre->report()->settings().previewZoom, 100);
        EXPECT_EQ(preview.htb_1->value(), 90);
        QWidget* shown = preview.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        preview.htb_1->setFocus();
        QTest::keyClick(preview.htb_1, Qt::Key_Left);
        EXPECT_LT(preview.htb_1->value(), 90);
        EXPECT_EQ(preview.dw_pre->report()->settings().previewZoom, preview.htb_1->value());
    });
}

TEST_F(OlderPreviews, ThePrintersOwnPaperShowsAsAFourAndStaysTheLayouts)
{
    // The common preview lists the printer's default paper; the older ones do not.
    common::st_preview common;
    common.s_dataname = QStringLiteral("d_pv_default_paper");
    common.bz = -1;
    inPreview(common, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.ddlb_zzdx->text(), QStringLiteral("默认纸张"));
    });
    record.dwname = QStringLiteral("d_pv_default_paper");
    inOlder(QStringLiteral("w_xstz_preview"), [&](common::OlderPreview& preview) {
        EXPECT_EQ(preview.ddlb_zzdx->text(), QStringLiteral("A4 210 x 297 毫米"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("DataWindow.Print.Paper.Size")), QStringLiteral("0"));
    });
}

// A layout name that names nothing leaves the preview blank, shown on A4; a layout over other
// columns than the opener's list shows none of its rows, under the layout's own paper.
TEST_F(OlderPreviews, ALayoutThatCannotShowTheOpenersRowsStaysEmptyWithoutAMessage)
{
    struct Case {
        const char* dwname;
        const char* paper;
    };
    for (const Case& c : {Case{"", "A4 210 x 297 毫米"}, Case{"d_pv_nowhere", "A4 210 x 297 毫米"},
                          Case{"d_pv_other_rows", "B4 250 x 354 毫米"}}) {
        SCOPED_TRACE(c.dwname);
        record.dwname = QString::fromLatin1(c.dwname);
        inOlder(QStringLiteral("w_xstz_preview"), [&](common::OlderPreview& preview) {
            EXPECT_EQ(preview.dw_pre->rowCount(), 0);
            EXPECT_EQ(preview.ddlb_zzdx->text(), QString::fromUtf8(c.paper));
            EXPECT_TRUE(ui.dialogs.messages().empty());
        });
        EXPECT_EQ(caller->store()->rowCount(), 3);
    }
}

// Without the opener's list the open goes no further than binding the layout: no rows, no
// header text written, not in preview mode and no paper shown.
TEST_F(OlderPreviews, ARecordWithoutTheOpenersListStopsWithTheLayoutBound)
{
    record.dwo = nullptr;
    for (const char* window : {"w_comm_preview", "w_xstz_preview"}) {
        SCOPED_TRACE(window);
        inOlder(QString::fromLatin1(window), [&](common::OlderPreview& preview) {
            ASSERT_NE(preview.dw_pre->instance(), nullptr);
            EXPECT_EQ(preview.dw_pre->rowCount(), 0);
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_khmc")), QStringLiteral("客户"));
            EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("DataWindow.Print.Preview")), QStringLiteral("no"));
            EXPECT_EQ(preview.ddlb_zzdx->text(), QString());
        });
    }
}

// The preview's pages have the focus when the window opens; Tab walks from them to print and
// exit and over the paging buttons to the paper and then the page range, the two on one row
// left to right; it never stops at the range choice, the zoom bar or the check boxes, which a
// click still reaches. Shift+Tab from print goes back to the pages.
TEST_F(OlderPreviews, TabRunsFromThePreviewOverPrintAndThePagingButtonsToThePaperAndTheRange)
{
    for (const char* window : {"w_comm_preview", "w_xstz_preview"}) {
        SCOPED_TRACE(window);
        inOlder(QString::fromLatin1(window), [&](common::OlderPreview& preview) {
            QWidget* shown = preview.widget()->window();
            shown->show();
            QApplication::setActiveWindow(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            const auto focused = [] {
                QWidget* at = QApplication::focusWidget();
                while (at && at->objectName().isEmpty())
                    at = at->parentWidget();
                return at ? at->objectName() : QString();
            };
            EXPECT_EQ(focused(), "dw_pre_pages");
            // The range edit is a tab stop only while 页码范围 enables it.
            QTest::mouseClick(preview.control<QWidget>(QStringLiteral("rb_2")), Qt::LeftButton);
            QWidget* pages = preview.dw_pre->findChild<QWidget*>(QStringLiteral("dw_pre_pages"));
            ASSERT_NE(pages, nullptr);
            pages->setFocus();
            EXPECT_EQ(focused(), "dw_pre_pages");
            QStringList walked{focused()};
            for (int step = 0; step < 16; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walked << focused();
            }
            EXPECT_EQ(walked.mid(0, 9), (QStringList{"dw_pre_pages", "cb_2", "cb_1", "cb_5", "cb_4", "cb_3", "cb_6",
                                                      "ddlb_zzdx", "sle_1"}));
            for (const char* untabbed : {"rb_1", "rb_2", "htb_1", "cbx_1", "cbx_2"})
                EXPECT_FALSE(walked.contains(QString::fromLatin1(untabbed))) << untabbed << ": " << walked.join(u' ').toStdString();
            QTest::mouseClick(preview.control<QWidget>(QStringLiteral("rb_1")), Qt::LeftButton);
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(preview.control<QWidget>(QStringLiteral("rb_1")))->isChecked());
            preview.cb_2->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(focused(), "dw_pre_pages");
        });
    }
}

// The operator leaves either preview by Esc where the cursor stands, as by 退出; Enter there
// closes nothing. The opener's list keeps its rows.
TEST_F(OlderPreviews, EscLeavesLikeExitAndEnterLeavesItOpen)
{
    struct Case {
        const char* window;
        bool byEscape;
    };
    for (const Case& c : {Case{"w_comm_preview", true}, Case{"w_comm_preview", false}, Case{"w_xstz_preview", true},
                          Case{"w_xstz_preview", false}}) {
        SCOPED_TRACE(std::string(c.window) + (c.byEscape ? " Esc" : " 退出"));
        const QString name = QString::fromLatin1(c.window);
        bool openAfterEnter = false;
        bool closed = false;
        ui.modal.whenOpened(name, [&](rt::Window& shown) {
            auto& preview = static_cast<common::OlderPreview&>(shown);
            QWidget* top = preview.widget()->window();
            top->show();
            QApplication::setActiveWindow(top);
            ASSERT_TRUE(QTest::qWaitForWindowActive(top));
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            openAfterEnter = rt::findWindow(name) != nullptr;
            if (c.byEscape)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(preview.cb_1, Qt::LeftButton);
            closed = rt::findWindow(name) == nullptr;
            if (!closed)
                rt::close(&shown);
        });
        rt::openWithParm(name, std::any(record));
        EXPECT_TRUE(openAfterEnter);
        EXPECT_TRUE(closed);
        EXPECT_EQ(caller->store()->rowCount(), 3);
    }
}

// Both previews show the opener's rows as its list holds them at the opening, in its order and
// with its filter, and print those; the opener's list keeps its own order and filter.
TEST_F(OlderPreviews, ThePreviewShowsTheOpenersRowsInItsOrderAndFilter)
{
    caller = callersList(4);
    record.dwo = caller.get();
    ASSERT_EQ(caller->store()->setSort(QStringLiteral("sl D")), 1);
    ASSERT_EQ(caller->store()->sort(), 1);
    ASSERT_EQ(caller->store()->setFilter(QStringLiteral("sl <> 2")), 1);
    ASSERT_EQ(caller->store()->filter(), 1);
    for (const char* window : {"w_comm_preview", "w_xstz_preview"}) {
        SCOPED_TRACE(window);
        inOlder(QString::fromLatin1(window), [&](common::OlderPreview& preview) {
            EXPECT_EQ(preview.dw_pre->rowCount(), 3);
            EXPECT_EQ(pageTexts(preview, 1, QStringLiteral("djhm")), (QStringList{"D4", "D3", "D1"}));
        });
        EXPECT_EQ(caller->store()->rowCount(), 3);
        EXPECT_EQ(caller->store()->item(1, u"djhm").toString(), QStringLiteral("D4"));
    }
}

} // namespace
