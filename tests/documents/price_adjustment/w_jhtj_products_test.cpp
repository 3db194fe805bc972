// 商品选择: the product picker of the adjustment writes into its lines.
#include "adjustment_fixture.h"

#include "pickers/products/plain/plain_product_pickers.h"

#include "list/views/list_control.h"
#include "ui/window_classes.h"

#include <QApplication>
#include <QTest>

namespace {

using test::AdjustmentFixture;

class AdjustmentProducts : public AdjustmentFixture {
protected:
    void SetUp() override
    {
        AdjustmentFixture::SetUp();
        pickers::registerPlainProductPickers(rt::windowClasses());
    }

    // Double-clicks the picker's row of `spdm` with the mouse.
    static void pickProduct(rt::Window& picker, const char* spdm)
    {
        auto& products = *dynamic_cast<rt::list::ListControl*>(picker.control(QStringLiteral("dw_1")));
        int row = 1;
        while (row <= products.store()->rowCount() && products.store()->item(row, u"spdm").toString() != spdm)
            ++row;
        ASSERT_LE(row, products.store()->rowCount()) << spdm;
        const QRect place = products.objectRect(row, u"spdm");
        QWidget* target = products.childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&products, place.center()));
        target = products.childAt(place.center());
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&products, place.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
    }
};

// On an empty list a line comes first and the first product fills it, the next is appended;
// a pick writes the net price, not the old price, and marks the adjustment changed.
TEST_F(AdjustmentProducts, PickedProductsFillTheNewLineThenAppend)
{
    auto& w = openAdjustment();
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_tc"), [](rt::Window& picker) {
        pickProduct(picker, "P3");
        pickProduct(picker, "P1");
        if (picker.isOpen())
            rt::close(&picker);
    });
    press(w, "cb_14");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(lineCell(w, 1, u"spdm"), "P3");
    EXPECT_EQ(lineCell(w, 1, u"dj"), "12.50");
    EXPECT_EQ(lineCell(w, 1, u"zkdj"), "0.00");
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "0.00");
    EXPECT_EQ(lineCell(w, 2, u"spdm"), "P1");
    EXPECT_TRUE(w.if_changed);

    ui.dialogs.answer(3);
    press(w, "cb_4");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
}

} // namespace
