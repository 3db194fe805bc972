// The adjustment's header: a typed number taken or refused, the supplier button, 查单据, and
// the window as a shop sees it.
#include "adjustment_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>

namespace {

using test::AdjustmentFixture;
using test::number;

// The supplier picker as far as the header needs it: it closes with what the test returns.
class SupplierPickerStandIn : public rt::Window {
public:
    SupplierPickerStandIn() : Window(rt::WindowKind::Response) {}
};

class AdjustmentHeader : public AdjustmentFixture {
protected:
    void SetUp() override
    {
        AdjustmentFixture::SetUp();
        rt::windowClasses().add<SupplierPickerStandIn>(QStringLiteral("w_sel_khxx"));
    }
};

TEST_F(AdjustmentHeader, ATypedNumberOfAnotherDocumentIsRefusedAndItsOwnIsTaken)
{
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00");
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS20140411001', '2014-04-11 00:00:00', 1)"));
    auto& w = openAdjustment();
    const QString fresh = number(w);
    for (const char* taken : {"XS20140411001", "TC20140401001"}) {
        typeInto(*w.dw_1, 1, u"djhm", QString::fromLatin1(taken));
        // The list's own word on a refused value follows.
        EXPECT_EQ(said().split(u'|').first(), "该单据号码已存在!请检查!") << taken;
        EXPECT_EQ(number(w), fresh) << taken;
    }
    w.loadDocument(QStringLiteral("TC20140401001"));
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("TC20140401001"));
    EXPECT_EQ(said(), "");
    EXPECT_EQ(number(w), "TC20140401001");
}

// A date edit gives the next TC number of that day and the 28th of its month as due date, also
// before the adjustment's own date.
TEST_F(AdjustmentHeader, ADateEditRenumbersAndFallsDueOnThe28th)
{
    storeAdjustment("TC20140630001", "2014-06-30 00:00:00");
    auto& w = openAdjustment();
    const struct {
        const char* typed;
        const char* number;
        QDate due;
    } cases[] = {{"2014-05-05", "TC20140505001", QDate(2014, 5, 28)}, {"2014-06-30", "TC20140630002", QDate(2014, 6, 28)}};
    for (const auto& c : cases) {
        typeInto(*w.dw_1, 1, u"rq", QString::fromLatin1(c.typed));
        EXPECT_EQ(number(w), c.number) << c.typed;
        EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), c.due) << c.typed;
        EXPECT_EQ(w.ld_rq, QDate::fromString(QString::fromLatin1(c.typed), Qt::ISODate));
    }
}

// 单据修改 with the pick list cancelled keeps the adjustment with its edits and flags.
TEST_F(AdjustmentHeader, ACancelledCorrectionKeepsTheEdits)
{
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00");
    auto& w = openAdjustment();
    w.loadDocument(QStringLiteral("TC20140401001"));
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("改"));
    ui.modal.whenOpened(QStringLiteral("w_sel_tc"), [](rt::Window& pick) { rt::closeWithReturn(&pick, QString()); });
    ui.dialogs.answer(2);
    press(w, "cb_9");
    said();
    EXPECT_EQ(number(w), "TC20140401001");
    EXPECT_EQ(header(w, u"bz"), "改");
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_add);
}

// The supplier button asks for suppliers and marks the adjustment changed; a cancelled
// picker changes nothing.
TEST_F(AdjustmentHeader, TheSupplierButtonMarksTheAdjustmentChanged)
{
    auto& w = openAdjustment();
    QString asked;
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [&](rt::Window& picker) {
        asked = rt::message().stringParm;
        rt::closeWithReturn(&picker, QString());
    });
    pressInHeader(w, "b_1");
    EXPECT_TRUE(header(w, u"orderno").isEmpty());
    EXPECT_FALSE(w.if_changed);
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "K1"); });
    pressInHeader(w, "b_1");
    EXPECT_EQ(asked, "gys");
    EXPECT_EQ(header(w, u"orderno"), "K1");
    EXPECT_TRUE(w.if_changed);
}

// 查单据 loads the adjustment picked with its lines; a cancelled pick list keeps the one on
// screen with its edits and flags.
TEST_F(AdjustmentHeader, LookingUpAnAdjustmentLoadsItOrKeepsTheEdits)
{
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00", 3);
    auto& w = openAdjustment();
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("月初"));
    ui.modal.whenOpened(QStringLiteral("w_sel_tc"), [](rt::Window& pick) { rt::closeWithReturn(&pick, QString()); });
    ui.dialogs.answer(2);
    pressInHeader(w, "b_dh");
    said();
    EXPECT_EQ(header(w, u"bz"), "月初");
    EXPECT_TRUE(w.if_changed && w.if_add);

    // The edit still pending: 否 at the question again, and the picked one replaces it.
    ui.modal.whenOpened(QStringLiteral("w_sel_tc"),
                        [](rt::Window& pick) { rt::closeWithReturn(&pick, "TC20140401001"); });
    ui.dialogs.answer(2);
    pressInHeader(w, "b_dh");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_EQ(number(w), "TC20140401001");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "7.50");
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
}

// From the new adjustment "<" and ">|" go to the newest stored one and "|<" to the oldest;
// ">" stops there, and ">|" stops only on the newest.
TEST_F(AdjustmentHeader, TheStepsFromTheNewAdjustmentReachBothEnds)
{
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00");
    storeAdjustment("TC20140402001", "2014-04-02 00:00:00");
    auto& w = openAdjustment();
    const std::string fresh = number(w).toStdString();
    expectSteps(w, {{"cb_11", fresh.c_str(), "已到文件头"},
                    {"cb_10", "TC20140402001", ""},
                    {"cb_10", "TC20140402001", "已到文件头"},
                    {"cb_12", "TC20140401001", ""},
                    {"cb_12", "TC20140401001", "已到文件尾"}});
    press(w, "cb_1");
    expectSteps(w, {{"cb_10", "TC20140402001", ""}});
    press(w, "cb_1");
    expectSteps(w, {{"cb_13", "TC20140401001", ""}});
    rt::testing::closeAllWindows();
    expectSteps(openAdjustment(), {{"cb_12", "TC20140402001", ""}});
}

// While a step reads the adjustment it goes to, none of the four step buttons takes a click;
// once it is on screen they all do again.
TEST_F(AdjustmentHeader, TheStepButtonsAreOffWhileAnAdjustmentLoads)
{
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00");
    auto& w = openAdjustment();
    const char* const steps[] = {"cb_10", "cb_11", "cb_12", "cb_13"};
    QStringList enabledDuringLoad;
    int loads = 0;
    QObject::connect(w.dw_2->store(), &rt::list::ListStore::rowsReset, &w, [&] {
        ++loads;
        for (const char* button : steps)
            if (w.control(QString::fromLatin1(button))->isEnabled())
                enabledDuringLoad.append(QString::fromLatin1(button));
    });
    click(w, "cb_12");
    ASSERT_EQ(number(w), "TC20140401001");
    EXPECT_GT(loads, 0);
    EXPECT_EQ(enabledDuringLoad.join(u' '), "");
    for (const char* button : steps)
        EXPECT_TRUE(w.control(QString::fromLatin1(button))->isEnabled()) << button;
}

// An adjustment of three lines as the operator sees it; with ADJUSTMENT_SCREENSHOT_DIR set
// the picture is kept there for a look by eye.
TEST_F(AdjustmentHeader, AnAdjustmentOfThreeLinesShowsHeaderLinesAndButtons)
{
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00", 3);
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, je1, qtje, ysje, bz) VALUES"
                        " ('TC20140401001', 444, '01', 'P1', 2, 117, 117, 1, 110, 0, 14, '厂家降价'),"
                        " ('TC20140401001', 444, '01', 'Q2', 1, 50, 50, 1, 52.5, 0, -2.5, NULL)"));
    auto& w = openAdjustment();
    w.loadDocument(QStringLiteral("TC20140401001"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 3);
    // The lines follow the read: the last one is current.
    EXPECT_EQ(w.dw_2->getRow(), 3);
    QWidget* shown = w.widget()->window();
    shown->resize(1500, 760);
    QApplication::processEvents();
    EXPECT_FALSE(shown->grab().toImage().isNull());
    test::keepPicture("ADJUSTMENT_SCREENSHOT_DIR", shown, "w_jhtj.png");
}

} // namespace
