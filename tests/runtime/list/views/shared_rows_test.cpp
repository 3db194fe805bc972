// Two lists of one window sharing rows, the owner of the rows made first: when the window
// goes the owner goes first, and the other list is left without rows, telling no window of
// it (the window's own is half taken down, and its owner's knows no such control).
#include "sales_lists.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

DefinitionLibrary* g_library = nullptr;

// The lines of XS001 in dw_rows, shown again by the hidden dw_copy.
class w_views_shared : public rt::Window {
public:
    w_views_shared() : Window(rt::WindowKind::Popup)
    {
        setSize(2000, 1400);
        rt::ControlBuilder build(*this);
        dw_rows = build.add(new ListControl(QStringLiteral("dw_rows"), {0, 0, 2000, 700}), 10);
        dw_copy = build.add(new ListControl(QStringLiteral("dw_copy"), {0, 700, 2000, 700}), 20);
        dw_rows->setDataObject(*g_library, QStringLiteral("d_xsdmx"));
        dw_copy->setDataObject(*g_library, QStringLiteral("d_xsdmx"));
        dw_copy->setVisible(false);
    }

    ListControl* dw_rows;
    ListControl* dw_copy;
};

class SharedRows : public SalesLists {
protected:
    SharedRows()
    {
        g_library = &db.library();
        rt::windowClasses().add<w_views_shared>(QStringLiteral("w_views_shared"));
    }
    ~SharedRows() override { g_library = nullptr; }

    // Opened from a handler of the sales window, which thereby owns it.
    w_views_shared* openShared()
    {
        window->on(QStringLiteral("ue_share"), [] { return long(rt::open(QStringLiteral("w_views_shared"))); });
        window->triggerEvent(QStringLiteral("ue_share"));
        auto* shared = rt::findWindow<w_views_shared>(QStringLiteral("w_views_shared"));
        EXPECT_TRUE(shared);
        shared->dw_rows->setTransaction(&db.sqlca());
        EXPECT_EQ(shared->dw_rows->store()->shareData(*shared->dw_copy->store()), 1);
        EXPECT_EQ(shared->dw_rows->instance()->retrieve({rt::Value("XS001")}), 3);
        shared->dw_copy->store()->setRow(2);
        return shared;
    }
};

TEST_F(SharedRows, TheWindowGoesWithItsOwnerOfTheRowsFirst)
{
    QPointer<w_views_shared> shared = openShared();
    ASSERT_EQ(shared->dw_copy->store()->rowCount(), 3);
    rt::close(shared.data());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shared.isNull());
    EXPECT_EQ(lines->store()->rowCount(), 3);
}

// The owner going alone: the other list shows no rows, shares nothing and takes its own.
TEST_F(SharedRows, TheOwnerGoingLeavesTheOtherListEmptyAndOnItsOwn)
{
    w_views_shared* shared = openShared();
    int focusChanges = 0;
    shared->on(QStringLiteral("dw_copy"), QStringLiteral("rowfocuschanged"), [&focusChanges] {
        ++focusChanges;
        return 0L;
    });
    ListControl* owner = shared->dw_rows;
    ListStore& rows = *shared->dw_copy->store();
    delete owner;
    EXPECT_EQ(focusChanges, 0);
    EXPECT_FALSE(rows.isSharing());
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(rows.getRow(), 0);
    shared->dw_copy->setTransaction(&db.sqlca());
    EXPECT_EQ(shared->dw_copy->instance()->retrieve({rt::Value("XS001")}), 3);
    EXPECT_EQ(shared->dw_copy->store()->getRow(), 1);
}

} // namespace
} // namespace rt::list::test
