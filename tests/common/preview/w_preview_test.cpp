/*
 * Opens the plain print preview and checks what the record's mode does to rows, captions and
 * export, then how the window resizes and how it reports a layout that does not load. A test fills
 * an st_preview, lends it a list through d_dataname where it has one, and passes both to inPreview
 * with a body that runs while the window is open. The test owns the list, so it has to stay alive
 * until inPreview returns; what the preview changes in the shared rows can then be read from
 * either side.
 */
#include "preview_fixture.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/track_bar.h"

namespace {

using CommonPreview = PreviewFixture;

TEST_F(CommonPreview, ModeZeroShowsTheCallersOwnRowsWithExport)
{
    auto caller = callersList(25);
    common::st_preview record;
    // bz and the captions stay as a new record has them, so t_1 has to keep the title of the
    // layout itself.
    record.s_dataname = QStringLiteral("d_pv_list");
    record.d_dataname = caller.get();
    inPreview(record, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 25);
        EXPECT_TRUE(preview.cb_8->isEnabled());
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), QStringLiteral("原标题"));
        // One set of rows: a change in the preview is a change in the caller's list.
        EXPECT_EQ(preview.dw_pre->store()->setItem(1, u"spdm", rt::Value(QStringLiteral("改"))), 1);
        EXPECT_EQ(caller->store()->item(1, u"spdm"), rt::Value(QStringLiteral("改")));
        // The controls as the opening leaves them.
        EXPECT_EQ(preview.em_1->text(), QStringLiteral("100"));
        EXPECT_EQ(preview.htb_1->value(), 100);
        EXPECT_TRUE(preview.rb_1->isChecked());
        EXPECT_FALSE(preview.sle_1->isEnabled());
        EXPECT_FALSE(preview.cbx_1->isChecked());
        EXPECT_FALSE(preview.cbx_2->isChecked());
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("DataWindow.Print.Preview")), QStringLiteral("yes"));
        // Paper size 10 is none of the list's: it shows as A4.
        EXPECT_EQ(preview.ddlb_zzdx->text(), QStringLiteral("A4 210 x 297 毫米"));
    });
    // The caller keeps its rows after the preview has gone.
    EXPECT_EQ(caller->store()->rowCount(), 25);
}

TEST_F(CommonPreview, CaptionsGoIntoTheirTextsOnlyAndShowAsGiven)
{
    auto caller = callersList(2);
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_pv_list");
    record.d_dataname = caller.get();
    record.bz = 2;
    // Quotes, an apostrophe and ~t all have a meaning of their own in a DataWindow expression. The
    // caption has to come back character for character, not be read as syntax.
    record.text[1] = QStringLiteral("O'Neil 的 \"报表\" ~t");
    record.text[2] = QStringLiteral("第二");
    // bz is 2, so only the first two texts are used. This one is filled to show that it is passed
    // over and that t_3 keeps its own.
    record.text[3] = QStringLiteral("不该出现");
    inPreview(record, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), record.text[1]);
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_2")), QStringLiteral("第二"));
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_3")), QStringLiteral("原三"));
        // layoutText asks the layout, pageTexts what page 1 draws. The caption has to survive both
        // ways, and to appear once on the page.
        EXPECT_EQ(pageTexts(preview, 1, QStringLiteral("t_1")), QStringList{record.text[1]});
        EXPECT_TRUE(preview.cb_8->isEnabled());
    });
}

TEST_F(CommonPreview, AnUnknownModeShowsTheEmptyLayoutWithoutExport)
{
    auto caller = callersList(3);
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_pv_list");
    record.d_dataname = caller.get();
    // No mode answers to -1. The caller does have three rows, so a count of zero shows that they
    // were not taken over.
    record.bz = -1;
    inPreview(record, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 0);
        EXPECT_FALSE(preview.cb_8->isEnabled());
    });
}

TEST_F(CommonPreview, OnlyThePagesFollowTheWindowsSize)
{
    auto caller = callersList(1);
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_pv_list");
    record.d_dataname = caller.get();
    inPreview(record, [&](common::PreviewWindow& preview) {
        // Opened maximized, beyond its designed 3634 × 2212: a window manager maximizes only a
        // window whose size is not fixed (the test platform does so anyway).
        rt::testing::processEvents();
        EXPECT_EQ(preview.windowState(), rt::WindowState::Maximized);
        EXPECT_GT(preview.height(), 2212);
        const QWidget* shown = preview.widget()->window();
        // Equal minimum and maximum sizes would make the window a fixed one.
        EXPECT_NE(shown->minimumSize(), shown->maximumSize());
        EXPECT_EQ(rt::layout::geometry(preview.dw_pre).height, preview.height() - (32 + 344) - 230);

        // The size is set only after leaving the maximized state, so that it is the one laid out.
        preview.setWindowState(rt::WindowState::Normal);
        preview.setSize(3000, 1800);
        const rt::UnitRect pages = rt::layout::geometry(preview.dw_pre);
        // The window's size reads back through whole pixels, a unit or two off what was set.
        EXPECT_EQ(pages.width, preview.width() - 70);
        EXPECT_EQ(pages.height, preview.height() - (32 + 344) - 230);
        // From the size asked for: 3000 - 70 = 2930 and 1800 - 376 - 230 = 1194. The margin of 4
        // takes up the pixel rounding, which the exact checks above avoid by starting from the
        // size read back.
        EXPECT_NEAR(pages.width, 2930, 4);
        EXPECT_NEAR(pages.height, 1194, 4);
        // The pages grow and shrink from a fixed top left corner.
        EXPECT_EQ(pages.x, 18);
        EXPECT_EQ(pages.y, 384);
    });
}

TEST_F(CommonPreview, ALayoutThatDoesNotLoadIsReported)
{
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_no_such_layout");
    // Queued beforehand because the message comes up while the window is opening. The window still
    // opens and the body runs, with no rows to show.
    ui.dialogs.answer(1);
    inPreview(record, [&](common::PreviewWindow& preview) { EXPECT_EQ(preview.dw_pre->rowCount(), 0); });
    // at(0) below needs a message to be there, and a second one would be as wrong as none.
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(ui.dialogs.messageTexts().at(0).contains(QStringLiteral("d_no_such_layout")));
}

} // namespace
