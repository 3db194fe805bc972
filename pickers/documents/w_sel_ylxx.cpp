/*
 * Sets up the item picker as a DocumentPickList with a fixed description, then changes the fonts,
 * colours and tab order that the description does not cover. The base class gets the description
 * by reference, and choose() and cancel() replace what it hands back with an st_return_ylxx.
 */
#include "w_sel_ylxx.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/st_return_ylxx.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <any>

namespace pickers {

namespace {

PickListMember itemPicker()
{
    PickListMember m;
    m.className = QStringLiteral("w_sel_ylxx");
    m.width = 1614;
    m.height = 1640;
    m.definition = QStringLiteral("d_sel_ylxx");
    m.shape = PickListShape::NumberOnly;
    // Caption and column belong together: this list searches the item name, so both are set here.
    m.searchCaption = QStringLiteral("检索(按名称): ");
    m.searchColumn = QStringLiteral("ylxx_ylmc");
    m.titleBar = false;
    m.layout = {
        .st_1 = {50, 80, 430, 64},
        .sle_1 = {480, 68, 700, 84},
        .cb_1 = {400, 1460, 361, 108},
        .cb_2 = {850, 1460, 361, 108},
        .dw_1 = {50, 220, 1504, 1160},
        .gb_1 = {27, 164, 1550, 1264},
    };
    return m;
}

const PickListMember& itemPickerMember()
{
    // Static, because the base class is given a reference; a local object would be gone before the
    // window is used.
    static const PickListMember member = itemPicker();
    return member;
}

} // namespace

w_sel_ylxx::w_sel_ylxx(const rt::Clock& clock)
    : DocumentPickList(itemPickerMember(), clock)
{
    for (QWidget* button : {static_cast<QWidget*>(cb_1), static_cast<QWidget*>(cb_2)})
        button->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 10, 700}));
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 9, 700}));
    rt::widgets::applyBackColor(*sle_1, rt::widgets::rgb(166, 202, 240));
    dw_1->setHorizontalScrollBar(false);
    // Tab runs from the buttons to the box and the list; the focus still starts in the box.
    QWidget::setTabOrder(cb_2, cb_1);
    // Each call puts its second widget right after its first, so the calls have to run in this
    // order to form the chain cb_2, cb_1, sle_1, dw_1.
    QWidget::setTabOrder(cb_1, sle_1);
    QWidget::setTabOrder(sle_1, dw_1);
}

void w_sel_ylxx::choose(int row)
{
    const rt::list::ListStore& items = *dw_1->store();
    st_return_ylxx chosen;
    chosen.yldm = items.item(row, u"ylxx_yldm").toString();
    chosen.ylmc = items.item(row, u"ylxx_ylmc").toString();
    rt::closeWithReturn(this, std::any(chosen));
}

// Returns the same type as choose(), so the opener can unpack one type and tell the cases apart by
// yldm.
void w_sel_ylxx::cancel()
{
    rt::closeWithReturn(this, std::any(st_return_ylxx::cancelled()));
}

} // namespace pickers
