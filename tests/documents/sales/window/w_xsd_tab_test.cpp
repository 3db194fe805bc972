// Tab between the sale window's controls, typed as the operator types it.
#include "sales_window_fixture.h"

#include "list/views/list_control.h"

#include <QApplication>
#include <QTest>

namespace {

using test::SalesWindowFixture;

class SalesTab : public SalesWindowFixture {
protected:
    documents::sales::w_xsd& shownSale()
    {
        auto& w = openSale();
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        return w;
    }

    static QWidget* tabFrom(QWidget* control)
    {
        control->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    }
};

// From the save button, last in the order, Tab comes round to the header form, whose current
// field takes the keys; the lists' own scroll areas and cell editors are no stops of their own.
TEST_F(SalesTab, FromTheLastButtonTabComesToTheHeadersCurrentField)
{
    auto& w = shownSale();
    QWidget* focus = tabFrom(w.control(QStringLiteral("cb_3")));
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(w.dw_1->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_EQ(focus->objectName(), w.dw_1->getColumnName());
}

TEST_F(SalesTab, TabGoesFromButtonToButtonByTheirNumbers)
{
    auto& w = shownSale();
    EXPECT_EQ(tabFrom(w.control(QStringLiteral("cb_6")))->objectName(), QStringLiteral("cb_14"));
    EXPECT_EQ(tabFrom(w.control(QStringLiteral("cb_14")))->objectName(), QStringLiteral("cb_4"));
    EXPECT_EQ(tabFrom(w.control(QStringLiteral("cb_2")))->objectName(), QStringLiteral("cb_7"));
}

} // namespace
