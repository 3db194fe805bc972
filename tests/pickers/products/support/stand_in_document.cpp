/*
 * Builds a small document window from a StandInSpec and wires it through named events. Buttons add
 * lines or open the picker the spec names, and every line list fills its new rows from its
 * rowsInserted signal. A row therefore gets the same kind and quantity whether a button or a
 * picker inserted it.
 */
#include "stand_in_document.h"

#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

namespace test {

StandInDocument::StandInDocument(const StandInSpec& spec)
    : Window(rt::WindowKind::Main)
    , m_spec(spec)
{
    setTitle(QString::fromUtf8(spec.title));
    setSize(3600, 2200);

    rt::ControlBuilder build(*this);
    const auto button = [&](const char* name, const char* caption, int x) {
        build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), {x, 20, 320, 96}), 0);
    };
    button("cb_5", "增行", 20);
    button("cb_14", "商品选择", 360);
    button("cb_7", "打印[&P]", 1125);
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), {20, 140, 3540, 900}), 10);
    connectLines(dw_2, spec.lineKind);
    on("cb_5", "clicked", [this] {
        // m_spec is read when the button is pressed, long after the constructor's argument may be
        // gone, which is why the window keeps its own copy.
        addLine(dw_2);
        // The exchange adds a given-out line with every taken-in one.
        if (m_spec.secondPicker != nullptr)
            addLine(dw_5);
    });
    on("cb_14", "clicked", [this] {
        // Runs the add-line handler itself, so an exchange also gets its second line before the
        // picker opens.
        if (dw_2->store()->rowCount() == 0)
            triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
        rt::open(QString::fromLatin1(m_spec.picker));
    });
    if (spec.secondLineKind != 0) {
        dw_5 = build.add(new rt::list::ListControl(QStringLiteral("dw_5"), {20, 1100, 3540, 900}), 20);
        connectLines(dw_5, spec.secondLineKind);
    }
    // These handlers and cb_5 use dw_5, which exists only when secondLineKind is not 0. A spec
    // with a second picker must therefore give a second line kind too.
    if (spec.secondPicker != nullptr) {
        button("cb_17", "增行", 1500);
        button("cb_18", "商品选择", 1840);
        on("cb_17", "clicked", [this] { addLine(dw_5); });
        on("cb_18", "clicked", [this] {
            if (dw_5->store()->rowCount() == 0)
                triggerEvent(QStringLiteral("cb_17"), QStringLiteral("clicked"));
            rt::open(QString::fromLatin1(m_spec.secondPicker));
        });
    }
}

void StandInDocument::connectLines(rt::list::ListControl* lines, int lineKind)
{
    lines->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_stand_in_lines"));
    // Copied into a local so that the handler below captures plain values and needs nothing from
    // the window.
    rt::list::ListStore* rows = lines->store();
    // What this document gives a new line beyond the common initial values.
    const int quantity = m_spec.initialQuantity;
    connect(rows, &rt::list::ListStore::rowsInserted, this, [rows, lineKind, quantity](int first, int last) {
        // Both ends are included: an insert reported as 2 to 3 sets rows 2 and 3.
        for (int row = first; row <= last; ++row) {
            rows->setItem(row, u"ywdjmx_lx", lineKind);
            rows->setItem(row, u"sl", rt::Decimal(quantity));
        }
    });
}

void StandInDocument::addLine(rt::list::ListControl* lines)
{
    // The row insertRow reports is scrolled to, so that the new line is the current one when a
    // picker opens.
    const int row = lines->store()->insertRow(0);
    lines->scrollToRow(row);
}

} // namespace test
