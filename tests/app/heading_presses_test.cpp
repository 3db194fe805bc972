// A click on a list's heading, in the windows the operator works from a current row: the row in
// hand stays current wherever the sort puts it, so the next 确定, 修改 or 删除 takes it; a list
// that sorts orders its rows by that column, ascending on the first click and descending on the
// next, and one whose headings do not sort keeps its order; a double-click on a product
// picker's heading takes the product in hand.
#include "frame_menu.h"
#include "list_presses.h"
#include "logged_in_fixture.h"
#include "operator_input.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QStringList>

#include <algorithm>
#include <ostream>

namespace {

struct HeadingCase {
    const char* window;   // whose list is clicked
    const char* list;
    const char* heading;
    const char* column;   // the heading's column, which tells the rows apart
    bool sorts;
    // When given, the window is a modal one that `opener`, opened from the menu, opens from
    // the button whose caption, blanks left out, begins with `button`.
    const char* opener = nullptr;
    const char* button = nullptr;
    // When given, a double-click on the heading then takes the product in hand into the
    // opener's lines, this list of them.
    const char* lines = nullptr;
};

// Three rows for every list below, all dated today.
constexpr const char* kRows =
    "INSERT INTO yhda (orderno, unit, zjm) VALUES ('k1', '甲客户', 'jkh');"
    "INSERT INTO ckxx (ckdm, ckmc) VALUES ('c1', '一号库'), ('c2', '二号库');"
    "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('y2', '乙'), ('y1', '甲'), ('y3', '丙');"
    "INSERT INTO fzxx (dm, name, flag) VALUES ('01', '费用', 50), ('02', '收入', 50), ('03', '其它', 50);"
    "INSERT INTO spxx (spdm, spmc, xh, orderno) VALUES"
    " ('s2', '手机二', 'X2', 'k1'), ('s1', '手机一', 'X1', 'k1'), ('s3', '手机三', 'X3', 'k1');"
    "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('c1', 's1', 5, 10), ('c1', 's2', 5, 10), ('c1', 's3', 5, 10);"
    "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('JH2', date('now', 'localtime'), 'k1', 1),"
    " ('JH1', date('now', 'localtime'), 'k1', 1), ('JH3', date('now', 'localtime'), 'k1', 1);";

const HeadingCase kCases[] = {
    {"w_ywyxx", "dw_1", "ywydm_t", "ywydm", true},
    {"w_jylc", "dw_1", "djhm_t", "djhm", false},
    {"w_fykm", "dw_2", "dm_t", "dm", false},
    {"w_sel_ysd", "dw_1", "ywdj_djhm_t", "ywdj_djhm", true, "w_ysd", "单据修改"},
    {"w_sel_cpxx_ckdb", "dw_1", "spdm_t", "spdm", true, "w_ckdb_pl", "商品选择", "dw_2"},
    {"w_sel_cpxx_qckc", "dw_1", "spdm_t", "spdm", true, "w_ysd_qckc", "商品选择", "dw_2"},
};

class HeadingPress : public app_tests::LoggedInOnANewDatabase, public ::testing::WithParamInterface<HeadingCase> {
protected:
    void SetUp() override
    {
        LoggedInOnANewDatabase::SetUp();
        if (HasFatalFailure())
            return;
        const rt::SqlStatus stored = rt::sqlca().executeScript(QString::fromUtf8(kRows));
        ASSERT_TRUE(stored.ok()) << stored.sqlErrText.toStdString();
        ASSERT_TRUE(rt::sqlca().commit().ok());
        app_tests::openTheFrame();
    }

    static QStringList keys(rt::list::ListControl& list, const QString& column)
    {
        QStringList shown;
        for (int row = 1; row <= list.store()->rowCount(); ++row)
            shown << list.store()->item(row, column).toString();
        return shown;
    }

    // Row 2 made current, then the heading clicked twice; the row in hand is told back.
    static void pressTheHeadingTwice(rt::Window& window, QString* held = nullptr)
    {
        const HeadingCase& c = GetParam();
        const QString column = QString::fromLatin1(c.column);
        auto* list = window.control<rt::list::ListControl>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->store()->rowCount(), 3);
        ASSERT_EQ(list->setRow(2), 1);
        const QString inHand = list->store()->item(2, column).toString();
        if (held)
            *held = inHand;
        QStringList ascending = keys(*list, column);
        std::sort(ascending.begin(), ascending.end());
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        const QStringList unsorted = keys(*list, column);
        for (const QStringList& order : {ascending, descending}) {
            ::test::clickObject(*list, 0, c.heading);
            app_tests::letTheEventLoopRun();
            EXPECT_EQ(keys(*list, column).join(u',').toStdString(), (c.sorts ? order : unsorted).join(u',').toStdString());
            ASSERT_GE(list->getRow(), 1);
            EXPECT_EQ(list->store()->item(list->getRow(), column).toString().toStdString(), inHand.toStdString());
        }
    }
};

TEST_P(HeadingPress, LeavesTheRowInHandCurrent)
{
    const HeadingCase& c = GetParam();
    const QString className = QString::fromLatin1(c.window);
    if (!c.opener) {
        app_tests::openFromTheMenu(className);
        rt::Window* window = rt::findWindow(className);
        ASSERT_NE(window, nullptr);
        pressTheHeadingTwice(*window);
        return;
    }
    bool seen = false;
    QString inHand;
    ui.modal.whenOpened(className, [&](rt::Window& opened) {
        seen = true;
        pressTheHeadingTwice(opened, &inHand);
        if (c.lines) {
            auto* list = opened.control<rt::list::ListControl>(QString::fromLatin1(c.list));
            ::test::doubleClickObject(*list, 0, c.heading);
            app_tests::letTheEventLoopRun();
        }
        if (rt::findWindow(className))
            rt::openWindows().close(&opened, rt::OpenWindows::CloseMode::Force);
    });
    app_tests::openFromTheMenu(QString::fromLatin1(c.opener));
    rt::Window* opener = rt::findWindow(QString::fromLatin1(c.opener));
    ASSERT_NE(opener, nullptr);
    rt::widgets::CommandButton* button = app_tests::buttonCaptioned(*opener, QString::fromUtf8(c.button));
    ASSERT_NE(button, nullptr) << c.button;
    test::pressButton(button);
    app_tests::letTheEventLoopRun();
    EXPECT_TRUE(seen) << c.window << " did not open; told: " << ui.dialogs.messageTexts().join(u'/').toStdString();
    if (!c.lines)
        return;
    auto* lines = opener->control<rt::list::ListControl>(QString::fromLatin1(c.lines));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(keys(*lines, QStringLiteral("spdm")).join(u',').toStdString(), inHand.toStdString());
}

void PrintTo(const HeadingCase& c, std::ostream* out)
{
    *out << c.window;
}

std::string caseName(const ::testing::TestParamInfo<HeadingCase>& info)
{
    return info.param.window;
}

INSTANTIATE_TEST_SUITE_P(Windows, HeadingPress, ::testing::ValuesIn(kCases), caseName);

} // namespace
