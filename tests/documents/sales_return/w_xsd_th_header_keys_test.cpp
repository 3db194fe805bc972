// The sales return's header walked by the keys: Tab and Enter take the fields in their entry
// order, from the number to the address.
#include "tests/documents/returns/return_fixture.h"

#include "list/views/list_control.h"

#include <QApplication>
#include <QTest>

namespace {

using test::ReturnFixture;

// The parameter is the key to press, so Tab and Enter must pass through the same stops.
class SalesReturnHeaderKeys : public ReturnFixture, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(SalesReturnHeaderKeys, WalkTheFieldsInTheirEntryOrder)
{
    auto& w = openSalesReturn();
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    // A press needs a focused widget, and there is one only while the window is active, so the
    // test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    w.dw_1->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(w.dw_1->setRow(1), 1);
    ASSERT_EQ(w.dw_1->setColumn(u"djhm"), 1);
    QStringList stops{w.dw_1->getColumnName()};
    // Eight presses after the start at djhm make the nine stops of the expected string.
    for (int pressed = 0; pressed < 8; ++pressed) {
        QTest::keyClick(QApplication::focusWidget(), GetParam());
        QWidget* focus = QApplication::focusWidget();
        // isAncestorOf is false for dw_1 itself, so the focus must sit in a widget inside it;
        // stopping here also keeps the next press off a null widget.
        ASSERT_TRUE(focus && w.dw_1->isAncestorOf(focus)) << "left the header after " << stops.join(u' ').toStdString();
        stops << w.dw_1->getColumnName();
    }
    EXPECT_EQ(stops.join(u' '), QStringLiteral("djhm orderno jsr bz rq ckdm wb1 wb2 wb3"));
}

INSTANTIATE_TEST_SUITE_P(Keys, SalesReturnHeaderKeys, ::testing::Values(Qt::Key_Tab, Qt::Key_Return),
                         [](const auto& info) { return info.param == Qt::Key_Tab ? std::string("Tab") : std::string("Enter"); });

} // namespace
