// The company window: what OK stores, what it hands to the globals and the status bar, and
// only after a save that succeeded; the check of a code against the company code.
#include "../support/masterdata_test.h"

#include "masterdata/company/f_checkdm.h"
#include "masterdata/company/register_company_windows.h"

#include "chrome/statusbar/frame_status_panels.h"
#include "chrome/statusbar/uo_pfc_statusbar.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QTest>

namespace masterdata::test {
namespace {

const QString kReminder = QStringLiteral(
    "温馨提醒：“客户请收到货后认真核对型号数量颜色，如有差异请在12小时内致电我司， 逾期不予受理。谢谢！");

// Stands in for the frame: the status bar with the frame's panels.
class FrameStandIn : public rt::Window {
public:
    FrameStandIn()
        : Window(rt::WindowKind::Popup)
    {
        bar = new chrome::uo_pfc_statusbar(clientArea());
        bar->setObjectName(QStringLiteral("uo_statusbar_driver"));
        bar->of_addpanels(chrome::framePanels(QStringLiteral("旧名"), QStringLiteral("提示")));
    }
    chrome::uo_pfc_statusbar* bar;
};

class Company : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        registerCompanyWindows(rt::windowClasses());
        rt::windowClasses().add<FrameStandIn>(QStringLiteral("w_main"));
        exec(QStringLiteral("UPDATE dwxx SET dwmc = '旧名', gsdm = 'A', qzd = 12.5, sfzdjs = 1"));
        ASSERT_EQ(rt::open(QStringLiteral("w_main")), 1);
        frame = rt::findWindow<FrameStandIn>(QStringLiteral("w_main"));
        common::globals().ugsmc = QStringLiteral("旧名");
        common::globals().uyw1 = QStringLiteral("旧页尾");
        ui.dialogs.acknowledgeOkMessages();
    }

    rt::list::ListStore& row() { return *window->control<rt::list::ListControl>(QStringLiteral("dw_1"))->store(); }
    void ok() { window->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked")); }
    QString panel() const { return frame->bar->shownText(1); }

    FrameStandIn* frame = nullptr;
};

// Footer line 1 null: OK leaves it null in the table and sets the reminder in uyw1; the
// name changed in the form is the row's new name (updated in place) and panel 1's text.
TEST_F(Company, OkSavesTheRowAndHandsItsValuesOn)
{
    openWindow(QStringLiteral("w_gsxx"));
    EXPECT_EQ(window->title(), QStringLiteral("公司信息"));
    ASSERT_EQ(row().rowCount(), 1);
    ASSERT_EQ(row().setItem(1, u"dwmc", rt::Value(QStringLiteral("新名"))), 1);
    ASSERT_EQ(row().setItem(1, u"dwdz", rt::Value(QStringLiteral("北京路1号"))), 1);
    ok();
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("存盘成功!")});
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示框"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) || dwmc || dwdz || gsdm || qzd || sfzdjs FROM dwxx")),
              QStringLiteral("1新名北京路1号A12.51"));
    EXPECT_EQ(text(QStringLiteral("SELECT yw1 FROM dwxx")), QStringLiteral("NULL"));
    EXPECT_EQ(logged(), QStringLiteral("公司信息维护成功"));

    const common::AppGlobals& g = common::globals();
    EXPECT_EQ(g.ugsmc, QStringLiteral("新名"));
    EXPECT_EQ(g.ugsdz, QStringLiteral("北京路1号"));
    EXPECT_EQ(g.uyw1, kReminder);
    EXPECT_TRUE(g.uyw2.isNull());
    EXPECT_TRUE(g.uyw3.isNull());
    EXPECT_EQ(panel(), QStringLiteral("【新名】"));
    EXPECT_TRUE(window->isOpen());
}

TEST_F(Company, AnEmptyFooterLineStaysEmpty)
{
    exec(QStringLiteral("UPDATE dwxx SET yw1 = ''"));
    openWindow(QStringLiteral("w_gsxx"));
    ok();
    EXPECT_FALSE(common::globals().uyw1.isNull());
    EXPECT_EQ(common::globals().uyw1, QString());
}

// A refused save changes neither the globals nor the status bar, and is logged.
TEST_F(Company, AFailedSaveLeavesTheGlobalsAndThePanelAlone)
{
    exec(QStringLiteral("CREATE TRIGGER dwxx_refused BEFORE UPDATE ON dwxx BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    openWindow(QStringLiteral("w_gsxx"));
    ASSERT_EQ(row().setItem(1, u"dwmc", rt::Value(QStringLiteral("新名"))), 1);
    ok();
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(QStringLiteral("存盘失败!")));
    EXPECT_EQ(text(QStringLiteral("SELECT dwmc FROM dwxx")), QStringLiteral("旧名"));
    EXPECT_EQ(logged(), QStringLiteral("公司信息维护失败"));
    EXPECT_EQ(common::globals().ugsmc, QStringLiteral("旧名"));
    EXPECT_EQ(common::globals().uyw1, QStringLiteral("旧页尾"));
    EXPECT_EQ(panel(), QStringLiteral("【旧名】"));
    EXPECT_EQ(row().item(1, u"dwmc").toString(), QStringLiteral("新名"));   // the form keeps the edit
}

TEST_F(Company, EnterInTheFormSavesNothing)
{
    openWindow(QStringLiteral("w_gsxx"));
    ASSERT_EQ(row().setItem(1, u"dwmc", rt::Value(QStringLiteral("新名"))), 1);
    EXPECT_EQ(window->triggerEvent(QStringLiteral("dw_1"), QStringLiteral("key_enter")), 1);
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
    EXPECT_EQ(text(QStringLiteral("SELECT dwmc FROM dwxx")), QStringLiteral("旧名"));
}

// Enter typed into the form walks its fields by their tab order and from the last one comes to
// OK, saving nothing on the way; the next key on OK saves.
TEST_F(Company, EnterWalksTheFieldsOnToOkAndTheNextKeySaves)
{
    QWidget* shown = openWindow(QStringLiteral("w_gsxx")).widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    QStringList walked;
    for (int pressed = 0; pressed < 16; ++pressed) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        walked << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Return);
    }
    EXPECT_EQ(walked, QStringList({"dwmc", "dwdz", "lxdh", "dwsh", "dwyb", "khyh", "yhzh", "gsdw", "fzr", "lxr", "cz",
                                   "dzxx", "yw1", "yw2", "yw3", "cb_1"}));
    EXPECT_EQ(ui.dialogs.messageTexts().count(QStringLiteral("存盘成功!")), 1) << "saved once, by the key on OK";
}

// Any key pressed while OK has the focus runs OK once.
TEST_F(Company, AnyKeyOnOkSaves)
{
    openWindow(QStringLiteral("w_gsxx"));
    QWidget* okButton = window->control(QStringLiteral("cb_1"));
    ASSERT_NE(okButton, nullptr);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(okButton, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(okButton, &release);
    }
    EXPECT_EQ(ui.dialogs.messageTexts().count(QStringLiteral("存盘成功!")), 3);
}

// Esc on OK is the cancel button's: the window closes, nothing is saved, told or logged.
TEST_F(Company, EscOnOkLeavesWithoutSaving)
{
    QWidget* shown = openWindow(QStringLiteral("w_gsxx")).widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    ASSERT_EQ(row().setItem(1, u"dwmc", rt::Value(QStringLiteral("新名"))), 1);
    window->control(QStringLiteral("cb_1"))->setFocus();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->objectName(), QStringLiteral("cb_1"));
    QTest::keyClick(focus, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(rt::findWindow<rt::Window>(QStringLiteral("w_gsxx")), nullptr) << "Esc closes the window";
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
    EXPECT_EQ(text(QStringLiteral("SELECT dwmc FROM dwxx")), QStringLiteral("旧名"));
    EXPECT_EQ(logged(), QString());
}

TEST_F(Company, ACodeBelongsToTheCompanyByItsFirstCharacterInEitherCase)
{
    common::globals().ugsdm = QStringLiteral("A");
    struct Case {
        QString dm;
        int result;
    } cases[] = {{QStringLiteral("a12"), 1}, {QStringLiteral("A"), 1}, {QStringLiteral("B12"), 0},
                 {QStringLiteral(""), 0}, {QString(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(f_checkdm(c.dm), c.result) << c.dm.toStdString();
    const auto told = ui.dialogs.messages();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].title, QStringLiteral("错误"));
    EXPECT_EQ(told[0].text, QStringLiteral("错误的代码输入，请检查!\r\n你的公司代码是：[A]"));
    EXPECT_EQ(told[0].icon, rt::MessageIcon::Information);
}

// Renders the window; with MASTERDATA_SCREENSHOT_DIR set it keeps the picture there.
TEST_F(Company, TheWindowRenders)
{
    exec(QStringLiteral("UPDATE dwxx SET dwdz = '北京路1号', yw1 = '谢谢惠顾'"));
    QWidget* shown = openWindow(QStringLiteral("w_gsxx")).widget()->window();
    shown->show();
    QApplication::processEvents();
    const QImage whole = shown->grab().toImage();
    EXPECT_FALSE(whole.isNull());
    const QString folder = qEnvironmentVariable("MASTERDATA_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        whole.save(folder + QStringLiteral("/w_gsxx.png"));
}

} // namespace
} // namespace masterdata::test
