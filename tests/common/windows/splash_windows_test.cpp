/*
 * Opens the two splash windows by class name and checks their size, centred place, missing title
 * bar and picture. Both tests run once for each window, with the expected values held in
 * SplashCase. Opening returns while the window is still showing, so the test can look it up by
 * name and must close it itself.
 */
#include "common/windows/register_common_windows.h"
#include "common/windows/w_welc.h"
#include "common/windows/w_welc1.h"

#include "window_place.h"

#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/picture_control.h"

#include <QImage>
#include <QTest>

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct SplashCase {
    const char* className;
    int width;
    int height;
    QString picture;
    bool originalSize;
};

void PrintTo(const SplashCase& c, std::ostream* os) { *os << c.className; }


class Splash : public ::testing::TestWithParam<SplashCase> {
protected:
    // The windows are opened by name, so their classes must be registered first.
    void SetUp() override { common::registerCommonWindows(rt::windowClasses()); }

    rt::testing::UiTestScope ui;
};

TEST_P(Splash, OpensByNameCentredWithoutTitleBarShowingItsPicture)
{
    const SplashCase& c = GetParam();
    ASSERT_EQ(rt::open(QString::fromLatin1(c.className)), 1);
    rt::Window* splash = rt::findWindow(QString::fromLatin1(c.className));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->width(), c.width);
    EXPECT_EQ(splash->height(), c.height);
    EXPECT_TRUE(splash->widget()->window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(placeOf(*splash), centredPlace(*splash));

    auto* p_1 = splash->control<rt::widgets::PictureControl>(QStringLiteral("p_1"));
    ASSERT_NE(p_1, nullptr);
    EXPECT_EQ(p_1->pictureName(), c.picture);
    EXPECT_EQ(p_1->originalSize(), c.originalSize);
    // The name alone would match even if the file could not be loaded; this shows that an image is
    // really there.
    EXPECT_FALSE(p_1->picture().isNull());
}

TEST_P(Splash, StaysOpenUntilItsOpenerClosesIt)
{
    const QString name = QString::fromLatin1(GetParam().className);
    ASSERT_EQ(rt::open(name), 1);
    rt::Window* splash = rt::findWindow(name);
    QTest::keyClick(splash->widget(), Qt::Key_Escape);
    // The wait runs the event loop, so a close queued by the key would have taken effect before
    // the check.
    QTest::qWait(50);
    EXPECT_TRUE(rt::isValid(name));
    EXPECT_EQ(rt::close(splash), 1);
    EXPECT_FALSE(rt::isValid(name));
}

// The two windows differ in originalSize as well as in size and picture. The class name becomes
// the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(
    Windows, Splash,
    ::testing::Values(SplashCase{"w_welc1", 2469, 1248, QStringLiteral("res\\启动画面.jpg"), true},
                      SplashCase{"w_welc", 2258, 1068, QStringLiteral("welcom.bmp"), false}),
    [](const auto& info) { return std::string(info.param.className); });

} // namespace
