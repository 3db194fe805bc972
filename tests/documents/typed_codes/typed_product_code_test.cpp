// A product code typed key by key (or scanned) into a line's 商品代码 of the purchase receipt,
// the sale, the other stock-in, the stock count and the opening stock: taken whole when the
// cursor leaves the cell; a code of no product is refused.
#include "documents/purchase/window/register_purchase_windows.h"
#include "documents/sales/window/register_sales_windows.h"
#include "documents/stock_count/window/register_stock_count_windows.h"
#include "documents/stock_in/window/register_stock_in_windows.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/support/document_fixture.h"
#include "tests/runtime/list/views/typing.h"

#include "list/store/list_store.h"
#include "list/views/drop_down_child_box.h"
#include "list/views/list_control.h"
#include "ui/window.h"

#include <QApplication>
#include <QTest>

namespace {

struct Window {
    const char* className;
    const char* price;          // zkdj the product 00010100002 brings
    // What the operator typed of the line that a new product leaves as it was.
    const char16_t* kept = u"sl";
};

// Two products whose codes differ only in the last digit, the second sold at 80 and bought at 50.
class TypedProductCode : public test::DocumentFixture, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        documents::purchase::registerPurchaseWindows(rt::windowClasses(), test::documentClock());
        documents::sales::registerSalesWindows(rt::windowClasses(), test::documentClock());
        documents::stock_in::registerStockInWindows(rt::windowClasses(), test::documentClock());
        documents::stock_count::registerStockCountWindows(rt::windowClasses(), test::documentClock());
        pickers::registerDocumentPickers(rt::windowClasses(), test::documentClock());
        pickers::registerQuickCopy(rt::windowClasses());
        signIn();
        addPhoneCategory();
        exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('00010100001', '手机一', 'X1', '台', 'zzsys', '01', '001', 150, 117),"
            " ('00010100002', '手机二', 'X2', '台', 'zzsys', '01', '001', 80, 50);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    // The window with one line of 00010100001 × 3.
    void openWindow()
    {
        rt::Window& w = open(QString::fromLatin1(GetParam().className));
        lines = w.control<rt::list::ListControl>(QStringLiteral("dw_2"));
        if (lines->store()->rowCount() == 0)
            lines->store()->insertRow(0);
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        lines->setFocus();
    }
    // The line holds 00010100001 × 3 and the cursor is in its 商品代码: the cell's editor.
    QWidget* atTheCode()
    {
        EXPECT_EQ(lines->store()->setItem(1, u"spdm", QStringLiteral("00010100001")), 1);
        EXPECT_EQ(lines->store()->setItem(1, u"sl", rt::Decimal(3)), 1);
        EXPECT_EQ(lines->setRow(1), 1);
        EXPECT_EQ(lines->setColumn(u"spdm"), 1);
        return QApplication::focusWidget();
    }
    QString cell(const char16_t* column) const { return lines->store()->item(1, column).toString(); }
    static QString shownCode(QWidget* editor)
    {
        auto* box = qobject_cast<rt::list::DropDownChildBox*>(editor);
        return box ? box->shownText() : QString();
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    rt::list::ListControl* lines = nullptr;
};

TEST_P(TypedProductCode, TypedOrScannedTheWholeCodeIsTakenWithItsProduct)
{
    openWindow();
    for (const Qt::Key finish : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(finish == Qt::Key_Tab ? "Tab" : "Enter");
        QWidget* editor = atTheCode();
        ASSERT_NE(editor, nullptr);
        const QString quantity = cell(GetParam().kept);
        rt::list::test::typeText(editor, QStringLiteral("00010100002"));
        // Nothing is taken while the keys come.
        EXPECT_EQ(cell(u"spdm"), "00010100001");
        EXPECT_EQ(lines->getColumnName(), "spdm");
        press(finish);

        EXPECT_EQ(cell(u"spdm"), "00010100002");
        EXPECT_EQ(cell(u"spxx_spmc"), "手机二");
        EXPECT_EQ(cell(u"spxx_xh"), "X2");
        EXPECT_EQ(cell(u"zkdj"), QString::fromLatin1(GetParam().price));
        EXPECT_EQ(cell(GetParam().kept), quantity);
        EXPECT_EQ(said(), "");
    }
}

TEST_P(TypedProductCode, ACodeOfNoProductIsRefusedAndEscapeGivesTheOldCodeBack)
{
    openWindow();
    QWidget* editor = atTheCode();
    ASSERT_NE(editor, nullptr);
    rt::list::test::typeText(editor, QStringLiteral("00019999999"));
    press(Qt::Key_Tab);
    EXPECT_EQ(said(), "“00019999999”不是“商品代码”的有效值。");
    EXPECT_EQ(cell(u"spdm"), "00010100001");
    EXPECT_EQ(lines->getColumnName(), "spdm");

    press(Qt::Key_Escape);
    EXPECT_EQ(shownCode(editor), "00010100001");
    EXPECT_FALSE(lines->hasPendingEdit());
    // Escape in the middle of a code.
    rt::list::test::typeText(editor, QStringLiteral("000101000"));
    press(Qt::Key_Escape);
    EXPECT_EQ(shownCode(editor), "00010100001");
    press(Qt::Key_Tab);
    EXPECT_EQ(cell(u"spdm"), "00010100001");
    EXPECT_EQ(said(), "");
}

INSTANTIATE_TEST_SUITE_P(Lines, TypedProductCode,
                         ::testing::Values(Window{"w_ysd", "50.00"}, Window{"w_xsd", "80.00"},
                                           Window{"w_cprk", "50.00"}, Window{"w_ysd_cktz", "50.00", u"ywdjmx_je2"},
                                           Window{"w_ysd_qckc", "50.00"}),
                         [](const auto& info) { return std::string(info.param.className); });

} // namespace
