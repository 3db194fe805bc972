/*
 * Builds a small menu tree and checks it twice: first as bare rt::MenuItem objects, then through
 * an rt::MenuBarView that shows it on a real QMenuBar. Clicks on one entry add to a counter in the
 * shared fixture, so a test can tell an action that ran from one that was refused. Changes are
 * made on the items and read back from the QActions the view keeps for them.
 */
#include "ui/menu_bar_view.h"
#include "ui/menu_item.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// A bar of two drop-downs: 文件 (打开, a separator, 退出) and 帮助 (关于).
struct SmallMenu {
    rt::MenuItem bar{QStringLiteral("m_test")};
    // The members initialise in the order they are declared, so each parent must stand above the
    // items appended to it.
    rt::MenuItem* file = bar.append(QStringLiteral("文件"), QStringLiteral("文件[&F]"));
    rt::MenuItem* open = file->append(QStringLiteral("打开"), QStringLiteral("打开\tF2"));
    rt::MenuItem* line = file->append(QStringLiteral("m_-1"), QStringLiteral("-"));
    rt::MenuItem* quit = file->append(QStringLiteral("退出"), QStringLiteral("退出"));
    rt::MenuItem* help = bar.append(QStringLiteral("帮助"), QStringLiteral("帮助[&H] "));
    rt::MenuItem* about = help->append(QStringLiteral("关于"), QStringLiteral("关于"));
    int opened = 0;

    // The handler keeps this, so a SmallMenu has to stay where it was built and must not be
    // copied.
    SmallMenu() { open->onClicked([this] { ++opened; }); }
};

TEST(MenuItemTest, TreeOrderFindAndSeparators)
{
    SmallMenu m;
    ASSERT_EQ(m.bar.itemCount(), 2);
    EXPECT_EQ(m.bar.item(0), m.file);
    EXPECT_EQ(m.file->item(1), m.line);
    EXPECT_EQ(m.bar.item(2), nullptr);
    EXPECT_EQ(m.bar.find(QStringLiteral("关于")), m.about);
    // The lookup ignores case and also considers the item it starts from, so the bar finds itself.
    EXPECT_EQ(m.bar.find(QStringLiteral("M_TEST")), &m.bar);
    EXPECT_EQ(m.bar.find(QStringLiteral("无")), nullptr);
    EXPECT_TRUE(m.line->isSeparator());
    EXPECT_FALSE(m.open->isSeparator());
    EXPECT_NE(m.open->id(), m.quit->id());
    EXPECT_LT(m.open->id(), rt::MenuItem::kFirstForeignId);

    QStringList walked;
    // The walk goes depth first and in order: a drop-down comes before its entries, and the bar
    // itself is left out.
    m.bar.forEachDescendant([&](rt::MenuItem& item) { walked << item.name(); });
    EXPECT_EQ(walked.join(','), QStringLiteral("文件,打开,m_-1,退出,帮助,关于"));

    // Deleting an entry takes it out of its parent's list, so 3 entries become 2.
    delete m.quit;
    EXPECT_EQ(m.file->itemCount(), 2);
}

TEST(MenuItemTest, SelectNeedsTheItemAndEveryDropDownAboveItEnabled)
{
    SmallMenu m;
    EXPECT_TRUE(m.open->select());
    m.open->setEnabled(false);
    EXPECT_FALSE(m.open->select());
    m.open->setEnabled(true);
    m.file->setEnabled(false);
    EXPECT_FALSE(m.open->select());
    EXPECT_FALSE(m.quit->select()); // no action
    m.open->triggerClicked();       // scripts may trigger it regardless
    // One run from the first select() and one from triggerClicked(); the two refused selections on
    // open added nothing.
    EXPECT_EQ(m.opened, 2);
}

TEST(MenuItemTest, ShortcutCodes)
{
    EXPECT_EQ(rt::shortcutKeySequence(112), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(rt::shortcutKeySequence(114), QKeySequence(Qt::Key_F3));
    // 333 is 256 + 77, where 77 is the character code of M and 256 stands for Ctrl. Likewise 581
    // is 512 + 69, which is Alt with E.
    EXPECT_EQ(rt::shortcutKeySequence(333), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(rt::shortcutKeySequence(581), QKeySequence(Qt::ALT | Qt::Key_E));
    EXPECT_TRUE(rt::shortcutKeySequence(0).isEmpty());
    // A code with no key gives an empty sequence, just as 0 does.
    EXPECT_TRUE(rt::shortcutKeySequence(0x5B).isEmpty());
}

TEST(MenuBarViewTest, ShowsTheTreeAndFollowsChanges)
{
    SmallMenu m;
    QMainWindow window;
    rt::MenuBarView view(&m.bar, window.menuBar());

    const QList<QAction*> titles = window.menuBar()->actions();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[1]->text(), QStringLiteral("帮助[&H] ")); // trailing blank kept
    QMenu* file = view.menu(m.file);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    EXPECT_EQ(file->actions()[0]->objectName(), QStringLiteral("打开"));

    m.file->setEnabled(false);
    EXPECT_FALSE(titles[0]->isEnabled());
    m.open->setText(QStringLiteral("打开文件"));
    EXPECT_EQ(view.action(m.open)->text(), QStringLiteral("打开文件"));
    m.open->setShortcut(113);
    EXPECT_EQ(view.action(m.open)->shortcut(), QKeySequence(Qt::Key_F2));

    // The action of an entry under a disabled drop-down does not run.
    view.action(m.open)->trigger();
    // Triggering goes through the same check as select(), so the drop-down's state counts although
    // the entry itself is enabled.
    EXPECT_EQ(m.opened, 0);
    m.file->setEnabled(true);
    view.action(m.open)->trigger();
    EXPECT_EQ(m.opened, 1);

    m.help->append(QStringLiteral("网站"), QStringLiteral("网站"));
    // The new entry is looked for after the event loop has run, unlike the text and shortcut
    // changes above, which are read at once. The menu is asked for again instead of being kept in
    // a pointer from before the change.
    QCoreApplication::processEvents();
    ASSERT_NE(view.menu(m.help), nullptr);
    EXPECT_EQ(view.menu(m.help)->actions().size(), 2);
}

} // namespace
