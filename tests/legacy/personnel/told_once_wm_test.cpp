// A value refused when the cursor leaves its field is told once, under a window manager with the
// message boxes shown for real: 保存 pressed next, clicked or by its access key, takes the
// stored value back without telling it again, and saves. The keys are typed into the fields.
#include "two_personnel_records.h"

#include "window_manager_input.h"

#include "common/records/st_appstyle.h"
#include "legacy/personnel/w_rsgl_lr.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/tab_control.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <any>

namespace {

class PersonnelToldOnce : public TwoPersonnelRecords {};

TEST_F(PersonnelToldOnce, AValueRefusedAtTabIsNotToldAgainBySave)
{
    const struct Case {
        int page;
        const char16_t* column;
        const char* typed;
        const char* told;
        bool byAccessKey;
    } cases[] = {{1, u"spl", "Z", "“Z”不是“商品粮”的有效值。", false},
                 {1, u"spl", "Z", "“Z”不是“商品粮”的有效值。", true},
                 {1, u"ldwrq", "20241345", "“2024-13-45”不是“来单位日期”的有效值。", true},
                 {0, u"csrq", "20241345", "“2024-13-45”不是“出生日期”的有效值。", false},
                 {0, u"csrq", "20241345", "“2024-13-45”不是“出生日期”的有效值。", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        SCOPED_TRACE(c.byAccessKey ? "Alt+S" : "clicked");
        test::MessagesClosedByEnter messages;
        ui.modal.whenOpened(QStringLiteral("w_rsgl_lr"), [&](rt::Window& shown) {
            auto& w = dynamic_cast<legacy::w_rsgl_lr&>(shown);
            ASSERT_TRUE(test::showActive(*w.widget()));
            QTest::mouseClick(w.cb_xg, Qt::LeftButton);
            w.tab_1->setCurrentIndex(c.page);
            rt::list::ListControl& list = *w.lists[size_t(c.page)];
            list.setFocus();
            ASSERT_EQ(list.setColumn(QString::fromUtf16(c.column)), 1);
            test::settle(100);
            test::pressKey(Qt::Key_Home);
            EXPECT_TRUE(test::typeIntoFocus(QString::fromUtf8(c.typed)));
            test::pressKey(Qt::Key_Tab);
            test::settle();
            EXPECT_EQ(messages.said(), QString::fromUtf8(c.told));
            if (c.byAccessKey)
                test::pressKey(Qt::Key_S, Qt::AltModifier);
            else
                QTest::mouseClick(w.cb_bc, Qt::LeftButton);
            test::settle();
            EXPECT_EQ(messages.said(), QStringLiteral("存盘成功!"));
            click(w, "cb_tc");
            test::settle();
        });
        st_appstyle request;
        request.lx = 2;
        request.id = 2;
        rt::openWithParm(QStringLiteral("w_rsgl_lr"), std::any(request));
    }
}

} // namespace
