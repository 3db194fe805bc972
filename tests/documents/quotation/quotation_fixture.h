#pragma once

#include "tests/documents/family/window/contract_fixture.h"

#include "documents/quotation/view/register_quotation_view.h"
#include "documents/quotation/window/register_quotation_windows.h"
#include "documents/quotation/window/w_bjd.h"

#include "pickers/partners/register_partner_picker_windows.h"
#include "pickers/products/tree/category_tree_pickers.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace test {

// The contract's database with R9 selling at 99.99 (and a product without price), the
// quotation window and its view registered, and the operator typing as the contract does.
class QuotationFixture : public contract::ContractFixture {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        pickers::registerCategoryTreePickers(rt::windowClasses());
        pickers::registerPartnerPickerWindows(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
                            " ('R9', '手机九', 'X9', '部', 'zzsys', '01', '001', 99.99, 60),"
                            " ('T10', '配件十', 'Y10', '个', 'zzsys', '01', '001', 10, 6)"));
    }

    static void registerQuotation(rt::WindowClasses& classes, const rt::Clock& clock)
    {
        documents::quotation::registerQuotationWindows(classes, clock);
        documents::quotation::registerQuotationView(classes, clock);
    }

    documents::quotation::w_bjd& openQuotation()
    {
        static const contract::ContractMember quotation{.className = "w_bjd", .registerWindows = registerQuotation};
        return dynamic_cast<documents::quotation::w_bjd&>(openMember(quotation));
    }

    documents::DocumentWindow& openQuotationView(const QString& number)
    {
        registerQuotation(rt::windowClasses(), documentClock());
        return openView("w_bjd_v", number);
    }

    // Types a line of `spdm` into a line 增行 adds, with its quantity.
    static void typeQuotationLine(documents::DocumentWindow& w, const char* spdm, const char* sl)
    {
        press(w, "cb_5");
        const int row = w.dw_2->store()->rowCount();
        typeInto(*w.dw_2, row, u"spdm", QString::fromLatin1(spdm));
        typeInto(*w.dw_2, row, u"sl", QString::fromLatin1(sl));
    }

    // A quotation for K1 typed and saved in `w`, its lines `lines` products of 2 each.
    QString saveQuotation(documents::DocumentWindow& w, std::initializer_list<const char*> lines)
    {
        typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("华强电讯"));
        for (const char* spdm : lines)
            typeQuotationLine(w, spdm, "2");
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        return number(w);
    }

    // A quotation stored straight into the tables: header `djhm` of `rq`, no lines.
    static void storeQuotation(const QString& djhm, const char* rq = "2014-04-11 00:00:00")
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr) VALUES ('%1', '%2', 20, 'K1', 'A')")
                 .arg(djhm, QString::fromLatin1(rq)));
    }

    // The window `w` active again after a modal window it opened has closed.
    static void activate(documents::DocumentWindow& w)
    {
        QApplication::setActiveWindow(w.widget()->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()->window()));
    }

    // Enter pressed in the header's field `column`; the column the cursor stands in then.
    static QString enterInHeader(documents::DocumentWindow& w, const char16_t* column)
    {
        w.dw_1->setFocus();
        EXPECT_EQ(w.dw_1->setColumn(QStringView(column)), 1);
        QCoreApplication::processEvents();
        rt::testing::typeKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        return w.dw_1->getColumnName();
    }

    // Double-clicks the cell of `column` in line `row`.
    static void doubleClick(documents::DocumentWindow& w, int row, const char16_t* column)
    {
        QWidget* rows = w.dw_2->gridView()->viewport();
        const QRect cell = w.dw_2->objectRect(row, column);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseDClick(rows, Qt::LeftButton, {}, rows->mapFrom(w.dw_2, cell.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
    }

    static QString lineCell(documents::DocumentWindow& w, int row, const char16_t* column)
    {
        return w.dw_2->store()->item(row, column).toString();
    }
};

} // namespace test
