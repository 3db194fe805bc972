/*
 * Builds a window that hosts the sales line entry, so tests can drive it through real list
 * controls. The constructor creates the button and the two lists, gives the lists their layouts,
 * wires the button and creates the line entry last, on top of them. Once the class is registered,
 * a test can open the window by name.
 */
#include "sales_lines_window.h"

#include "common/lists/uo_dwsort.h"
#include "documents/sales/window/sales_lists.h"

#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_classes.h"
#include "widgets/command_button.h"

namespace test {

SalesLinesWindow::SalesLinesWindow()
    : Window(rt::WindowKind::Main)
{
    setTitle(QStringLiteral("销售单"));
    setSize(3600, 2200);
    rt::ControlBuilder build(*this);
    build.add(new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("增行[&x]"), {20, 20, 320, 96}), 0);
    dw_2 = build.add(new common::uo_dwsort(QStringLiteral("dw_2"), {20, 140, 3540, 900}), 10);
    dw_5 = build.add(new rt::list::ListControl(QStringLiteral("dw_5"), {20, 1100, 3540, 600}), 20);
    // Needs dw_2 from the lines above, since it sets the layout on it.
    useTaxedLayout(false);
    dw_5->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(documents::sales::kPlainLineList));
    dw_5->setVisible(false);
    on("cb_5", "clicked", [this] {
        // Row 0 appends; the number returned is that of the new last line.
        const int row = dw_2->store()->insertRow(0);
        // A row just added: nothing is typed into it yet to refuse the moves.
        (void)dw_2->scrollToRow(row);
        (void)dw_2->setColumn(u"ywdjmx_wb1");
        dw_2->setFocus();
    });
    lineEntry = std::make_unique<documents::sales::SalesLineEntry>(*this, *this);
}

SalesLinesWindow::~SalesLinesWindow() = default;

void SalesLinesWindow::useTaxedLayout(bool taxed)
{
    using namespace documents::sales;
    dw_2->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(taxed ? kTaxedLineList : kPlainLineList));
}

void registerSalesLinesWindow()
{
    rt::windowClasses().add(QString::fromLatin1(SalesLinesWindow::kClassName),
                            [] { return std::unique_ptr<rt::Window>(new SalesLinesWindow()); });
}

} // namespace test
