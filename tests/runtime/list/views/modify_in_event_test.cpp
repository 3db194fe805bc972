// A Modify of the layout from a handler of the list's own events (the rule of a condition grid
// that switches its value cells as the cursor comes into a row): the click that raised the event
// is still on its way to the field it fell on.
#include "views_database.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

struct ModifyCase {
    const char* event;          // whose handler changes the layout
    int row;                    // the click's row and field
    const char* field;
    const char* typedFirst;     // typed into row 1's mc before the click, for itemchanged
};

class ModifyInAnEvent : public ::testing::TestWithParam<ModifyCase> {
protected:
    ViewsDatabase db;
    rt::testing::UiTestScope ui;
};

// The layout changes once the click is done: the field the click fell on has the cursor, and
// the keys typed next go into it.
TEST_P(ModifyInAnEvent, TheClickedFieldTakesTheKeysInTheNewLayout)
{
    const ModifyCase& c = GetParam();
    ListControl list(QStringLiteral("dw_1"), {0, 0, 1000, 400});
    ASSERT_EQ(list.setDataObject(db.library(), QStringLiteral("d_views_two_records")), 1) << list.lastError().toStdString();
    int changes = 0;
    list.on(QString::fromLatin1(c.event), [&]() -> long {
        ++changes;
        list.instance()->modify(QStringLiteral("mc.background.color='%1'").arg(changes % 2 ? 12632256 : 16777215));
        return 0;
    });
    list.show();
    QApplication::setActiveWindow(&list);
    ASSERT_EQ(list.setColumn(u"mc"), 1);
    list.setFocus();
    QApplication::processEvents();
    if (c.typedFirst) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typedFirst));
    }
    changes = 0;

    const QRect cell = list.objectRect(c.row, QString::fromLatin1(c.field));
    ASSERT_FALSE(cell.isEmpty());
    QPointer<QWidget> field = list.childAt(cell.center());
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->mapFrom(&list, cell.center()));
    QApplication::processEvents();
    EXPECT_GE(changes, 1);
    EXPECT_EQ(list.getRow(), c.row);
    EXPECT_EQ(list.getColumnName(), QString::fromLatin1(c.field));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(list.isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QStringLiteral("Z9"));
    EXPECT_EQ(list.acceptText(), 1);
    EXPECT_EQ(list.store()->item(c.row, QString::fromLatin1(c.field)).toString(), QStringLiteral("Z9"));
}

INSTANTIATE_TEST_SUITE_P(Events, ModifyInAnEvent,
                         ::testing::Values(ModifyCase{"rowfocuschanged", 2, "mc", nullptr},
                                           ModifyCase{"clicked", 2, "dm", nullptr},
                                           ModifyCase{"itemchanged", 2, "mc", "X"}),
                         [](const ::testing::TestParamInfo<ModifyCase>& info) {
                             return std::string(info.param.event);
                         });

} // namespace
} // namespace rt::list::test
