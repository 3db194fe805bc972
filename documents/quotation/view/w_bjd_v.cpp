#include "w_bjd_v.h"

#include "documents/family/header/header_entry.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/view/view_steps.h"
#include "documents/quotation/line_entry/quotation_line_entry.h"
#include "documents/quotation/window/quotation_member.h"

#include "pickers/products/plain/pick_one_product.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "db/failure_cause.h"
#include "list/views/list_control.h"
#include "widgets/entry_messages.h"

namespace documents::quotation {

namespace {

HeaderEntryValues viewHeader()
{
    HeaderEntryValues values = headerEntryValues(quotationViewMember());
    values.renumbersOnDateEdit = false;
    values.rereadsPartnersOnPick = false;
    return values;
}

} // namespace

w_bjd_v::w_bjd_v(const rt::Clock& clock)
    : w_bjd(quotationViewMember(), viewHeader(), clock)
{
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [this] {
        chooseLineProduct();
        return 0;
    });
    disableAllButPrintAndExit();
}

long w_bjd_v::open()
{
    openFromNumberLocked(QDateTime(common::globals().unyr, QTime(0, 0)), HeaderKinds::Any);
    // The header is read-only, not disabled: its customer and 查单据 buttons work.
    lockForReading(*dw_1, *dw_2, *dw_3);
    followLastLine(*dw_2);
    return 0;
}

void w_bjd_v::chooseLineProduct()
{
    const rt::list::ListEventArgs& args = dw_2->eventArgs();
    if ((args.objectName != u"spdm" && args.objectName != u"spxx_spmc") || args.row < 1)
        return;
    const int row = args.row;
    const QString spdm = pickers::pickOneProduct();
    if (spdm == u"-1")
        return;
    // Written straight into the line, past its read-only state: no line entry runs and the
    // view stays unchanged. The model and unit keep what the line showed.
    rt::list::ListStore& lines = *dw_2->store();
    // A product whose amount the line cannot hold is told by the amount's label and not taken.
    const rt::Value before = lines.item(row, u"spdm");
    if (lines.setItem(row, u"spdm", spdm) != 1 || !fillQuotedProduct(lines, row, readProductForSale(spdm))) {
        (void)lines.setItem(row, u"spdm", before);   // the code the line held
        rt::widgets::tellRefusedValue(rt::valueInMessage(spdm), dw_2->labelOf(u"spdm"));
        return;
    }
    (void)dw_2->setColumn(u"sl");   // a text refused on the way is told and keeps the cursor
}

} // namespace documents::quotation
