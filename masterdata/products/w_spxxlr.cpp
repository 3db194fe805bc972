/*
 * Opens the product dialog for adding (lx 1) or modifying (lx 2) and decides what follows a save.
 * Adding starts from the current row of the open product list and, after each save, from the
 * product just saved, so the dialog stays open. Modifying loads one record by spdm and closes
 * after the save with a record that carries the code.
 */
#include "w_spxxlr.h"

#include "common/lists/uo_dwsort.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"

#include <any>

namespace masterdata {

namespace {

const common::RecordKey kProductKey{common::RecordKey::Field::Bh, QStringLiteral("spdm")};

// The product list while it is open; null otherwise.
rt::list::ListControl* productList()
{
    rt::Window* list = rt::findWindow(QStringLiteral("w_spxx"));
    return list && list->isOpen() ? list->control<rt::list::ListControl>(QStringLiteral("dw_khxx")) : nullptr;
}

} // namespace

long w_spxxlr::open()
{
    common::centreOnScreen(*this);
    const st_appstyle request = common::openingRequest();
    // Kept in the member because afterSave chooses by it between closing and starting the next
    // product.
    lx = request.lx;
    dw_1->setTransaction(&rt::sqlca());
    if (lx == 1) {
        setTitle(QStringLiteral("增加记录"));
        const rt::list::ListControl* list = productList();
        appendProduct(list ? list->store() : nullptr, list ? list->getRow() : 0);
        focusProductCode();
    } else if (lx == 2) {
        setTitle(QStringLiteral("修改记录"));
        if (common::retrieveRequestedRecord(*dw_1->instance(), request, kProductKey) < 1) {
            // Deleted meanwhile, or its category is gone: nothing to change.
            rt::messageBox(QStringLiteral("提示框"), QStringLiteral("该商品信息已不存在!"));
            st_return back;
            back.lx = 4;
            back.bh = request.bh;
            // The close is posted so that open can return first; back is captured by value because
            // the local is gone when the lambda runs.
            post([this, back] { rt::closeWithReturn(this, std::any(back)); });
            return 0;
        }
        dw_1->setFocus();
        showMinorCategoriesOf(dw_1->store()->item(1, u"spdl").toString());
    }
    return 0;
}

void w_spxxlr::afterSave()
{
    rt::list::ListStore& form = *dw_1->store();
    const int saved = dw_1->getRow();
    if (lx != 1) {
        st_return back;
        back.lx = 1;
        // Read from the saved row, not from the request, so a code changed in the form is the one
        // returned.
        back.bh = form.item(saved, u"spdm").toString();
        rt::closeWithReturn(this, std::any(back));
        return;
    }
    if (rt::list::ListControl* list = productList())
        list->store()->retrieve();
    // The saved row serves as the source of the new one.
    const int row = appendProduct(&form, saved);
    showMinorCategoriesOf(form.item(row, u"spdl").toString());
    focusProductCode();
}

} // namespace masterdata
