/*
 * Sets up the opening-stock window on top of the document family's. The base class is built first
 * from openingStockMember, because OpeningLineRules then looks up dw_2 in the finished window. The
 * constructor body binds the header, the line list and the buttons; opening, new lines and the
 * summary are handled in overrides. The line rules report edits through if_changed.
 */
#include "w_ysd_qckc.h"

#include "opening_member.h"
#include "opening_numbers.h"

#include "common/lists/uo_dwsort.h"
#include "documents/family/header/dated_header_entry.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_rows.h"
#include "documents/family/window/last_line.h"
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
    // Each line becomes current as it is read: after every read of the lines (a load, the
    // save's read back, 单据修改) the last line is current.
    followLastLineOnEveryRead(*dw_2);
    // The unsaved-changes check is handed over as a callable, so printing can ask it at the moment
    // it needs the answer.
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printOpeningStock(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_qckc")); });
    on(QStringLiteral("cb_15"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_xjxt_jh")); });
    on(QStringLiteral("cb_17"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_sjdr_qckc")); });
}

w_ysd_qckc::~w_ysd_qckc() = default;

long w_ysd_qckc::open()
{
    // The header may have no b_dh child, in which case nothing is enabled. The button is set
    // before the base class's open runs.
    if (QWidget* b_dh = dw_1->findChild<QWidget*>(QStringLiteral("b_dh")))
        b_dh->setEnabled(true);
    return DocumentWindow::open();
}

void w_ysd_qckc::lineAdded(int row)
{
    takeOperatorsWarehouse(*dw_2->store(), row);
}

rt::Value w_ysd_qckc::summary(const rt::Value&) const
{
    // The partner's name is left out: the summary is the fixed prefix, the same for every
    // document.
    return QString::fromUtf8(member().texts.summaryPrefix);
}

} // namespace documents::stock_count
