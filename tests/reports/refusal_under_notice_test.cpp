// The statement, delivery and price windows pressed with nothing chosen: the searching notice
// stands while the refusal is told, and closes after it.
#include "balance_windows_fixture.h"

#include "ui/dialog_request.h"
#include "ui/open_windows.h"
#include "ui/window.h"

#include <QTest>

namespace {

class RefusalUnderTheNotice : public test::BalanceWindowsFixture {};

TEST_F(RefusalUnderTheNotice, TheRefusalIsToldWhileTheNoticeStandsAndTheNoticeThenCloses)
{
    const struct Case {
        const char* window;
        const char* told;
    } cases[] = {
        {"w_cgfk", "请选择单位"},
        {"w_xssk", "请选择单位"},
        {"w_xhqd", "请选择单位"},
        {"w_xjxt", "请选择需要询价的商品代码"},
        {"w_xjxt_jh", "请选择需要询价的商品代码"},
    };
    // Each window is opened, pressed and closed within its own pass, so no notice or window
    // carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        rt::Window& w = open(QString::fromLatin1(c.window));
        w.widget()->window()->show();
        QStringList told;
        // Runs while the refusal is up, which is the moment to look for the notice; the reply 1
        // then lets the press go on. It is set anew in each pass because it writes into that
        // pass's `told`.
        ui.dialogs.answerWith([&told](const rt::DialogRequest& request) {
            told << request.text
                        + (rt::openWindows().find(QStringLiteral("w_message")) ? QStringLiteral(" (notice)") : QString());
            return rt::DialogReply{1, {}};
        });
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        // The joined text also proves that the refusal came once: a second one would follow after
        // a "|".
        EXPECT_EQ(told.join(u'|').toStdString(), (QString::fromUtf8(c.told) + QStringLiteral(" (notice)")).toStdString());
        // The click returns only after the refusal is answered, so the notice must be gone by now.
        EXPECT_EQ(rt::openWindows().find(QStringLiteral("w_message")), nullptr);
        EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示:"));
        rt::close(&w);
    }
}

} // namespace
