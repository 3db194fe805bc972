/*
 * Drives radio buttons and check boxes through clicks and arrow keys and reads back their state
 * and signals. One fixture lays out a window whose buttons are all its direct children, so
 * grouping shows up through groupBox() and through which buttons lose their check. The tests click
 * first to set a known state, then attach signal spies, then act, so the counts leave out the
 * preparation. A separate check box test needs no window.
 */
#include "widgets/check_box.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rt::widgets::RadioButton;

// Two group boxes side by side, two radio buttons in each, one radio outside both.
class RadioGroupTest : public ::testing::Test {
protected:
    // Every control gets m_window as its parent, so a radio button can be told to belong to a box
    // by its place alone: rb_3 at (50, 100) lies within gb_1, which spans 0 to 1000 by 0 to 400,
    // while rb_5 at y 600 lies below both boxes.
    RadioGroupTest()
        : m_left(QStringLiteral("gb_1"), QStringLiteral("分组"), {0, 0, 1000, 400}, &m_window),
          m_right(QStringLiteral("gb_2"), QStringLiteral("计量"), {1100, 0, 1000, 400}, &m_window),
          m_byCustomer(QStringLiteral("rb_3"), QStringLiteral("按客户"), {50, 100, 400, 80}, &m_window),
          m_byProduct(QStringLiteral("rb_4"), QStringLiteral("按商品"), {50, 200, 400, 80}, &m_window),
          m_byAmount(QStringLiteral("rb_1"), QStringLiteral("按金额"), {1150, 100, 400, 80}, &m_window),
          m_byQuantity(QStringLiteral("rb_2"), QStringLiteral("按数量"), {1150, 200, 400, 80}, &m_window),
          m_outside(QStringLiteral("rb_5"), QStringLiteral("其它"), {50, 600, 400, 80}, &m_window)
    {
        m_window.show();
    }

    // Declared first so that it is destroyed last: the controls are members as well as its
    // children, and a QWidget deletes the children it still has.
    QWidget m_window;
    rt::widgets::GroupBox m_left;
    rt::widgets::GroupBox m_right;
    RadioButton m_byCustomer;
    RadioButton m_byProduct;
    RadioButton m_byAmount;
    RadioButton m_byQuantity;
    RadioButton m_outside;
};

TEST_F(RadioGroupTest, EachGroupBoxHoldsItsOwnGroup)
{
    EXPECT_EQ(m_byCustomer.groupBox(), &m_left);
    EXPECT_EQ(m_byQuantity.groupBox(), &m_right);
    EXPECT_EQ(m_outside.groupBox(), nullptr);
    EXPECT_FALSE(m_byCustomer.isChecked());   // no button preset

    // The click on m_byAmount falls between the two in the left box, so the last click must clear
    // m_byCustomer and leave m_byAmount alone.
    m_byCustomer.click();
    m_byAmount.click();
    m_byProduct.click();

    EXPECT_FALSE(m_byCustomer.isChecked());
    EXPECT_TRUE(m_byProduct.isChecked());
    EXPECT_TRUE(m_byAmount.isChecked());
    EXPECT_FALSE(m_byQuantity.isChecked());

    m_byProduct.click();   // clicking the checked button keeps it checked
    EXPECT_TRUE(m_byProduct.isChecked());
}

TEST_F(RadioGroupTest, NonAutomaticButtonOnlyReportsTheClick)
{
    // With automatic off, a click still emits clicked but checks nothing, so m_byAmount, checked
    // beforehand, has no reason to give way.
    m_byQuantity.setAutomatic(false);
    m_byAmount.click();
    QSignalSpy clicks(&m_byQuantity, &RadioButton::clicked);

    m_byQuantity.click();

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(m_byQuantity.isChecked());
    EXPECT_TRUE(m_byAmount.isChecked());
}

// The arrow keys go round the buttons of one group, clicking each as they reach it; a
// button alone in its group stays where it is, and a hidden one is passed over.
TEST_F(RadioGroupTest, ArrowKeysClickTheNextButtonOfTheGroup)
{
    m_byCustomer.click();
    QSignalSpy productClicks(&m_byProduct, &RadioButton::clicked);
    QSignalSpy customerClicks(&m_byCustomer, &RadioButton::clicked);
    // Each step starts from the button the step before left checked, so the order of the rows
    // matters.
    const struct {
        RadioButton* from;
        Qt::Key key;
        RadioButton* checked;
    } steps[] = {
        {&m_byCustomer, Qt::Key_Right, &m_byProduct},
        {&m_byProduct, Qt::Key_Down, &m_byCustomer},   // round from the last to the first
        {&m_byCustomer, Qt::Key_Up, &m_byProduct},     // and from the first to the last
        {&m_byProduct, Qt::Key_Left, &m_byCustomer},
    };
    for (const auto& step : steps) {
        QTest::keyClick(step.from, step.key);
        EXPECT_TRUE(step.checked->isChecked()) << step.checked->text().toStdString();
        EXPECT_FALSE((step.checked == &m_byProduct ? m_byCustomer : m_byProduct).isChecked());
    }
    // Four steps land twice on each button; the click that set up the test came before the spies
    // and is not counted.
    EXPECT_EQ(productClicks.count(), 2);
    EXPECT_EQ(customerClicks.count(), 2);
    EXPECT_TRUE(m_byAmount.isChecked() == false && m_byQuantity.isChecked() == false);   // the other group untouched

    QSignalSpy outsideClicks(&m_outside, &RadioButton::clicked);
    QTest::keyClick(&m_outside, Qt::Key_Down);
    EXPECT_EQ(outsideClicks.count(), 0);

    // Hiding m_byQuantity leaves m_byAmount as the one visible button of its group, so Right has
    // nowhere to go.
    m_byQuantity.hide();
    m_byAmount.click();
    QTest::keyClick(&m_byAmount, Qt::Key_Right);
    EXPECT_TRUE(m_byAmount.isChecked());
    EXPECT_FALSE(m_byQuantity.isChecked());
}

TEST_F(RadioGroupTest, GroupBoxLiesBeneathAndLetsClicksThrough)
{
    // Made after the radio buttons and large enough to cover them, this box would lie on top by
    // Qt's usual stacking of siblings. It needs its own show() because the window is already
    // visible, and childAt() passes over hidden children.
    rt::widgets::GroupBox late(QStringLiteral("gb_9"), QString(), {0, 0, 2200, 800}, &m_window);
    late.show();
    const QPoint onButton = m_byCustomer.geometry().center();
    EXPECT_EQ(m_window.childAt(onButton), &m_byCustomer);
}

TEST(CheckBoxTest, NonAutomaticBoxKeepsItsStateOnClick)
{
    rt::widgets::CheckBox box(QStringLiteral("cbx_1"), QStringLiteral("横向"), {0, 0, 400, 80}, nullptr);
    box.click();
    EXPECT_TRUE(box.isChecked());

    // The first click left the box checked, so a second one that still toggled would show up as
    // unchecked.
    box.setAutomatic(false);
    QSignalSpy clicks(&box, &rt::widgets::CheckBox::clicked);
    box.click();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
