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
