#include "w_ysd_qckc.h"

#include "opening_member.h"
#include "opening_numbers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "documents/family/header/dated_header_entry.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/stock_count/line_entry/opening_line_rules.h"
#include "documents/stock_count/print/stock_count_print.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::stock_count {

QString openingStockNumber(const QDate& date)
{
    return newNumber(openingNumbers(), date).value_or(QString());
}

w_ysd_qckc::w_ysd_qckc(const rt::Clock& clock)
    : DocumentWindow(openingStockMember(), clock)
    , m_lines(std::make_unique<OpeningLineRules>(*this, [this] { if_changed = true; }))
{
    bindDatedHeader(*this, openingNumbers());
    tellEveryHeaderRefusal(*this);
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printOpeningStock(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_qckc")); });
    on(QStringLiteral("cb_15"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_xjxt_jh")); });
    on(QStringLiteral("cb_17"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_sjdr_qckc")); });
}

w_ysd_qckc::~w_ysd_qckc() = default;

long w_ysd_qckc::open()
{
    if (QWidget* b_dh = dw_1->findChild<QWidget*>(QStringLiteral("b_dh")))
        b_dh->setEnabled(true);
    return DocumentWindow::open();
}

void w_ysd_qckc::lineAdded(int row)
{
    const common::AppGlobals& g = common::globals();
    if (!g.uckmc.isEmpty())
        (void)dw_2->store()->setItem(row, u"ywdjmx_ckdm", g.uckdm);   // Text columns take any text.
}

QString w_ysd_qckc::summary(const QString&) const
{
    return QString::fromUtf8(member().texts.summaryPrefix);
}

} // namespace documents::stock_count
