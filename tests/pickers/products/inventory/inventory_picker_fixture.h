#pragma once

#include "tests/documents/support/document_fixture.h"
#include "list_presses.h"
#include "tests/pickers/products/tree/tree_picker_fixture.h"

#include "documents/material_issue/window/register_material_issue_windows.h"
#include "documents/material_issue/window/w_ylly.h"
#include "documents/stock_count/window/w_ysd_cktz.h"
#include "documents/stock_count/window/register_stock_count_windows.h"
#include "documents/stock_in/window/register_stock_in_windows.h"
#include "documents/stock_in/window/w_cprk.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/products/inventory/inventory_product_pickers.h"
#include "tests/pickers/products/support/document_hosts.h"

#include "common/lists/uo_dwsort.h"

namespace test {

// The stock-in, stock count and material issue with the other document windows, and the
// inventory pickers over
// three products of two categories: A (stock 12 in "01", cost 3.50), B (stock -2 in "01")
// and C (no stock). The operator has the modify right; OK messages are answered.
class InventoryPickerFixture : public TreePickerFixture {
protected:
    void SetUp() override
    {
        TreePickerFixture::SetUp();
        // The real windows first: a class name keeps the first registration it gets.
        documents::stock_in::registerStockInWindows(rt::windowClasses(), documentClock());
        documents::stock_count::registerStockCountWindows(rt::windowClasses(), documentClock());
        documents::material_issue::registerMaterialIssueWindows(rt::windowClasses(), documentClock());
        pickers::registerDocumentPickers(rt::windowClasses(), documentClock());
        pickers::registerInventoryProductPickers(rt::windowClasses());
        registerDocumentHosts(rt::windowClasses());
        signInToDocuments();
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('03', '配件'), ('01', '手机');"
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('m1', '甲厂', 'jc'), ('m2', '乙厂', 'yc');"
            "INSERT INTO spxx (spdm, spmc, xh, dw, gg, spdl, orderno, zjm, yssj1, yssj2) VALUES "
            "('C', '充电器', 'abc', '个', 'GC', '03', 'm2', 'cdq', 117.00, 10.00),"
            "('A', '甲机', 'AB1', '台', 'GA', '01', 'm1', 'jj', 20.00, 3.50),"
            "('B', '乙机', 'xAb', '台', 'GB', '03', 'm1', 'yj', 30.00, 7.00);"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'A', 12, 3.5), ('02', 'A', 1, 3.5),"
            " ('01', 'B', -2, 7);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    template <class Window>
    Window& openAs(const char* className)
    {
        return *dynamic_cast<Window*>(&open(QString::fromLatin1(className)));
    }

    // Presses the host's 商品选择; see whileOpen.
    bool pickFrom(rt::Window& host, const char* picker, const std::function<void(rt::Window&)>& steps)
    {
        return whileOpen(picker, [&host] { click(host, "cb_14"); }, steps);
    }

    // The operator's double-click on the product list, on its empty area below the rows: it
    // transfers the current row wherever it falls.
    static void doubleClick(rt::Window& w) { ::test::doubleClickBelowRows(list(w)); }

    // A line cell as a number of two places, the text it holds, or "NULL".
    static QString cell(rt::list::ListControl& lines, int row, const char* column)
    {
        const rt::Value value = lines.store()->item(row, QString::fromLatin1(column));
        if (value.isNull())
            return QStringLiteral("NULL");
        if (value.kind() == rt::Value::Kind::Text)
            return value.toString();
        return QString::fromStdString(value.toDecimal().rounded(2).toString());
    }
    static void set(rt::list::ListControl& lines, int row, const char* column, const char* number)
    {
        EXPECT_EQ(lines.store()->setItem(row, QString::fromLatin1(column), rt::Value(*rt::Decimal::parse(number))), 1);
    }
};

} // namespace test
