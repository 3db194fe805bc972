#include "w_ysd_cktz.h"

#include "count_member.h"
#include "count_numbers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "documents/family/window/last_line.h"
#include "documents/family/header/dated_header_entry.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_messages.h"
#include "documents/stock_count/line_entry/count_line_rules.h"
#include "documents/stock_count/line_entry/line_amounts.h"
#include "documents/stock_count/print/stock_count_print.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

#include <QSet>

namespace documents::stock_count {

QString stockCountNumber(const QDate& date)
{
    return newNumber(countNumbers(), date).value_or(QString());
}

w_ysd_cktz::w_ysd_cktz(const rt::Clock& clock)
    : DocumentWindow(stockCountMember(), clock)
    , m_lines(std::make_unique<CountLineRules>(*this, [this] { if_changed = true; }))
{
    bindDatedHeader(*this, countNumbers(), [](DocumentWindow& w) {
        return w.dw_1->eventArgs().objectName == u"ckdm" ? static_cast<w_ysd_cktz&>(w).warehouseChanged() : 0;
    });
    // No itemerror of the header's own: its refusals are answered by the sortable list alone, a
    // cleared value without a word and any other told.

    // Each line becomes current as it is read: after every read of the lines (a load, the
    // save's read back, 单据修改) the last line is current.
    followLastLineOnEveryRead(*dw_2);
    // A double-click on a line opens nothing; 商品选择 opens the picker.
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printStockCount(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_cktz")); });
    on(QStringLiteral("cb_15"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_xjxt_jh")); });
}

w_ysd_cktz::~w_ysd_cktz() = default;

long w_ysd_cktz::open()
{
    if (QWidget* b_dh = dw_1->findChild<QWidget*>(QStringLiteral("b_dh")))
        b_dh->setEnabled(true);
    return DocumentWindow::open();
}

rt::Value w_ysd_cktz::summary(const rt::Value&) const
{
    return QString::fromUtf8(member().texts.summaryPrefix);
}

bool w_ysd_cktz::linesAcceptable()
{
    return countLinesAcceptable(*dw_2->store());
}

void w_ysd_cktz::completeLines()
{
    roundAmountsForStoring(*dw_2->store());
}

bool countLinesAcceptable(const rt::list::ListStore& lines)
{
    QSet<QString> counted;
    for (int line = 1; line <= lines.rowCount(); ++line) {
        const QString spdm = lines.item(line, u"spdm").toString().trimmed();
        if (spdm.isEmpty() || lines.item(line, u"ywdjmx_je2").isNull()) {
            notice(QString::fromUtf8(stockCountMember().texts.quantityMissing));
            return false;
        }
        if (counted.contains(spdm)) {
            notice(QStringLiteral("商品[%1]在盘点单中重复,请检查!").arg(spdm));
            return false;
        }
        counted.insert(spdm);
    }
    return true;
}

long w_ysd_cktz::warehouseChanged()
{
    // The book quantities of the lines belong to the warehouse they were read from.
    if (dw_2->store()->rowCount() == 0)
        return 0;
    notice(QStringLiteral("当前已有商品明细，不允许修改盘点仓库。盘点单将退出，请重新录入数据，后者删除原数据"));
    if_changed = false;
    if_xjchanged = false;
    if_add = false;
    rt::close(this);
    // The count is gone with its window: the warehouse chosen is dropped without a word more.
    return 2;
}

} // namespace documents::stock_count
