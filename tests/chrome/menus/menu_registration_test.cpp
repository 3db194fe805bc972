/*
 * Checks the table that a menu service builds when a frame registers with it: which entries get a
 * row, which ones its style draws, how rows are found again and how icons are attached. The
 * fixture opens a fresh frame for each test, and opening it has already registered its menu once,
 * so a test starts with seven rows. Rows are numbered from 1, and a lookup that finds nothing
 * gives 0. Tests that need an empty table create a second service of their own.
 */
#include "menu_frame.h"

#include "chrome/menus/supermenu_style.h"

#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

namespace chrome_test {
namespace {

using chrome::nvo_supermenu_class;
using chrome::SuperMenuStyle;

class MenuRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests use frame
        // without checking it.
        frame = openMenuFrame();
        ASSERT_NE(frame, nullptr);
    }
    nvo_supermenu_class& service() { return frame->inv_supermenu; }

    rt::testing::UiTestScope ui;
    w_menuframe* frame = nullptr;
};

TEST_F(MenuRegistration, EveryItemGetsARowButOnlyDropDownEntriesAreDrawn)
{
    struct Expected {
        rt::MenuItem* item;
        bool ownerdrawn;
    };
    // The order is depth first: a title, then its entries, then the next title. Titles and the "-"
    // separator are not drawn, while "-x" is, so a leading dash alone does not make a separator.
    const std::vector<Expected> expected{
        {frame->file, false}, {frame->add, true},  {frame->line, false}, {frame->dash, true},
        {frame->quit, true},  {frame->help, false}, {frame->about, true},
    };
    // Fatal, because the loop reads a row for each expected entry.
    ASSERT_EQ(service().rowCount(), int(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const chrome::ust_menuinfo& row = service().row(int(i + 1));
        SCOPED_TRACE(row.itemname.toStdString());
        EXPECT_EQ(row.menupt, expected[i].item);
        EXPECT_EQ(row.itemid, quint32(expected[i].item->id()));
        EXPECT_EQ(row.itemname, expected[i].item->text());
        EXPECT_EQ(row.ownerdrawn, expected[i].ownerdrawn);
        EXPECT_TRUE(row.hicon.isNull());
        // The shown action carries the id exactly when the service draws it.
        EXPECT_EQ(SuperMenuStyle::ownerDrawnId(frame->view->action(expected[i].item)),
                  expected[i].ownerdrawn ? row.itemid : 0u);
    }
    // The stored caption keeps the tab and the shortcut text behind it.
    EXPECT_EQ(service().row(2).itemname, QStringLiteral("新增\tCtrl+N"));
    EXPECT_NE(dynamic_cast<SuperMenuStyle*>(frame->view->menu(frame->file)->style()), nullptr);
    EXPECT_NE(dynamic_cast<SuperMenuStyle*>(frame->view->menu(frame->help)->style()), nullptr);
    // Only the drop-downs get the service's style; the bar itself keeps its own.
    EXPECT_EQ(dynamic_cast<SuperMenuStyle*>(frame->menuBar()->style()), nullptr);
}

TEST_F(MenuRegistration, TakenIdsGetSubstitutesAboveTheRuntimesRange)
{
    // A second registration meets every id already in the table.
    service().of_registerwindow(frame);
    // Registering again appends seven rows instead of replacing the first seven.
    ASSERT_EQ(service().rowCount(), 14);
    for (int row = 8; row <= 14; ++row) {
        // Row 8 gets kFirstForeignId itself and row 14 gets kFirstForeignId + 6; each points at
        // the same item as the row seven places before it.
        EXPECT_EQ(service().row(row).itemid, quint32(rt::MenuItem::kFirstForeignId + row - 8));
        EXPECT_EQ(service().row(row).menupt, service().row(row - 7).menupt);
    }
    // A drawn item carries its substitute from then on.
    EXPECT_EQ(SuperMenuStyle::ownerDrawnId(frame->view->action(frame->add)),
              quint32(rt::MenuItem::kFirstForeignId + 1));
    // The item's own id still leads to row 2, although its action now carries the substitute of
    // row 9.
    EXPECT_EQ(service().of_find_byid(quint32(frame->add->id())), 2);
}

TEST_F(MenuRegistration, LookupsByIdCaptionAndName)
{
    EXPECT_EQ(service().of_find_byid(quint32(frame->quit->id())), 5);
    // 0 is also what ownerDrawnId gives for an action that is not drawn, so it must not match a
    // row.
    EXPECT_EQ(service().of_find_byid(0), 0);
    EXPECT_EQ(service().of_find_byname(QStringLiteral("退出(&X)")), 5);
    EXPECT_EQ(service().of_find_byname(QStringLiteral("退出")), 0);  // the caption as registered
    EXPECT_EQ(service().of_find_byname(QStringLiteral("新增")), 0);
    EXPECT_EQ(service().of_find_bymenuid(QStringLiteral("m_quit")), 5);
    // Item names are compared without regard to letter case.
    EXPECT_EQ(service().of_find_bymenuid(QStringLiteral("M_QUIT")), 5);
    EXPECT_EQ(service().of_find_bymenuid(QStringLiteral("m_none")), 0);
}

TEST_F(MenuRegistration, IconsAreReadFromFilesOnceAndKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir(QStringLiteral("pic"));
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The file is saved as Add.png but asked for as pic\add.png, so loading has to cope with the
    // backslash and with the different letter case, even on a file system that tells them apart.
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("pic/Add.png"))));
    QImage blue(16, 16, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.filePath(QStringLiteral("pic/quit.png"))));
    // The icon names are relative, so the test works inside the temporary directory and returns to
    // the old one at its end.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());

    // By name, in any letter case of the type; the file name as the menu writes it.
    service().of_setmenuicon(QStringLiteral("ById"), QStringLiteral("m_add"), QStringLiteral("pic\\add.png"));
    // The reference is held across the next calls, so the later checks see the same row change.
    const chrome::ust_menuinfo& add = service().row(2);
    EXPECT_EQ(add.icon, QStringLiteral("pic\\add.png"));
    ASSERT_FALSE(add.hicon.isNull());
    // The 32 by 32 file is brought down to 16 by 16; the colour at the centre tells which file was
    // loaded.
    EXPECT_EQ(add.hicon.size(), QSize(16, 16));
    EXPECT_EQ(add.hicon.toImage().pixelColor(8, 8), QColor(Qt::red));

    // A second icon for the row changes the name only.
    service().of_setmenuicon(QStringLiteral("id"), QStringLiteral("m_add"), QStringLiteral("pic\\quit.png"));
    // The row already has its picture, so the blue file is not read and the centre stays red.
    EXPECT_EQ(add.icon, QStringLiteral("pic\\quit.png"));
    EXPECT_EQ(add.hicon.toImage().pixelColor(8, 8), QColor(Qt::red));

    // Any other type looks the caption up; a missing file keeps the name and loads nothing,
    // and the next call tries again.
    service().of_setmenuicon(QString(), QStringLiteral("退出(&X)"), QStringLiteral("pic\\none.png"));
    const chrome::ust_menuinfo& quit = service().row(5);
    EXPECT_EQ(quit.icon, QStringLiteral("pic\\none.png"));
    EXPECT_TRUE(quit.hicon.isNull());
    service().of_setmenuicon(QStringLiteral("name"), QStringLiteral("退出(&X)"), QStringLiteral("pic\\quit.png"));
    EXPECT_FALSE(quit.hicon.isNull());

    // No row: nothing happens.
    service().of_setmenuicon(QStringLiteral("byid"), QStringLiteral("m_none"), QStringLiteral("pic\\quit.png"));
    service().of_setmenuicon(QStringLiteral("byname"), QStringLiteral("m_about"), QStringLiteral("pic\\quit.png"));
    // m_about is the item's name, not its caption, so the lookup by caption misses row 7.
    EXPECT_TRUE(service().row(7).icon.isEmpty());
    QDir::setCurrent(before);
}

TEST_F(MenuRegistration, RebuiltDropDownsAreDrawnAgainButNewItemsAreNot)
{
    rt::MenuItem* added = frame->help->append(QStringLiteral("m_site"), QStringLiteral("网站"));
    // The drop-downs are fetched only after the pending events have run, because the append can
    // replace them.
    rt::testing::processEvents();
    QCoreApplication::processEvents();
    QMenu* help = frame->view->menu(frame->help);
    ASSERT_NE(help, nullptr);
    EXPECT_NE(dynamic_cast<SuperMenuStyle*>(help->style()), nullptr);
    EXPECT_NE(dynamic_cast<SuperMenuStyle*>(frame->view->menu(frame->file)->style()), nullptr);
    EXPECT_EQ(SuperMenuStyle::ownerDrawnId(frame->view->action(frame->about)), quint32(frame->about->id()));
    // The new entry was never registered, so it has no row and no drawn id, though its drop-down
    // has the style.
    EXPECT_EQ(SuperMenuStyle::ownerDrawnId(frame->view->action(added)), 0u);
    EXPECT_EQ(service().rowCount(), 7);
}

TEST_F(MenuRegistration, ACascadeIsDrawnAndItsOwnDropDownToo)
{
    rt::MenuItem* more = frame->file->append(QStringLiteral("m_more"), QStringLiteral("更多"));
    rt::MenuItem* inner = more->append(QStringLiteral("m_inner"), QStringLiteral("内层"));
    rt::testing::processEvents();
    QCoreApplication::processEvents();
    // The frame's own service registered before these two entries existed. A new one walks the
    // menu as it is now, and with an empty table the ids need no substitutes.
    nvo_supermenu_class service;
    service.of_registerwindow(frame);
    const int cascade = service.of_find_bymenuid(QStringLiteral("m_more"));
    const int entry = service.of_find_bymenuid(QStringLiteral("m_inner"));
    ASSERT_GT(cascade, 0);
    ASSERT_EQ(entry, cascade + 1);   // depth first
    EXPECT_TRUE(service.row(cascade).ownerdrawn);
    EXPECT_TRUE(service.row(entry).ownerdrawn);
    EXPECT_EQ(SuperMenuStyle::ownerDrawnId(frame->view->action(inner)), quint32(inner->id()));
    QMenu* innerMenu = frame->view->menu(more);
    ASSERT_NE(innerMenu, nullptr);
    EXPECT_NE(dynamic_cast<SuperMenuStyle*>(innerMenu->style()), nullptr);
    // Grabbing paints the drop-down, which runs the drawing of the cascade entry.
    EXPECT_FALSE(frame->view->menu(frame->file)->grab().isNull());
}

TEST(MenuService, AWindowWithoutAMenuRegistersNothing)
{
    rt::testing::UiTestScope ui;
    class w_bare : public rt::FrameWindow {};
    rt::windowClasses().add<w_bare>(QStringLiteral("w_bare"));
    rt::open(QStringLiteral("w_bare"));
    rt::testing::processEvents();
    nvo_supermenu_class service;
    service.of_registerwindow(rt::findWindow(QStringLiteral("w_bare")));
    service.of_registerwindow(nullptr);
    EXPECT_EQ(service.rowCount(), 0);
    // With no rows nothing can be measured, so the width of 40 and the height of 17 must come back
    // unchanged.
    chrome::MeasureItemStruct measured{1, 40, 17};
    service.of_measureitem(measured);
    EXPECT_EQ(measured.itemwidth, 40);
    EXPECT_EQ(measured.itemheight, 17);
}

TEST(MenuService, DropDownsOutlivingTheServiceGetTheirStyleBack)
{
    rt::testing::UiTestScope ui;
    w_menuframe* frame = openMenuFrame();
    ASSERT_NE(frame, nullptr);
    QMenu* file = frame->view->menu(frame->file);
    {
        // The end of this block destroys the second service. The drop-down then has no
        // SuperMenuStyle at all, although the frame's own service is still alive.
        nvo_supermenu_class second;
        second.of_registerwindow(frame);
        ASSERT_NE(dynamic_cast<SuperMenuStyle*>(file->style()), nullptr);
    }
    EXPECT_EQ(dynamic_cast<SuperMenuStyle*>(file->style()), nullptr);
    file->grab();   // painting after the service has gone
}

} // namespace
} // namespace chrome_test
