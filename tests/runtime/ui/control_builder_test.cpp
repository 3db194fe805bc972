/*
 * Checks what a control gets from being added through a builder: parent, name, pixel geometry,
 * stacking and its place in the tab chain. Most tests read these from one sample form, whose
 * constructor adds its controls out of tab order on purpose. The tie cases build a bare window
 * each and walk its focus chain, and the last test hands over a control that was named and placed
 * beforehand.
 */
#include "ui/control_builder.h"
#include "ui/tab_stops.h"
#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "ui/window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

namespace {

class w_form : public rt::Window {
public:
    w_form()
        : Window(rt::WindowKind::Popup)
    {
        rt::ControlBuilder build(*this);
        // Added first, because later siblings are stacked above earlier ones; added last, the box
        // would cover the buttons. It is given no tab number.
        gb_1 = build.add("gb_1", {41, 152, 3991, 884}, new QGroupBox(QStringLiteral("销售单信息:")));
        // Added before the two buttons numbered 130, so a chain in the order of adding would fail
        // the test.
        cb_3 = build.add("cb_3", {759, 36, 329, 92}, new QPushButton(QStringLiteral("保存[&S]")), 210);
        cb_1 = build.add("cb_1", {91, 36, 329, 92}, new QPushButton(QStringLiteral("增加[&N]")), 130);
        cb_2 = build.add("cb_2", {425, 36, 329, 92}, new QPushButton(QStringLiteral("删除[&D]")), 130);
        sle_1 = build.add("sle_1", {91, 240, 600, 80}, new QLineEdit, 0);
    }
    // Borrowed pointers: the widgets are owned through their Qt parent and are valid no longer
    // than the form.
    QGroupBox* gb_1;
    QPushButton* cb_1;
    QPushButton* cb_2;
    QPushButton* cb_3;
    QLineEdit* sle_1;
};

TEST(ControlBuilder, PlacesControlsAtTheirLayoutUnitsUnderTheirNames)
{
    w_form form;

    EXPECT_EQ(form.cb_3->parentWidget(), form.clientArea());
    EXPECT_EQ(form.cb_3->objectName(), QStringLiteral("cb_3"));
    EXPECT_EQ(form.control<QPushButton>(QStringLiteral("cb_3")), form.cb_3);
    EXPECT_EQ(form.cb_3->geometry(), QRect(rt::units::xToPixels(759), rt::units::yToPixels(36),
                                           rt::units::xToPixels(329), rt::units::yToPixels(92)));
    EXPECT_EQ(form.gb_1->geometry(), rt::toPixels({41, 152, 3991, 884}));
}

TEST(ControlBuilder, StacksInTheOrderAddedSoAGroupBoxLiesBeneath)
{
    w_form form;
    // Qt keeps child widgets in stacking order with the topmost last, so the smaller index lies
    // beneath.
    const QObjectList children = form.clientArea()->children();
    EXPECT_LT(children.indexOf(form.gb_1), children.indexOf(form.cb_3));
}

TEST(ControlBuilder, ChainsTabStopsByNumberAndTakesZeroOutOfTheChain)
{
    w_form form;

    EXPECT_EQ(form.cb_1->nextInFocusChain(), form.cb_2); // a tie in reading order
    EXPECT_EQ(form.cb_2->nextInFocusChain(), form.cb_3);
    // Tab number 0 takes away the Tab key's focus, but a click still reaches the field.
    EXPECT_FALSE(form.sle_1->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(form.sle_1->focusPolicy() & Qt::ClickFocus);
}

// Controls of one tab number follow each other in reading order, whatever order they are added
// in: row by row from the top, left to right within a row; a control whose top lies above the
// middle of the row's highest control stands in that row.
TEST(ControlBuilder, TiesFollowTheReadingOrder)
{
    struct Placed {
        const char* name;
        rt::UnitRect rect;
    };
    // In the dates' row the highest controls start at 132 and are 88 high, so their middle is 176
    // and the button at 164 still belongs to them. In the staggered columns sle_4 has its middle
    // at 146, so sle_5 at 200 opens a new row with its middle at 242; sle_3 at 276 falls below
    // that too and comes last, though it is leftmost.
    const struct {
        const char* what;
        std::vector<Placed> added;
        const char* chain;
    } cases[] = {
        {"a row added right to left", {{"cb_b", {500, 36, 329, 92}}, {"cb_a", {91, 36, 329, 92}}}, "cb_a cb_b"},
        {"a lower row added first", {{"sle_1", {91, 240, 600, 80}}, {"cb_1", {2000, 36, 329, 92}}}, "cb_1 sle_1"},
        {"a button a little lower in the dates' row",
         {{"cb_1", {2144, 164, 352, 96}}, {"em_2", {1042, 132, 503, 88}}, {"em_1", {379, 132, 503, 88}}},
         "em_1 em_2 cb_1"},
        {"boxes with their pickers over a list",
         {{"cb_5", {864, 252, 105, 88}}, {"cb_4", {1874, 244, 105, 88}}, {"sle_1", {1371, 248, 498, 84}},
          {"ddlb_1", {379, 248, 480, 88}}, {"dw_1", {50, 416, 3387, 968}}},
         "ddlb_1 cb_5 sle_1 cb_4 dw_1"},
        {"two columns of boxes a little staggered",
         {{"sle_3", {471, 276, 745, 84}}, {"sle_4", {1714, 104, 745, 84}}, {"sle_5", {1714, 200, 745, 84}}},
         "sle_4 sle_5 sle_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Window window(rt::WindowKind::Popup);
        {
            // The inner block ends the builder's life before the chain is read, just as the end of
            // the constructor does in w_form.
            rt::ControlBuilder build(window);
            for (const Placed& placed : c.added)
                build.add(QString::fromLatin1(placed.name), placed.rect, new QPushButton, 40);
        }
        // From the window's first tab stop, once round the chain.
        QStringList chain;
        // The focus chain is a ring without an end, so the walk stops once it has as many names as
        // controls were added. Widgets with another parent are passed over.
        for (QWidget* at = rt::firstTabStop(window.clientArea()); at && chain.size() < int(c.added.size());
             at = at->nextInFocusChain())
            if (at->parentWidget() == window.clientArea())
                chain << at->objectName();
        EXPECT_EQ(chain.join(u' '), QString::fromLatin1(c.chain));
    }
}

TEST(ControlBuilder, AdoptsAControlThatIsNamedAndPlacedAlready)
{
    rt::Window window(rt::WindowKind::Popup);
    auto* placed = new QLineEdit;
    placed->setObjectName(QStringLiteral("sle_2"));
    rt::layout::setGeometry(placed, {100, 37, 330, 93});

    // This overload takes no name or rectangle and keeps those the control already has; the 0 is
    // its tab number.
    EXPECT_EQ(rt::ControlBuilder(window).add(placed, 0), placed);

    EXPECT_EQ(window.control<QLineEdit>(QStringLiteral("sle_2")), placed);
    EXPECT_EQ(placed->parentWidget(), window.clientArea());
    EXPECT_EQ(rt::layout::geometry(placed), (rt::UnitRect{100, 37, 330, 93}));
    EXPECT_FALSE(placed->focusPolicy() & Qt::TabFocus);
}

} // namespace
