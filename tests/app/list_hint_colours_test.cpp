// The hint over a keyed list ("双击记录行查看记录" and its kin) in the colour its window gives:
// dark red where the window names that colour, the window text's where it names none.
#include "logged_in_fixture.h"

#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/static_text.h"

#include <QPalette>

namespace {

class ListHintColours : public app_tests::LoggedInOnANewDatabase {};

TEST_F(ListHintColours, EachListsHintStandsInItsWindowsColour)
{
    const QColor darkRed(128, 0, 0);
    struct Case {
        const char* window;
        bool darkRed;
    };
    for (const Case& c : {Case{"w_khxx", true}, Case{"w_spxx", true}, Case{"w_shfw", false}, Case{"w_htxx", false}}) {
        SCOPED_TRACE(c.window);
        ASSERT_EQ(rt::open(QString::fromLatin1(c.window)), 1);
        rt::Window* window = rt::findWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        auto* hint = window->control<rt::widgets::StaticText>(QStringLiteral("st_2"));
        ASSERT_NE(hint, nullptr);
        const QColor shown = hint->palette().color(QPalette::WindowText);
        if (c.darkRed)
            EXPECT_EQ(shown, darkRed);
        else
            EXPECT_NE(shown, darkRed) << "the hint takes the window text's colour";
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    }
}

} // namespace
