// What the operator sees first (the splash, the log-in window, the frame with its tool bar
// and tree, and the eight navigation pages) shows icons and drawn backdrops, never a
// stand-in that spells a picture's name. With FRAME_SCREENSHOT_DIR set, each screen is also
// kept there as a PNG for a look by eye (under a virtual display).
#include "frame_fixture.h"

#include "app/navigation/uo_saptree.h"
#include "app/w_main.h"

#include "chrome/toolbar/uo_toolbar.h"
#include "chrome/toolbar/uo_toolbar_button.h"
#include "common/widgets/uo_pic1.h"

#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/picture_button.h"
#include "widgets/picture_control.h"
#include "widgets/picture_library.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using frame_tests::FrameTest;
using rt::pictures::PictureLibrary;
using rt::pictures::PictureSource;

QString sourceName(PictureSource source)
{
    switch (source) {
    case PictureSource::None: return QStringLiteral("none");
    case PictureSource::File: return QStringLiteral("file");
    case PictureSource::ThemedIcon: return QStringLiteral("icon");
    case PictureSource::Drawing: return QStringLiteral("drawing");
    case PictureSource::StandIn: return QStringLiteral("stand-in");
    }
    return {};
}

// Every picture shown in `root` that is neither a themed icon nor a drawing, as
// "name: source"; the program carries no picture files.
QStringList notDrawn(const QWidget& root)
{
    const PictureLibrary library(QDir::currentPath());
    QStringList found;
    for (const auto* picture : root.findChildren<rt::widgets::PictureControl*>()) {
        if (picture->pictureName().isEmpty() || !picture->isVisibleTo(&root))
            continue;
        const PictureSource source = library.find(picture->pictureName()).source;
        if (source != PictureSource::ThemedIcon && source != PictureSource::Drawing)
            found << picture->pictureName() + QStringLiteral(": ") + sourceName(source);
    }
    return found;
}

void keepScreenshot(QWidget& shown, const QString& fileName)
{
    QApplication::processEvents();
    const QImage image = shown.grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QString folder = qEnvironmentVariable("FRAME_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(folder + u'/' + fileName);
}

void click(QWidget* widget, QPoint at)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

class FirstScreens : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (!rt::pictures::programIconTheme().isInstalled())
            GTEST_SKIP() << "the icon theme is not installed";
    }
};

TEST_F(FirstScreens, SplashAndLogInWindowShowDrawnBackdropsAndButtons)
{
    ASSERT_EQ(rt::open(QStringLiteral("w_welc1")), 1);
    rt::Window* splash = rt::findWindow(QStringLiteral("w_welc1"));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(notDrawn(*splash->widget()), QStringList());
    keepScreenshot(*splash->widget()->window(), QStringLiteral("splash.png"));
    rt::close(splash);

    bool shown = false;
    ui.modal.whenOpened(QStringLiteral("w_login"), [&](rt::Window& login) {
        shown = true;
        EXPECT_EQ(notDrawn(*login.widget()), QStringList());
        keepScreenshot(*login.widget()->window(), QStringLiteral("login.png"));
        auto* p_2 = login.control<rt::widgets::PictureButton>(QStringLiteral("p_2"));
        ASSERT_NE(p_2, nullptr);
        p_2->showHighlighted();
        EXPECT_EQ(notDrawn(*login.widget()), QStringList());
        keepScreenshot(*login.widget()->window(), QStringLiteral("login_highlighted.png"));
        rt::close(&login);
    });
    rt::open(QStringLiteral("w_login"));
    EXPECT_TRUE(shown);
}

TEST_F(FirstScreens, FrameToolBarTreeAndEveryPageShowIconsAndDrawings)
{
    grantEverything();
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    QWidget* window = frame->widget()->window();
    window->showNormal();
    window->resize(1280, 800);

    const PictureLibrary library(QDir::currentPath());
    QStringList toolBar;
    for (const auto& button : frame->uo_toolbar_driver->iuo_buttons)
        if (button && !button->picture_name.isEmpty()
            && library.find(button->picture_name).source != PictureSource::ThemedIcon)
            toolBar << button->picture_name;
    EXPECT_EQ(toolBar, QStringList());
    // The frame with the sales page is kept as frame.png by the frame's own test.
    EXPECT_EQ(notDrawn(*frame->widget()), QStringList());

    // The tree's rows 1 to 8 open the eight pages; the last row closes the frame.
    app::uo_saptree* tree = frame->dw_3;
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE(row);
        const QPoint caption = tree->objectRect(row, u"name").center();
        QWidget* under = tree->childAt(caption);
        ASSERT_NE(under, nullptr);
        click(under, under->mapFrom(tree, caption));
        ASSERT_EQ(frame->sheets().size(), 1);
        rt::Window* page = frame->sheets()[0];
        EXPECT_EQ(notDrawn(*page->widget()), QStringList()) << page->className().toStdString();
        keepScreenshot(*window, QStringLiteral("page_%1_%2.png").arg(row).arg(page->className()));
    }

    // A page button under the pointer shows its highlighted picture.
    rt::Window* page = frame->sheets()[0];
    const auto buttons = page->widget()->findChildren<common::uo_pic1*>();
    ASSERT_FALSE(buttons.isEmpty());
    buttons.first()->showHover();
    EXPECT_EQ(notDrawn(*page->widget()), QStringList());
    keepScreenshot(*window, QStringLiteral("page_button_highlighted.png"));
}

} // namespace
