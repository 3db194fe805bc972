// Test entry point: a QApplication exists for every test, headless unless told otherwise.
// A test that needs a window manager (KESTRAVA_WM_SLOT, set by kestrava_wm_test) runs on the X
// display of its slot (tests/support/wm_display.h), and is skipped (77) where none is named.
#include "wm_display.h"
#include "widgets/font_faces.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kSkipped = 77;

bool listsTests(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("KESTRAVA_WM_SLOT") && !listsTests(argc, argv)) {
        const QByteArray display = test::slotDisplay();
        if (display.isEmpty()) {
            std::puts("skipped: needs a display with a window manager (KESTRAVA_WM_DISPLAY; "
                      "scripts/with-display.sh starts one)");
            return kSkipped;
        }
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own default font, as it starts with (app::run).
    rt::widgets::installDefaultFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
