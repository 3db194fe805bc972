// Menu rights: every item at every level is enabled by a rights row naming it, and by
// nothing else.
#include "schema_database.h"

#include "common/globals/app_globals.h"
#include "common/rights/gf_menu_rights.h"
#include "common/rights/menu_tree_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A menu node held in memory. It owns its children, so the whole tree lives and dies with the
// root.
class FakeItem : public common::MenuTreeItem {
public:
    explicit FakeItem(QString name) : m_name(std::move(name)) {}

    // Returns the new child, not this item, so a further add on the result goes one level deeper.
    // The reference stays good while more items are added: growing the vector moves the pointers,
    // not the items.
    FakeItem& add(const QString& name)
    {
        m_items.push_back(std::make_unique<FakeItem>(name));
        return *m_items.back();
    }
    bool enabled() const { return m_enabled; }
    bool visible() const { return m_visible; }

    QString name() const override { return m_name; }
    int itemCount() const override { return int(m_items.size()); }
    // An index out of range throws from at(); a negative one turns into a huge unsigned value and
    // throws too.
    MenuTreeItem& item(int index) override { return *m_items.at(std::size_t(index)); }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    void setVisible(bool visible) override { m_visible = visible; }

private:
    QString m_name;
    // Both flags start true, so a false seen later was set by the call under test.
    bool m_enabled = true;
    bool m_visible = true;
    std::vector<std::unique_ptr<FakeItem>> m_items;
};

class MenuRights : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive a single test, so they are emptied before the name is set and again
        // in TearDown.
        common::globals() = {};
        common::globals().uname = QStringLiteral("李四");
        basics = &menu.add(QStringLiteral("基础信息"));
        staff = &basics->add(QStringLiteral("员工信息"));
        separator = &basics->add(QStringLiteral("m_-1"));
        system = &menu.add(QStringLiteral("系统设置"));
        rights = &system->add(QStringLiteral("权限设置"));
    }
    void TearDown() override { common::globals() = {}; }

    void grant(const QString& dm, const QString& cdqx)
    {
        // A failed ASSERT here leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(db->execute(u"INSERT INTO qxb (dm, cdqx) VALUES (:dm, :cdqx)",
                                {{QStringLiteral("dm"), dm}, {QStringLiteral("cdqx"), cdqx}})
                        .ok());
    }

    SchemaDatabase db;
    FakeItem menu{QStringLiteral("m_main")};
    // These point into the tree owned by menu and are valid as long as the fixture.
    FakeItem* basics = nullptr;
    FakeItem* staff = nullptr;
    FakeItem* separator = nullptr;
    FakeItem* system = nullptr;
    FakeItem* rights = nullptr;
};

TEST_F(MenuRights, EachItemIsDecidedByItsOwnRow)
{
    grant(QStringLiteral("李四"), QStringLiteral("员工信息"));
    grant(QStringLiteral("李四"), QStringLiteral("系统设置"));
    // This row names no item in the tree and must not disturb the others.
    grant(QStringLiteral("李四"), QStringLiteral("没有的菜单"));
    common::gf_menu_rights(*db, menu);
    // A granted child does not enable its parent, and further down a granted parent does not
    // enable its child.
    EXPECT_FALSE(basics->enabled());
    EXPECT_TRUE(staff->enabled());
    EXPECT_FALSE(separator->enabled());
    EXPECT_TRUE(system->enabled());
    EXPECT_FALSE(rights->enabled());
    EXPECT_TRUE(menu.enabled()) << "the menu itself is not an item";
    EXPECT_TRUE(staff->visible() && basics->visible() && separator->visible());
}

TEST_F(MenuRights, RowsOfAnotherSpellingOfTheNameDoNotCount)
{
    grant(QStringLiteral(" 李四"), QStringLiteral("员工信息"));
    grant(QStringLiteral("张三"), QStringLiteral("权限设置"));
    common::gf_menu_rights(*db, menu);
    EXPECT_FALSE(staff->enabled());
    EXPECT_FALSE(rights->enabled());
}

TEST_F(MenuRights, RightsThatCannotBeReadDisableEverything)
{
    grant(QStringLiteral("李四"), QStringLiteral("员工信息"));
    // The grant above would enable one item, so dropping the table shows that a failed read counts
    // as no rights.
    ASSERT_TRUE(db->execute(u"DROP TABLE qxb").ok());
    common::gf_menu_rights(*db, menu);
    for (const FakeItem* item : {basics, staff, separator, system, rights})
        EXPECT_FALSE(item->enabled()) << item->name().toStdString();
}

} // namespace
