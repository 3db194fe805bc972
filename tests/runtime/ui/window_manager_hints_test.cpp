// The frame a window declares reaches the window manager: the decorations and the functions of
// the hints it reads at the map, read back through the X server as the window manager reads them.
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct HintsCase {
    const char* name;
    bool controlMenu;
    bool minimizeBox;
    bool maximizeBox;
    bool resizable;
    const char* hints; // flags, functions, decorations, input mode, status
};

class w_hinted : public rt::Window {
public:
    explicit w_hinted(const HintsCase& frame)
        : Window(rt::WindowKind::Popup)
    {
        setControlMenu(frame.controlMenu);
        setMinimizeBox(frame.minimizeBox);
        setMaximizeBox(frame.maximizeBox);
        setResizable(frame.resizable);
        setSize(1200, 600);
    }
};

// The hints as xprop prints them, "0x3, 0x2c, ..."; empty where the window has none.
QString motifHints(const QWidget& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_MOTIF_WM_HINTS")});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString said = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    const qsizetype equals = said.indexOf(QStringLiteral(" = "));
    return equals < 0 ? QString() : said.mid(equals + 3);
}

class WindowManagerHints : public ::testing::TestWithParam<HintsCase> {};

TEST_P(WindowManagerHints, NameTheBoxesAndFunctionsTheWindowDeclaresAndNoOthers)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs xprop";
    const HintsCase frame = GetParam();
    const QString className = QStringLiteral("w_") + QString::fromLatin1(frame.name);
    rt::windowClasses().add(className, [frame] { return std::make_unique<w_hinted>(frame); });
    ASSERT_EQ(rt::open(className), 1);
    rt::Window* window = rt::findWindow(className);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(motifHints(*window->widget()->window()).toStdString(), frame.hints);
    rt::close(window);
}

// Functions: move 0x4, resize 0x2, minimise 0x8, maximise 0x10, close 0x20. Decorations:
// border 0x2, sizing handle 0x4, title 0x8, menu 0x10, minimise 0x20, maximise 0x40.
INSTANTIATE_TEST_SUITE_P(
    Frames, WindowManagerHints,
    ::testing::Values(HintsCase{"withoutControlMenu", false, false, false, false, "0x3, 0x4, 0xa, 0x0, 0x0"},
                      HintsCase{"menuAndMinimizeOfFixedSize", true, true, false, false, "0x3, 0x2c, 0x3a, 0x0, 0x0"},
                      HintsCase{"everything", true, true, true, true, "0x3, 0x3e, 0x7e, 0x0, 0x0"}),
    [](const ::testing::TestParamInfo<HintsCase>& info) { return std::string(info.param.name); });

} // namespace
