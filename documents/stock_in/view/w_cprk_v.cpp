#include "w_cprk_v.h"

#include "documents/stock_in/line_entry/stock_in_line_rules.h"
#include "documents/stock_in/print/stock_in_print.h"
#include "documents/stock_in/window/stock_in_member.h"
#include "documents/stock_in/window/w_cprk.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"

namespace documents::stock_in {

namespace {

// What the view lets the operator press.
bool pressable(const QString& name)
{
    return name == u"cb_7" || name == u"cb_4";
}

} // namespace

w_cprk_v::w_cprk_v(const rt::Clock& clock)
    : DocumentWindow(stockInViewMember(), clock)
    , m_lines(std::make_unique<StockInLineRules>(*this, StockInLineRules::Serials::Ignored,
                                                 [this] { if_changed = true; }))
{
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printStockIn(*dw_1, *dw_2, *dw_3, [this] { return if_changed || if_xjchanged; }); });
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { takeLinesTotal(*dw_1, *dw_2); });
    for (const DocumentControl& c : member().controls)
        if (c.kind == DocumentControl::Kind::Button && !pressable(QString::fromLatin1(c.name)))
            control(QString::fromLatin1(c.name))->setEnabled(false);
}

w_cprk_v::~w_cprk_v() = default;

QString w_cprk_v::wf_djhm()
{
    return stockInNumber(common::globals().unyr);
}

long w_cprk_v::open()
{
    common::centreOnScreen(*this);
    const QString number = rt::message().stringParm;
    rt::Transaction& sqlca = rt::sqlca();
    for (rt::list::ListControl* list : {dw_1, static_cast<rt::list::ListControl*>(dw_2), dw_3, dw_4})
        list->setTransaction(&sqlca);
    const int headers = dw_1->store()->retrieve({number});
    if (headers == 0) {
        startNewDocument();
        dw_1->store()->setItem(1, u"qx", dueDateOf(common::globals().unyr));
    } else if (headers > 0) {
        dw_1->store()->setRow(1);
        const QDateTime date = dw_1->store()->item(1, u"rq").toDateTime();
        ld_rq = date.isValid() ? date.date() : common::globals().unyr;
    }
    // The lines stored under the number asked for, also under a new header.
    dw_2->store()->retrieve({number});
    if (headers != 0 && dw_3->store()->retrieve({number}) == 0)
        dw_3->store()->insertRow(0);
    dw_1->setEnabled(false);
    return 0;
}

} // namespace documents::stock_in
