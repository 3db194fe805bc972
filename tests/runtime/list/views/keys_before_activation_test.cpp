// A key typed as soon as a window shows, before the window manager has made it active, reaches
// the list its window opens with the cursor in before the list has had the focus: its getfocus
// has not run yet. The focus arrives first, so that the key goes where the getfocus puts the
// cursor (the line an empty document's list adds on getting the focus), not to no field.
#include "sales_lists.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace rt::list::test {
namespace {

class KeysBeforeActivation : public SalesLists {};

TEST_F(KeysBeforeActivation, AKeyInAnEmptyListGoesIntoTheLineItsGetfocusAdds)
{
    // As a document's lines on getting the focus without a line: one added, the cursor in it.
    window->on(QStringLiteral("dw_2"), QStringLiteral("getfocus"), [this]() -> long {
        if (lines->store()->rowCount() == 0) {
            const int row = lines->store()->insertRow(0);
            (void)lines->scrollToRow(row);
            (void)lines->setColumn(u"spdm");
            lines->setFocus();
        }
        return 0;
    });
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("NONE")}), 0);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QWidget* shown = window->widget()->window();
    lines->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_NE(QApplication::activeWindow(), shown);

    QTest::keyClick(shown->windowHandle(), Qt::Key_7);
    QApplication::processEvents();

    ASSERT_EQ(lines->store()->rowCount(), 1);
    EXPECT_EQ(lines->getText(), QStringLiteral("7"));
}

} // namespace
} // namespace rt::list::test
