#pragma once

#include "pickers/products/transfer/product_line_host.h"

#include "ui/window.h"

#include <QString>

namespace rt::list {
class ListControl;
}

namespace test {

// What a stand-in gives of its document: the name it is registered under, the picker its
// product button opens, the line kind of each line list (dw_5 only where the document has a
// second one, and cb_18 opens `secondPicker` for it), and the quantity a new line starts with.
struct StandInSpec {
    const char* className;
    const char* title;
    const char* picker;
    int lineKind;
    int secondLineKind = 0;
    const char* secondPicker = nullptr;
    int initialQuantity = 1;
};

// A document window as far as the product pickers see it: the line list dw_2 (and dw_5), the
// add-line buttons cb_5 (and cb_17), the product buttons cb_14 (and cb_18), which add a line
// first when their list is empty and then open the picker, and the print button cb_7 whose
// position the pickers read. A picker's write sets if_changed.
class StandInDocument : public rt::Window, public pickers::ProductLineHost {
    Q_OBJECT

public:
    explicit StandInDocument(const StandInSpec& spec);

    void markLinesChanged() override { if_changed = true; }

    bool if_changed = false;
    rt::list::ListControl* dw_2 = nullptr;
    rt::list::ListControl* dw_5 = nullptr;

private:
    void connectLines(rt::list::ListControl* lines, int lineKind);
    void addLine(rt::list::ListControl* lines);

    StandInSpec m_spec;
};

} // namespace test
