// The price inquiry windows: the product check, the figures shown, the partner narrowing.
#include "master_data_fixture.h"
#include "report_test_clock.h"

#include "reports/prices/price_inquiry_window.h"
#include "reports/register_balance_report_windows.h"

#include "pickers/partners/register_partner_picker_windows.h"
#include "pickers/products/plain/plain_product_pickers.h"

#include "common/windows/register_common_windows.h"

#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"

#include <QPixmap>
#include <QTest>

#include <functional>

namespace {

class PriceInquiry : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        reports::registerBalanceReportWindows(rt::windowClasses(), reportTestClock());
        common::registerCommonWindows(rt::windowClasses());
        pickers::registerPartnerPickerWindows(rt::windowClasses());
        pickers::registerPlainProductPickers(rt::windowClasses());
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, khxz) VALUES ('c1', '甲店', '客户'), ('c2', '乙店', '客户'),"
            " ('s1', '丙厂', '供应商');"
            "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('P1', '手机', 'zzsys'), ('P2', '耳机', 'zzsys');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('S1', '2024-03-01 00:00:00', 'c1', 2),"
            " ('S2', '2024-03-02 00:00:00', 'c2', 2), ('R1', '2024-03-03 00:00:00', 'c1', 41);"
            "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, zkdj) VALUES ('S1', 'P1', '01', 1, 2, 1200.5),"
            " ('S2', 'P1', '01', 1, 2, 1100), ('R1', 'P1', '01', 1, 41, 1);"));
    }

    reports::PriceInquiryWindow& inquiry(const char* name)
    {
        return static_cast<reports::PriceInquiryWindow&>(open(QString::fromLatin1(name)));
    }

    // Types `text` into the box `name` of `w` key by key, as the operator does.
    static void type(rt::Window& w, const char* name, const QString& text)
    {
        QWidget* box = w.control(QString::fromLatin1(name));
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    // Runs `steps` in the picker `name` once a click on `button` of `w` has opened it.
    void inPicker(rt::Window& w, const char* button, const char* name, const std::function<void(rt::Window&)>& steps)
    {
        ui.modal.whenOpened(QString::fromLatin1(name), steps);
        QTest::mouseClick(w.control(QString::fromLatin1(button)), Qt::LeftButton);
    }

    static QString figures(const reports::PriceInquiryWindow& w)
    {
        QStringList texts;
        for (const auto* field : w.figures)
            texts << field->text();
        return texts.join(QLatin1Char('|'));
    }
};

TEST_F(PriceInquiry, WithoutAProductItAsksForOne)
{
    auto& w = inquiry("w_xjxt");
    for (const char* typed : {"", "   ", "none"}) {
        w.sle_1->setText(QString());
        QTest::keyClicks(w.sle_1, QString::fromLatin1(typed));
        ui.dialogs.answer(1);
        click(w, "cb_1");
    }
    const auto asked = ui.dialogs.messages();
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& message : asked) {
        EXPECT_EQ(message.title, QStringLiteral("提示:"));
        EXPECT_EQ(message.text, QStringLiteral("请选择需要询价的商品代码"));
    }
    EXPECT_EQ(figures(w), QStringLiteral("|||||"));
}

TEST_F(PriceInquiry, TheFiguresOfAProductSoldButNeverBought)
{
    auto& w = inquiry("w_xjxt");
    QTest::keyClicks(w.sle_1, QStringLiteral("P1"));
    click(w, "cb_1");
    EXPECT_EQ(figures(w), QStringLiteral("1100|1200.5|1100|0||"));
    const int index = w.ddlb_1->findText(QStringLiteral("甲店"));
    w.ddlb_1->setCurrentIndex(index);
    click(w, "cb_1");
    EXPECT_EQ(figures(w), QStringLiteral("1200.5|1200.5|1200.5|0||"));
    // On the supplier side the partner narrows the purchases; the sales stay overall.
    auto& supplier = inquiry("w_xjxt_jh");
    QTest::keyClicks(supplier.sle_1, QStringLiteral("P1"));
    supplier.ddlb_1->setCurrentIndex(supplier.ddlb_1->findText(QStringLiteral("甲店")));
    click(supplier, "cb_1");
    EXPECT_EQ(figures(supplier), QStringLiteral("1100|1200.5|1100|0||"));
    // Under a display, REPORT_SCREENSHOT_DIR keeps a picture of the customer side's figures.
    if (const QString folder = qEnvironmentVariable("REPORT_SCREENSHOT_DIR"); !folder.isEmpty())
        w.sle_1->window()->grab().save(folder + QStringLiteral("/w_xjxt.png"));
}

// The purchase figures of P1 by document date, whatever the order of entry: two deliveries of
// 丙厂, one of 丁厂 (two partners of that name) entered last but dated first, and lines of the
// kinds that are no purchase: a purchase return, another stock-in and the opening stock.
TEST_F(PriceInquiry, ThePurchaseFiguresFollowTheDateAndOnlyPurchases)
{
    exec(QStringLiteral(
        "INSERT INTO yhda (orderno, unit, khxz) VALUES ('s2', '丁厂', '供应商'), ('s3', '丁厂', '供应商');"
        "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('J1', '2024-02-01 00:00:00', 's1', 1),"
        " ('J2', '2024-02-10 00:00:00', 's1', 1), ('T1', '2024-02-20 00:00:00', 's1', 42),"
        " ('Q1', '2024-02-21 00:00:00', 's1', 11), ('K1', '2024-02-22 00:00:00', 's1', 111),"
        " ('J3', '2024-01-15 00:00:00', 's2', 1), ('J4', '2024-01-16 00:00:00', 's3', 1);"
        "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, zkdj) VALUES ('J1', 'P1', '01', 1, 1, 900),"
        " ('J2', 'P1', '01', 1, 1, 950), ('T1', 'P1', '01', 1, 42, 5000), ('Q1', 'P1', '01', 1, 11, 1),"
        " ('K1', 'P1', '01', 1, 111, 2), ('J3', 'P1', '01', 1, 1, 800), ('J4', 'P1', '01', 1, 1, 990);"));
    struct Case {
        const char* window;
        const char* typed;    // into 商品代码, key by key
        const char* partner;  // chosen in the list; empty: none chosen
        const char* shown;    // 最近售价|最高售价|最低售价|最近进价|最高进价|最低进价
    };
    const Case cases[] = {
        {"w_xjxt", " P1 ", "", "1100|1200.5|1100|950|990|800"},
        // The supplier narrows the purchases; both 丁厂 count as one partner.
        {"w_xjxt_jh", "P1", "丙厂", "1100|1200.5|1100|950|950|900"},
        {"w_xjxt_jh", "P1", "丁厂", "1100|1200.5|1100|990|990|800"},
        // A supplier who never delivered it; the customer side keeps the purchases overall.
        {"w_xjxt_jh", "P1", "甲店", "1100|1200.5|1100|0||"},
        {"w_xjxt", "P1", "丙厂", "0|||950|990|800"},
        // Only the bare "none" asks for a product: these are looked up as codes.
        {"w_xjxt", "None", "", "0|||0||"},
        {"w_xjxt", " none ", "", "0|||0||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " [" + c.typed + "] " + c.partner);
        auto& w = inquiry(c.window);
        type(w, "sle_1", QString::fromUtf8(c.typed));
        if (*c.partner)
            w.ddlb_1->setCurrentIndex(w.ddlb_1->findText(QString::fromUtf8(c.partner)));
        click(w, "cb_1");
        EXPECT_EQ(figures(w), QString::fromUtf8(c.shown));
        EXPECT_TRUE(ui.dialogs.messages().empty());
        rt::close(&w);
    }
}

// The pickers as the operator uses them: a code typed into a search box and OK, or cancel.
TEST_F(PriceInquiry, ThePickersFillTheCodeAndChooseThePartnerAndCancelChangesNothing)
{
    for (const char* name : {"w_xjxt", "w_xjxt_jh"}) {
        SCOPED_TRACE(name);
        auto& w = inquiry(name);
        inPicker(w, "cb_5", "w_sel_cpxx_1", [&](rt::Window& picker) {
            type(picker, "sle_3", QStringLiteral("P2"));
            QTest::mouseClick(picker.control(QStringLiteral("cb_1")), Qt::LeftButton);
        });
        EXPECT_EQ(w.sle_1->text(), QStringLiteral("P2"));
        inPicker(w, "cb_5", "w_sel_cpxx_1", [&](rt::Window& picker) {
            QTest::mouseClick(picker.control(QStringLiteral("cb_2")), Qt::LeftButton);
        });
        EXPECT_EQ(w.sle_1->text(), QStringLiteral("P2"));

        // Both sides start the partner picker on its customers; a supplier is one click away.
        bool customersFirst = false;
        inPicker(w, "cb_4", "w_sel_khxx", [&](rt::Window& picker) {
            customersFirst = picker.control<rt::widgets::RadioButton>(QStringLiteral("rb_6"))->isChecked();
            QTest::mouseClick(picker.control(QStringLiteral("rb_7")), Qt::LeftButton);
            type(picker, "sle_1", QStringLiteral("丙"));
            QTest::mouseClick(picker.control(QStringLiteral("cb_1")), Qt::LeftButton);
        });
        EXPECT_TRUE(customersFirst);
        EXPECT_EQ(w.ddlb_1->text(), QStringLiteral("丙厂"));
        inPicker(w, "cb_4", "w_sel_khxx", [&](rt::Window& picker) {
            QTest::mouseClick(picker.control(QStringLiteral("cb_2")), Qt::LeftButton);
        });
        EXPECT_EQ(w.ddlb_1->text(), QStringLiteral("丙厂"));
        // Picking computes nothing: the figures wait for 检索.
        EXPECT_EQ(figures(w), QStringLiteral("|||||"));
        rt::close(&w);
    }
}

// The edits stand white on the grey window, as the other edits do, in both windows: the code and
// the six figures.
TEST_F(PriceInquiry, TheEditsAreDrawnWhiteOnTheGreyWindow)
{
    for (const char* name : {"w_xjxt", "w_xjxt_jh"}) {
        SCOPED_TRACE(name);
        auto& w = inquiry(name);
        const QImage shown = w.sle_1->window()->grab().toImage();
        const auto inside = [&](QWidget* field) {
            const QPoint place = field->mapTo(field->window(), QPoint(field->width() * 2 / 3, field->height() / 2));
            return shown.pixelColor(place).name();
        };
        std::vector<QWidget*> fields{w.sle_1};
        fields.insert(fields.end(), w.figures.begin(), w.figures.end());
        for (QWidget* field : fields)
            EXPECT_EQ(inside(field), QStringLiteral("#ffffff")) << field->objectName().toStdString();
        const QPoint area = w.gb_1->mapTo(w.gb_1->window(), QPoint(w.gb_1->width() / 2, w.gb_1->height() - 6));
        EXPECT_NE(shown.pixelColor(area).name(), QStringLiteral("#ffffff"));
        rt::close(&w);
    }
}

} // namespace
