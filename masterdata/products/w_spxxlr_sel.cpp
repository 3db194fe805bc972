#include "w_spxxlr_sel.h"

#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace masterdata {

long w_spxxlr_sel::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    setTitle(QStringLiteral("增加记录"));
    const int row = appendProduct();
    // The model (xh) and gg are written as empty texts when left untouched.
    // Text columns take any text.
    (void)dw_1->store()->setItem(row, u"xh", QStringLiteral(""));
    (void)dw_1->store()->setItem(row, u"gg", QStringLiteral(""));
    focusProductCode();
    return 0;
}

void w_spxxlr_sel::afterSave()
{
    rt::close(this);
}

} // namespace masterdata
