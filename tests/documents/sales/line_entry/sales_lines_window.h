#pragma once

#include "documents/sales/line_entry/sales_line_entry.h"
#include "documents/sales/line_entry/sales_line_host.h"

#include "ui/window.h"

#include <memory>

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}

namespace test {

// A document window as far as the sales line entry sees it: the sortable line list dw_2 in
// either sales line layout, the hidden work list dw_5 and the add-line button cb_5, which appends a line and
// puts the cursor in its serial cell. It keeps the state the line entry reads and writes.
class SalesLinesWindow : public rt::Window, public documents::sales::SalesLineHost {
    Q_OBJECT

public:
    static constexpr const char* kClassName = "w_test_sales_lines";

    SalesLinesWindow();
    ~SalesLinesWindow() override;

    // Shows the lines in the plain (d_xsdmx) or the tax-inclusive layout (d_xsdmx_hs); the lines
    // shown before are dropped.
    void useTaxedLayout(bool taxed);

    void markLinesChanged() override { if_changed = true; }
    int serialMatchMode() const override { return u_jq; }
    void setCrow(int row) override { m_crow = row; }
    int crow() const override { return m_crow; }
    void addLine() override { triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked")); }
    bool isNewDocument() const override { return if_add; }

    bool if_changed = false;
    bool if_add = true;
    int u_jq = 0;
    common::uo_dwsort* dw_2 = nullptr;
    rt::list::ListControl* dw_5 = nullptr;
    std::unique_ptr<documents::sales::SalesLineEntry> lineEntry;

private:
    int m_crow = 0;
};

void registerSalesLinesWindow();

} // namespace test
