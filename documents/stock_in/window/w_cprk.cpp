#include "w_cprk.h"

#include "stock_in_lists.h"
#include "stock_in_member.h"
#include "stock_in_numbers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/window/document_rows.h"
#include "documents/family/window/last_line.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/stock_line_rules.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/numbering/typed_number_check.h"
#include "documents/stock_in/print/stock_in_print.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/entry_messages.h"

namespace documents::stock_in {

DocumentNumberRule stockInRule()
{
    DocumentNumberRule rule = documentNumbers();
    rule.prefix = QStringLiteral("CR") + common::globals().uid + QStringLiteral("-");
    return rule;
}

QString stockInNumber(const QDate& date)
{
    return newNumber(stockInRule(), date).value_or(QString());
}

QDateTime dueDateOf(const QDate& date)
{
    return QDateTime(dueOnThe28th(date), QTime(0, 0));
}

w_cprk::w_cprk(const rt::Clock& clock)
    : DocumentWindow(stockInMember(), clock)
    , m_lines(std::make_unique<StockLineRules>(*this, StockLineRules::Serials::LookedUp,
                                                 [this] { if_changed = true; }))
{
    dw_spxx = control<rt::list::ListControl>(QStringLiteral("dw_spxx"));
    on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [this] { return headerChanged(); });
    on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [this] { return headerButton(); });
    tellEveryHeaderRefusal(*this);
    // Each line becomes current as it is read: after every read of the lines (a load, the
    // save's read back, 单据修改) the last line is current.
    followLastLineOnEveryRead(*dw_2);
    // A double-click on a line opens nothing; 商品选择 opens the picker.
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { takeLinesTotal(*dw_1, *dw_2); });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_cprk")); });
    on(QStringLiteral("cb_15"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_xjxt_jh")); });
}

w_cprk::~w_cprk() = default;

long w_cprk::open()
{
    if (QWidget* b_dh = dw_1->findChild<QWidget*>(QStringLiteral("b_dh")))
        b_dh->setEnabled(true);
    // A due date into its date column.
    (void)DocumentWindow::open();
    // A stock-in started at open falls due on the 28th; 增加 makes it due on the working date.
    if (if_add && dw_1->store()->rowCount() > 0)
        (void)dw_1->store()->setItem(1, u"qx", dueDateOf(common::globals().unyr));   // a due date into its date column
    if (dw_spxx)
        dw_spxx->setTransaction(&rt::sqlca());
    return 0;
}

void w_cprk::lineAdded(int row)
{
    takeOperatorsWarehouse(*dw_2->store(), row);
}

rt::Value w_cprk::summary(const rt::Value&) const
{
    // The stock-in comes from the receiving department, whose name the header holds.
    // The save has refused a header without one, so the name is never null here.
    return QString::fromUtf8(member().texts.summaryPrefix) + dw_1->store()->item(1, u"wb1").toString()
        + QStringLiteral("]");
}

long w_cprk::headerChanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if_changed = true;
    if (args.objectName == u"djhm") {
        if_xjchanged = true;
        return checkTypedNumber(args.data);
    }
    if (args.objectName == u"rq")
        renumber(int(args.row), args.data);
    return 0;
}

long w_cprk::headerButton()
{
    // 查单据 is the reopening of 单据修改.
    if (dw_1->eventArgs().objectName == u"b_dh")
        triggerEvent(QStringLiteral("cb_9"), QStringLiteral("clicked"));
    return 0;
}

void w_cprk::renumber(int row, const QString& typedDate)
{
    const QDate date = QDate::fromString(typedDate.left(10), QStringLiteral("yyyy-MM-dd"));
    // A date cleared or not readable gives no number of its own: the document keeps its number.
    if (!date.isValid())
        return;
    ld_rq = date;
    const QString number = stockInNumber(date);
    if (!number.isEmpty())
        (void)dw_1->store()->setItem(1, u"djhm", number);   // Text columns take any text.
    // A due date into its date column.
    (void)dw_1->store()->setItem(row, u"qx", dueDateOf(date));
}

void w_cprk::print()
{
    printStockIn(*dw_1, *dw_2, *dw_3, unsavedChanges());
}

void w_cprk::wf_getspxx()
{
    rt::list::ListStore* source = dw_spxx ? dw_spxx->store() : nullptr;
    if (!source)
        return;
    rt::list::ListStore& lines = *dw_2->store();
    rt::Value spmc = QString(), gg = QString(), xh = QString(), dw = QString(), yssj2 = rt::Decimal();
    const int count = source->rowCount();
    for (int i = 1; i <= count; ++i) {
        const int r = lines.insertRow(0);
        std::vector<LineValue> values;
        for (const char16_t* column : {u"spdm", u"sl", u"zkdj", u"qtje", u"dj", u"zk"})
            values.push_back({column, source->item(i, column)});
        const rt::Value sl = source->item(i, u"sl"), zkdj = source->item(i, u"zkdj"), qtje = source->item(i, u"qtje");
        const rt::Value amount = sl.isNull() || zkdj.isNull() || qtje.isNull()
            ? rt::Value()
            : rt::Value((sl.toDecimal() * zkdj.toDecimal() + qtje.toDecimal()).rounded(2));
        values.push_back({u"ysje", amount});
        // A code without a product row writes the values of the previous read again.
        rt::sqlca().selectInto(u"SELECT spmc, gg, xh, dw, yssj2 FROM spxx WHERE spdm = :spdm",
                               {{QStringLiteral("spdm"), source->item(i, u"spdm").toString()}},
                               {&spmc, &gg, &xh, &dw, &yssj2});
        values.insert(values.end(), {{u"spxx_spmc", spmc}, {u"spxx_gg", gg}, {u"spxx_xh", xh}, {u"spxx_dw", dw}, {u"cbdj", yssj2}});
        // A product whose amount no line can hold is told by the amount's label and left out.
        if (!writeLine(lines, r, values)) {
            lines.deleteRow(r);
            rt::widgets::tellRefusedValue(rt::valueInMessage(amount.toString()), dw_2->labelOf(u"ysje"));
        }
    }
    // The total the save works out again from the lines, refusing one its column cannot hold.
    if (count > 0)
        (void)dw_1->store()->setItem(1, u"je", source->item(1, u"compute_3"));
}

} // namespace documents::stock_in
