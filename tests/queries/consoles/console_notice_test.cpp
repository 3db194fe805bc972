// The notice a console's search shows and closes leaves the console as it stood: still the
// active window, its focus where the operator left it, its grid unpainted when the rows found
// are the rows it shows.
#include "console_fixture.h"
#include "operator_input.h"

#include "list/instance/list_instance.h"
#include "list/views/list_control.h"

#include "ui/open_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace queries::test {
namespace {

// What the widgets of a window and the window itself are told: focus changes, activation
// changes, and the paints of one widget.
class WindowEvents : public QObject {
public:
    WindowEvents(QWidget& window, const QWidget& painted) : m_painted(&painted)
    {
        window.installEventFilter(this);
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    int focusChanges = 0;
    int activationChanges = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: ++focusChanges; break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate: ++activationChanges; break;
        case QEvent::Paint:
            if (watched == m_painted)
                ++paints;
            break;
        default: break;
        }
        return false;
    }

private:
    const QWidget* m_painted;
};

class ConsoleNotice : public ConsoleFixture {};

// The operator clicks the first row of the cash journal and searches again by its key (检索(&F)),
// which leaves the focus in the grid.
TEST_F(ConsoleNotice, ASearchAgainLeavesTheConsoleActiveItsFocusAndItsGridAsTheyStood)
{
    rt::Window& w = open(QStringLiteral("w_cx_xjwl"));
    QWidget& window = *w.widget()->window();
    window.show();
    QApplication::setActiveWindow(&window);
    fill(w, {{"em_1", "2024-02-01"}});
    click(w, "cb_1");
    auto* grid = list(w, "dw_cx_qd").findChild<QAbstractItemView*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->model()->rowCount(), 2);
    // The first row, which a search makes current again: nothing of the grid changes.
    const QModelIndex first = grid->model()->index(0, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(list(w, "dw_cx_qd").isAncestorOf(focused));
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();

    int noticesClosed = 0;
    QObject::connect(&rt::openWindows(), &rt::OpenWindows::closed, &window, [&](const QString& className) {
        if (className == u"w_message")
            ++noticesClosed;
    });
    WindowEvents events(window, *grid->viewport());
    QTest::keyClick(focused, Qt::Key_F, Qt::AltModifier);
    // The shortcut presses the button visibly first: the search runs a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return noticesClosed == 1; }));
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();

    EXPECT_EQ(events.activationChanges, 0);
    EXPECT_EQ(events.focusChanges, 0);
    EXPECT_EQ(events.paints, 0);
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    rt::close(&w);
}

// 检索 pressed when the database refuses the reading: the list's database-error box comes while
// the notice is up, then the notice closes; the list is empty and its statement is the
// definition's again, ready for the next search.
TEST_F(ConsoleNotice, ARefusedReadingIsToldWhileTheNoticeShowsThenTheNoticeCloses)
{
    const std::pair<const char*, const char*> consoles[] = {
        {"w_cx_ckdb", "v_cx_ywdj"}, {"w_cx_xs", "v_cx_ywdj"}, {"w_cx_sk", "v_xjdj"}, {"w_cx_fk_qtfy", "v_xjdj"}};
    for (const auto& [console, view] : consoles) {
        rt::Window& w = open(QString::fromLatin1(console));
        rt::list::ListControl& found = list(w, "dw_cx_qd");
        const QString statement = found.instance()->sqlSelect();
        const QString definition =
            text(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(QString::fromLatin1(view)));
        exec(QStringLiteral("DROP VIEW %1").arg(QString::fromLatin1(view)));
        QStringList said;
        ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
            said << asked.title + (rt::findWindow(QStringLiteral("w_message")) ? QStringLiteral("|notice") : QString());
            return rt::DialogReply{1, {}};
        });
        ::test::pressButton(w.control(QStringLiteral("cb_1")));
        EXPECT_EQ(said, QStringList{QStringLiteral("数据库错误|notice")}) << console;
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr) << console;
        EXPECT_EQ(found.store()->rowCount(), 0) << console;
        EXPECT_EQ(found.instance()->sqlSelect(), statement) << console;
        exec(definition);
        rt::close(&w);
    }
}

} // namespace
} // namespace queries::test
