// The quick-copy dialog: the line it names, the count it hands back, and the range it spins in.
#include "pickers/quick_copy/register_quick_copy.h"

#include "picture_checks.h"

#include "ui/message.h"
#include "ui/screen.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/edit_mask.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the quick-copy dialog through the window registry the way a caller would: open it with a
// line number as text, act in it, and read the text it leaves in the global message. The tests
// share one helper that queues the action, opens the dialog and returns that text, so an action
// has to end by closing the dialog. The checks inside an action see the live window; those after
// the helper see the handed-back count.
class QuickCopy : public ::testing::Test {
protected:
    void SetUp() override { pickers::registerQuickCopy(rt::windowClasses()); }
    void TearDown() override { rt::testing::closeAllWindows(); }

    QString copies(const QString& line, std::function<void(rt::Window&)> action)
    {
        // Queued before the opening, because the answer is read as soon as the opening call
        // returns.
        ui.modal.whenOpened(QStringLiteral("w_ksfz"), std::move(action));
        // Cleared so that text left by an earlier opening cannot pass for this one's answer.
        rt::message() = {};
        rt::openWithParm(QStringLiteral("w_ksfz"), line);
        return rt::message().stringParm;
    }
    static rt::widgets::EditMask& count(rt::Window& w) { return *w.control<rt::widgets::EditMask>(QStringLiteral("em_1")); }

    // As a member it is built before SetUp registers the window and destroyed after TearDown has
    // closed the windows.
    rt::testing::UiTestScope ui;
};

TEST_F(QuickCopy, NamesTheLineWithoutItsBlanksAndEnterHandsBackOne)
{
    // " 12 " must show as 【12】, its blanks trimmed on both sides.
    for (const auto& [line, caption] : {std::pair{"3", "你将复制：第【3】行记录"}, std::pair{" 12 ", "你将复制：第【12】行记录"}}) {
        const QString back = copies(QString::fromUtf8(line), [&](rt::Window& w) {
            EXPECT_EQ(w.title(), QStringLiteral("快速复制记录"));
            EXPECT_EQ(w.control<rt::widgets::StaticText>(QStringLiteral("st_2"))->text(), QString::fromUtf8(caption));
            EXPECT_EQ(w.widget()->focusWidget(), &count(w));
            QTest::keyClick(&count(w), Qt::Key_Return);
        });
        EXPECT_EQ(back, QStringLiteral("1"));
    }
}

// The dialog opens in the middle of the screen, not where the window system happens to put it.
TEST_F(QuickCopy, OpensCentredOnTheScreen)
{
    const rt::ScreenSize screen = rt::screenSizeInUnits();
    // Without a known size the expected positions below would mean nothing, so the test stops
    // before opening.
    ASSERT_TRUE(screen.isKnown());
    copies(QStringLiteral("1"), [&](rt::Window& w) {
        EXPECT_EQ(w.x(), (screen.width - w.width()) / 2);
        EXPECT_EQ(w.y(), (screen.height - w.height()) / 2);
        w.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
}

TEST_F(QuickCopy, TheCountSpinsWithinOneToFiveHundred)
{
    const QString back = copies(QStringLiteral("1"), [&](rt::Window& w) {
        rt::widgets::EditMask& em = count(w);
        em.stepBy(-1);
        EXPECT_EQ(em.text(), QStringLiteral("1"));
        em.stepBy(1);
        EXPECT_EQ(em.text(), QStringLiteral("2"));
        // A failed ASSERT here leaves only the lambda, skipping the press that closes the dialog.
        ASSERT_TRUE(em.setText(QStringLiteral("500")));
        em.stepBy(1);
        EXPECT_EQ(em.text(), QStringLiteral("500"));
        // The refused 501 must leave 500 in place, which the final check reads back.
        EXPECT_FALSE(em.setText(QStringLiteral("501")));
        w.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(back, QStringLiteral("500"));
}

// The close box hands back no text, which the callers read as no copy.
TEST_F(QuickCopy, TheCloseBoxHandsBackNothing)
{
    EXPECT_EQ(copies(QStringLiteral("4"), [](rt::Window& w) { w.widget()->close(); }), QString());
}

TEST_F(QuickCopy, ThreeDigitsTypedMoveOnToOk)
{
    const QString back = copies(QStringLiteral("2"), [&](rt::Window& w) {
        rt::widgets::EditMask& em = count(w);
        // Selected first so the digits replace the starting 1 rather than join it.
        em.selectAll();
        QTest::keyClicks(&em, QStringLiteral("125"));
        // No Tab is sent: the third digit alone must move the focus, and Enter then goes to the
        // button.
        EXPECT_EQ(w.widget()->focusWidget(), w.control<QWidget>(QStringLiteral("cb_1")));
        QTest::keyClick(w.widget()->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(back, QStringLiteral("125"));
}

// The dialog as drawn: the line it copies, the count's caption and box, and 确定; with
// PICKERS_SCREENSHOT_DIR set the picture is kept.
TEST_F(QuickCopy, TheDialogRenders)
{
    copies(QStringLiteral("3"), [&](rt::Window& w) {
        // Lets pending layout and paint events run before the picture is taken.
        QApplication::processEvents();
        const QImage picture = w.widget()->window()->grab().toImage();
        EXPECT_EQ(w.control<rt::widgets::StaticText>(QStringLiteral("st_2"))->text(), QStringLiteral("你将复制：第【3】行记录"));
        test::expectDrawn(picture, *w.widget()->window(), {"st_2", "st_1", "em_1", "cb_1"});
        const QString folder = qEnvironmentVariable("PICKERS_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            picture.save(folder + QStringLiteral("/w_ksfz.png"));
        w.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
}

} // namespace
