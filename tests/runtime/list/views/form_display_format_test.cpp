// A form's fields show their values through their display formats; the field being edited
// shows the text the edit starts from, and shows its format again once left.
#include "typing.h"
#include "views_database.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace rt::list::test {
namespace {

class FormDisplayFormat : public ::testing::Test {
protected:
    FormDisplayFormat()
    {
        list = std::make_unique<ListControl>(QStringLiteral("dw_formatted"), UnitRect{0, 0, 2000, 1000});
        EXPECT_EQ(list->setDataObject(db.library(), QStringLiteral("d_views_formatted_form")), 1);
        list->resize(700, 400);
        list->show();
        list->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list.get()));
    }
    QLineEdit* field(const char* name) const
    {
        return list->presenterWidget()->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void focusField(const char* column)
    {
        list->setFocus();
        ASSERT_EQ(list->setColumn(QString::fromLatin1(column)), 1);
        ASSERT_EQ(QApplication::focusWidget(), field(column));
    }
    // The amount the store holds, by value (the column keeps two places).
    std::string stored() const
    {
        const rt::Value value = list->store()->item(1, QStringLiteral("je"));
        return value.isNull() ? "NULL" : value.toDecimal().toString(2);
    }

    ViewsDatabase db;
    rt::testing::UiTestScope ui;
    std::unique_ptr<ListControl> list;
};

TEST_F(FormDisplayFormat, TheAmountShowsItsFormatUnlessItIsBeingEdited)
{
    focusField("mc");
    QLineEdit* je = field("je");
    ASSERT_NE(je, nullptr);
    EXPECT_EQ(je->text(), QStringLiteral("1200.50"));

    QTest::keyClick(field("mc"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), je);
    EXPECT_EQ(je->text(), QStringLiteral("1200.5"));
    EXPECT_FALSE(list->hasPendingEdit());

    je->selectAll();
    QTest::keyClicks(je, QStringLiteral("1234.5"));
    QTest::keyClick(je, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field("bz"));
    EXPECT_EQ(stored(), "1234.50");
    EXPECT_EQ(je->text(), QStringLiteral("1234.50"));

    // Back again, the edit starts from the stored value; leaving it unchanged changes nothing.
    QTest::keyClick(field("bz"), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), je);
    EXPECT_EQ(je->text(), QStringLiteral("1234.5"));
    QTest::keyClick(je, Qt::Key_Tab);
    EXPECT_EQ(je->text(), QStringLiteral("1234.50"));
    EXPECT_EQ(stored(), "1234.50");
}

TEST_F(FormDisplayFormat, AClickOnTheFieldEditsItsValue)
{
    focusField("bz");
    QLineEdit* je = field("je");
    QTest::mouseClick(je, Qt::LeftButton, {}, je->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), je);
    EXPECT_EQ(je->text(), QStringLiteral("1200.5"));
    je->selectAll();
    QTest::keyClicks(je, QStringLiteral("7"));
    QTest::mouseClick(field("mc"), Qt::LeftButton, {}, field("mc")->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), field("mc"));
    EXPECT_EQ(stored(), "7.00");
    EXPECT_EQ(je->text(), QStringLiteral("7.00"));
}

// A cell made current while the focus is elsewhere is not yet edited: it shows its format
// until the focus comes to it.
TEST_F(FormDisplayFormat, TheCurrentFieldWaitsForTheFocusBeforeShowingItsEditText)
{
    // The focus in a field beside the list, in the same window.
    auto* outside = new QLineEdit(list.get());
    outside->setGeometry(0, 360, 100, 30);
    outside->show();
    outside->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), outside);
    ASSERT_EQ(list->setColumn(QStringLiteral("je")), 1);
    EXPECT_EQ(field("je")->text(), QStringLiteral("1200.50"));
    list->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), field("je"));
    EXPECT_EQ(field("je")->text(), QStringLiteral("1200.5"));
    EXPECT_FALSE(list->hasPendingEdit());
}

} // namespace
} // namespace rt::list::test
