#include "w_cgfk_print.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/message_box.h"

namespace reports {

w_cgfk_print::w_cgfk_print(const rt::Clock& clock)
    : SettlementWindow(kPurchasePaymentLook, clock)
{
    setMaximizeBox(false);
    setResizable(false);
    pickAnyPartner();
    dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_cgfk_temp"));
    dw_2->show();
}

long w_cgfk_print::open()
{
    if (const common::st_preview* given = rt::message().powerObject<common::st_preview>())
        m_number = given->djhm;
    common::centreOnScreen(*this);
    dw_cx_qd->setTransaction(&rt::sqlca());
    dw_2->setTransaction(&rt::sqlca());
    retrieve();
    return 0;
}

void w_cgfk_print::retrieve()
{
    // The totals line speaks of a partner's period, which a single payment has not: it stays
    // empty, and the list's own sum shows the payment.
    showTotals({}, {}, {});
    showNotice();
    const PaymentStatement built = buildPaymentStatement(*dw_2->store(), *dw_cx_qd->store(), m_number);
    closeNotice();
    m_printed = {built.begin, built.end, built.partner};
    // A failed read is told: a part read would pass for the payment's statement.
    if (built.failure.failed()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + rt::warnedCause(built.failure),
                       rt::MessageIcon::StopSign);
        return;
    }
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_cx_qd->scrollToRow(dw_cx_qd->store()->rowCount());
}

SettlementWindow::PrintHeader w_cgfk_print::printHeader() const
{
    return m_printed;
}

} // namespace reports
