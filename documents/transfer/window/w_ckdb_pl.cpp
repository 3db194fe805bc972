#include "w_ckdb_pl.h"

#include "transfer_member.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "documents/family/header/document_header_host.h"
#include "documents/family/header/header_entry.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/stock_line_rules.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/last_line.h"
#include "documents/family/window/document_messages.h"
#include "documents/transfer/line_entry/transfer_line_entry.h"
#include "documents/transfer/print/transfer_print.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window_functions.h"

namespace documents::transfer {

namespace {

// The columns an out-line copies from its in-line.
constexpr const char16_t* kCopiedColumns[] = {u"spdm", u"sl", u"dj", u"zk", u"zkdj", u"qtje", u"ysje",
                                              u"yfje", u"bz", u"cbdj", u"ywdjmx_wb1"};

// The in-line cells the operator types into most, besides 备注 which the shared definition marks:
// on the window's own lines the current row shows cyan in each of them.
void markCurrentLineInTypedCells(rt::list::ListControl& lines)
{
    QString statement;
    for (const char* column : {"spdm", "sl", "zkdj", "qtje", "bz"})
        statement += QString::fromLatin1(column)
            + QStringLiteral(".background.color='15793151\tif(getrow()=currentrow(),rgb(0,255,255),15793151)' ");
    lines.instance()->modify(statement);
}

} // namespace

QString defaultPartner()
{
    rt::Value partner;
    rt::sqlca().selectInto(u"SELECT max(orderno) FROM yhda", {}, {&partner});
    return partner.isNull() ? QString() : partner.toString();
}

w_ckdb_pl::w_ckdb_pl(const rt::Clock& clock)
    : DocumentWindow(transferMember(), clock)
    , m_hosts(std::make_unique<DocumentHeaderHost>(*this))
{
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, headerEntryValues(member()));
    m_lines = std::make_unique<TransferLineEntry>(*this, TransferLineEntry::Serials::AsTyped,
                                                  [this](int row) { uo_setch(row); });
    tellEveryHeaderRefusal(*this);
    // Each in-line becomes current as it is read: after a load, a step, 单据修改 and the save's
    // read back the last line is current and in view.
    followLastLineOnEveryRead(*dw_2);
    markCurrentLineInTypedCells(*dw_2);
    on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { takeLinesTotal(*dw_1, *dw_2); });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printTransfer(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_ckdb")); });
    on(QStringLiteral("cb_17"), QStringLiteral("clicked"), [this] { importSerials(); });
    on(QStringLiteral("cb_14"), QStringLiteral("clicked"), [this] { chooseProducts(); });
}

w_ckdb_pl::~w_ckdb_pl() = default;

long w_ckdb_pl::open()
{
    ls_orderno = defaultPartner();
    const QString& partner = ls_orderno;
    if (partner.isEmpty()) {
        notice(QStringLiteral("无往来单位，请先输入往来单位信息"));
        // Left open, the window's lists would stand unbound and every command on them fail.
        rt::close(this);
        return 1;
    }
    const QString number = rt::message().stringParm;
    rt::message().stringParm.clear();
    DocumentWindow::open();
    dw_5->store()->retrieve({QStringLiteral("-1")});
    m_outLinesNumber.clear();
    if (!number.isEmpty() && number != QStringLiteral("-1")) {
        loadDocument(number);
        return 0;
    }
    if_changed = false;
    return 0;
}

void w_ckdb_pl::documentStarted()
{
    if (!ls_orderno.isEmpty() && dw_1->store()->rowCount() > 0)
        (void)dw_1->store()->setItem(1, u"orderno", ls_orderno);   // Text columns take any text.
}

void w_ckdb_pl::uo_setch(int row)
{
    emptySerial(*dw_2->store(), row);
}

bool w_ckdb_pl::linesAcceptable()
{
    const rt::list::ListStore& lines = *dw_2->store();
    // Told only when the document was changed, after its header passed its checks.
    if (lines.rowCount() == 0) {
        notice(QStringLiteral("无商品明细，请直接删除整张单据！"));
        return false;
    }
    // A code of blanks names no product either: stored, its stock would move under that code.
    for (int line = 1; line <= lines.rowCount(); ++line)
        if (lines.item(line, u"spdm").toString().trimmed().isEmpty()) {
            notice(QStringLiteral("商品明细有空行，请检查！"));
            return false;
        }
    // A line of no quantity moves nothing and is refused as one of 0; stored, a later save
    // would drop it as such (writeOwnRows).
    for (int line = 1; line <= lines.rowCount(); ++line) {
        const rt::Value quantity = lines.item(line, u"sl");
        if (quantity.isNull() || quantity.toDecimal().isZero()) {
            notice(QStringLiteral("进货数量不能为零"));
            return false;
        }
    }
    return true;
}

rt::Value w_ckdb_pl::warehouseName(const QString& column) const
{
    rt::Value name{QString()};   // a code without a warehouse row names the empty text
    rt::sqlca().selectInto(u"SELECT ckmc FROM ckxx WHERE ckdm = :ckdm",
                           {{QStringLiteral("ckdm"), dw_1->store()->item(1, column)}}, {&name});
    return name;
}

rt::Value w_ckdb_pl::summary(const rt::Value&) const
{
    const rt::Value from = warehouseName(QStringLiteral("ph"));
    const rt::Value to = warehouseName(QStringLiteral("ckdm"));
    if (from.isNull() || to.isNull())
        return rt::Value();   // text joined to a null is null
    return QStringLiteral("仓库调拨从[") + from.toString() + QStringLiteral("]到[") + to.toString() + QStringLiteral("]");
}

bool w_ckdb_pl::writeOwnRows(const QString& number)
{
    rt::Transaction& sqlca = rt::sqlca();
    const rt::SqlParams transfer{{QStringLiteral("djhm"), number}};
    // Every line of this transfer leaves the source anew: the stored copies go first (their
    // quantities return to the old source), then the copies of the lines as they stand. The
    // in-lines stay for the lines' own write: one stored without a quantity is a row the list
    // holds and writes with the quantity typed since (or deletes), and removed here first its
    // write would find no row and the save take it for a change by another operator.
    if (sqlca.execute(u"DELETE FROM ywdjmx WHERE djhm = :djhm AND lx = 4", transfer).failed())
        return false;
    rt::list::ListStore& out = *dw_5->store();
    out.reset();
    const rt::list::ListStore& in = *dw_2->store();
    const rt::Value source = dw_1->store()->item(1, u"ph");
    for (int line = 1; line <= in.rowCount(); ++line) {
        const int row = out.insertRow(0);
        // The out-line is a copy of the in-line, in columns of the same types.
        (void)out.setItem(row, u"djhm", number);
        for (const char16_t* column : kCopiedColumns)
            (void)out.setItem(row, column, in.item(line, column));
        (void)out.setItem(row, u"ywdjmx_ckdm", source);
        (void)out.setItem(row, u"ywdjmx_lx", 4);
    }
    m_outLinesNumber = number;
    return out.update() == 1;
}

void w_ckdb_pl::ownRowsSettled(bool committed)
{
    rt::list::ListStore& out = *dw_5->store();
    if (committed) {
        out.resetUpdate();
        return;
    }
    // Rolled back: the stored copies are those of the transfer as it was loaded.
    const QString stored = dw_1->store()->item(1, u"djhm", rt::list::Buffer::Primary, true).toString();
    out.discardUpdate();
    out.retrieve({stored.isEmpty() ? QStringLiteral("-1") : stored});
}

void w_ckdb_pl::linesReadBack(const QString&)
{
    dw_5->store()->retrieve({m_outLinesNumber});
}

void w_ckdb_pl::documentLoaded(const QString& number)
{
    // Every load reads the stored out-lines, the opening by number too: the list then always
    // holds what the next save replaces.
    dw_5->store()->retrieve({number});
    m_outLinesNumber = number;
}

void w_ckdb_pl::chooseProducts()
{
    if (dw_2->store()->rowCount() == 0)
        triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
    // The picker writes into the current line: without one (增行 refused) it is not opened.
    if (dw_2->store()->rowCount() == 0)
        return;
    rt::open(QString::fromLatin1(member().productPicker));
}

void w_ckdb_pl::importSerials()
{
    rt::open(QStringLiteral("w_sjdr_ckdb"));
}

} // namespace documents::transfer
