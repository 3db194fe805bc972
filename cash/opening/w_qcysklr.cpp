#include "w_qcysklr.h"

#include "opening_balance_dialog.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"

namespace cash {

namespace {

rt::Value partnerName(const QString& code)
{
    rt::Value name;
    rt::sqlca().selectInto(u"SELECT unit FROM yhda WHERE orderno = :code", {{QStringLiteral("code"), code}}, {&name});
    return name;
}

} // namespace

w_qcysklr::w_qcysklr()
    : EntryDialog(openingBalanceDialog(QStringLiteral("qcysk"), QStringLiteral("d_qcysklr"), QStringLiteral("orderno"),
                                       QStringLiteral("客户不能为空!"), QStringLiteral("期初应收款")))
{
}

// The name beside the code follows the code typed or chosen from the list.
long w_qcysklr::itemChanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName == u"orderno")
        (void)dw_1->store()->setItem(args.row, u"orderno_1", partnerName(args.data));   // Text columns take any text.
    return 0;
}

// The picker starts on every partner, customers and suppliers alike.
long w_qcysklr::buttonClicked()
{
    const int row = clickedRow(u"b_1");
    if (row == 0)
        return 0;
    rt::message().stringParm = QStringLiteral("-1");
    rt::open(QStringLiteral("w_sel_khxx"));
    const QString code = rt::message().stringParm.trimmed();
    if (code == u"-1")
        return 0;
    // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    (void)dw_1->store()->setItem(row, u"orderno", code);
    (void)dw_1->store()->setItem(row, u"orderno_1", partnerName(code));
    (void)dw_1->setColumn(u"je");   // the receivable is typed next, over the amount shown
    return 0;
}

} // namespace cash
