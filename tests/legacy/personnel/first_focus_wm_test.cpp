// 人事信息录入 opens with the cursor in the record's list, in add mode and in modify mode, once the
// window manager has shown it: the keys typed first go to the record, not to a button.
#include "two_personnel_records.h"

#include "window_manager_input.h"

#include "common/records/st_appstyle.h"
#include "legacy/personnel/w_rsgl_lr.h"

#include "list/views/list_control.h"
#include "ui/window_functions.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QTest>

#include <any>

namespace {

// The tests type real keys into a record window that the window manager has made active.
// openRecordWindow registers its callback before it opens the window, because the test's work has
// to run while the window stands. The callback waits for activation, runs the work and then clicks
// cb_tc to leave. The add test then reads the database for the saved name, while the modify test
// looks only at the focus and the name shown.
class PersonnelFirstFocus : public TwoPersonnelRecords {
protected:
    void openRecordWindow(short lx, const std::function<void(legacy::w_rsgl_lr&)>& work)
    {
        ui.modal.whenOpened(QStringLiteral("w_rsgl_lr"), [&](rt::Window& shown) {
            auto& w = dynamic_cast<legacy::w_rsgl_lr&>(shown);
            // Without an active window QApplication::focusWidget() is null, so neither test could
            // judge the focus. A failed ASSERT here returns from the callback alone.
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()->window(), 5000));
            test::settle();
            work(w);
            click(w, "cb_tc");
            test::settle();
        });
        st_appstyle request;
        request.lx = lx;
        request.id = 2;
        rt::openWithParm(QStringLiteral("w_rsgl_lr"), std::any(request));
    }
};

TEST_F(PersonnelFirstFocus, AddModeTakesTheTypedNameIntoTheNewRecord)
{
    test::MessagesClosedByEnter messages;
    openRecordWindow(1, [&](legacy::w_rsgl_lr& w) {
        const QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && w.lists[0]->isAncestorOf(focused)) << test::describeWidget(focused).toStdString();
        // No field is focused or clicked first, so the text arrives only if opening placed the
        // cursor there.
        EXPECT_TRUE(test::typeIntoFocus(QStringLiteral("Zhao")));
        test::pressKey(Qt::Key_S, Qt::AltModifier);
        test::settle();
        EXPECT_EQ(messages.said(), QStringLiteral("存盘成功!"));
    });
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx WHERE xm = 'Zhao'")), QStringLiteral("1"));
}

TEST_F(PersonnelFirstFocus, ModifyModeStandsInTheListOnTheRequestedRecord)
{
    openRecordWindow(2, [&](legacy::w_rsgl_lr& w) {
        const QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && w.lists[0]->isAncestorOf(focused)) << test::describeWidget(focused).toStdString();
        EXPECT_EQ(w.st_xm->text(), QStringLiteral("B乙"));
    });
}

} // namespace
