#include "common/windows/register_common_windows.h"
#include "common/windows/w_message.h"

#include "window_place.h"

#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/static_text.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Notice : public ::testing::Test {
protected:
    void SetUp() override { common::registerCommonWindows(rt::windowClasses()); }

    common::w_message* openNotice(const QString& text)
    {
        if (rt::openWithParm(QStringLiteral("w_message"), text) != 1)
            return nullptr;
        return rt::findWindow<common::w_message>(QStringLiteral("w_message"));
    }

    rt::testing::UiTestScope ui;
};

TEST_F(Notice, ShowsTheCallersTextCentredAndTheCallerGoesOn)
{
    for (const QString& text : {QStringLiteral("正在读取数据......"), QStringLiteral("版本升级中...."), QString()}) {
        common::w_message* notice = openNotice(text);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->st_1->text(), text);
        EXPECT_TRUE(notice->st_1->isVisible());
        EXPECT_FALSE(notice->st_2->isVisible());
        EXPECT_EQ(notice->width(), 1134);
        EXPECT_EQ(notice->height(), 108);
        EXPECT_EQ(placeOf(*notice), centredPlace(*notice));
        EXPECT_EQ(rt::close(rt::findWindow(QStringLiteral("w_message"))), 1);
        EXPECT_FALSE(rt::isValid(QStringLiteral("w_message")));
    }
}

TEST_F(Notice, ALongTextDoesNotGrowTheWindow)
{
    common::w_message* notice = openNotice(QString(200, QChar(u'查')));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->width(), 1134);
    EXPECT_EQ(notice->height(), 108);
}

class NoticeKey : public Notice, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(NoticeKey, AnyKeyClosesIt)
{
    common::w_message* notice = openNotice(QStringLiteral("查询中....."));
    ASSERT_NE(notice, nullptr);
    QTest::keyClick(notice->widget(), GetParam());
    QTest::qWait(20);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_message")));
}

INSTANTIATE_TEST_SUITE_P(Keys, NoticeKey,
                         ::testing::Values(Qt::Key_Escape, Qt::Key_Return, Qt::Key_A, Qt::Key_F5));

TEST_F(Notice, TheCallersCloseAfterAKeyClosedItDoesNoHarm)
{
    common::w_message* notice = openNotice(QStringLiteral("数据汇总中......."));
    ASSERT_NE(notice, nullptr);
    QTest::keyClick(notice->widget(), Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_EQ(rt::close(rt::findWindow(QStringLiteral("w_message"))), -1);
}

TEST_F(Notice, EachShowingStartsFromTheDesign)
{
    common::w_message* first = openNotice(QStringLiteral("计算中......."));
    ASSERT_NE(first, nullptr);
    first->st_1->setText(QStringLiteral("changed"));
    rt::close(first);
    common::w_message* second = openNotice(QStringLiteral("保存中...."));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->st_1->text(), QStringLiteral("保存中...."));
}

} // namespace
