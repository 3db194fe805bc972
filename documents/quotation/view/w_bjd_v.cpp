#include "w_bjd_v.h"

#include "documents/family/header/header_entry.h"
#include "documents/family/view/view_steps.h"
#include "documents/quotation/window/quotation_member.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/views/list_control.h"

namespace documents::quotation {

namespace {

HeaderEntryValues viewHeader()
{
    HeaderEntryValues values = headerEntryValues(quotationViewMember());
    values.renumbersOnDateEdit = false;
    return values;
}

} // namespace

w_bjd_v::w_bjd_v(const rt::Clock& clock)
    : w_bjd(quotationViewMember(), viewHeader(), clock)
{
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    disableAllButPrintAndExit();
}

long w_bjd_v::open()
{
    openFromNumberLocked(QDateTime(common::globals().unyr, QTime(0, 0)));
    dw_2->setReadOnly(true);
    dw_3->setReadOnly(true);
    followLastLine(*dw_2);
    return 0;
}

} // namespace documents::quotation
