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
// puts the cursor in its serial cell. It keeps the state the line entry reads and counts the
// times the entry marks the lines changed.
class SalesLinesWindow : public rt::Window, public documents::sales::SalesLineHost {
    Q_OBJECT

public:
    static constexpr const char* kClassName = "w_test_sales_lines";

    SalesLinesWindow();
    ~SalesLinesWindow() override;

    // Shows the lines in the plain (d_xsdmx) or the tax-inclusive layout (d_xsdmx_hs); the lines
    // shown before are dropped.
    void useTaxedLayout(bool taxed);

    void markLinesChanged() override { ++m_lineMarks; }
    int serialMatchMode() const override { return u_jq; }
    void setCrow(int row) override { m_crow = row; }
    int crow() const override { return m_crow; }
    void addLine() override { triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked")); }
    bool isNewDocument() const override { return m_new; }

    // How often the line entry has marked the lines changed so far.
    int lineMarks() const { return m_lineMarks; }
    // The document counts as stored from now on, as after its first save or a navigation.
    void treatAsStored() { m_new = false; }

    int u_jq = 0;
    common::uo_dwsort* dw_2 = nullptr;
    rt::list::ListControl* dw_5 = nullptr;
    std::unique_ptr<documents::sales::SalesLineEntry> lineEntry;

private:
    int m_crow = 0;
    int m_lineMarks = 0;
    bool m_new = true;
};

void registerSalesLinesWindow();

} // namespace test
