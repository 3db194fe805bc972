/*
 * Runs a partner's settlement statement on the statement console, with a SettlementLook supplying
 * all that differs between purchase payments and sales receipts. A search fills the visible list
 * dw_cx_qd from the hidden work list dw_2 through buildSettlementStatement, then writes the totals
 * into the list's text objects. Printing and opening a document both read that visible list, so
 * they follow what the last search left there. The retrieval and the print header are virtual,
 * which lets a derived window change the source of the rows and the names on the form while
 * sharing the rest.
 */
#include "settlement_window.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <any>

namespace reports {

// The fields are filled by position, in the order SettlementLook declares them. Title, print title
// and hint are read as UTF-8, the list and window names as Latin-1, so those names have to stay
// plain ASCII.
const SettlementLook kPurchasePaymentLook{"采购付款", "d_cgfk", "d_cgfk_temp_1", "d_cgfk_print",
                                          "进   货   付   款   单", "双击进货单号查看凭证", "w_ysd_v", "gys",
                                          kPurchasePayments};
const SettlementLook kSalesReceiptLook{"销售收款", "d_xsskd", "d_xssk_temp_1", "d_xssk_print",
                                       "销   售   收   款   单", "双击销售单号查看凭证", "w_xsd_v", "kh",
                                       kSalesReceipts};

// The look is kept by reference, so it must outlive the window; the two looks above do, being
// namespace-scope objects.
SettlementWindow::SettlementWindow(const SettlementLook& look, const rt::Clock& clock)
    : StatementConsole(QString::fromUtf8(look.title), QString::fromLatin1(look.statement),
                       QString::fromLatin1(look.picker), clock)
    , m_look(look)
{
    rt::ControlBuilder build(*this);
    st_6 = build.add(new rt::widgets::StaticText(QStringLiteral("st_6"), QString::fromUtf8(look.hint), {96, 392, 763, 72}));
    st_6->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), {937, 808, 1454, 708}), 20);
    dw_2->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(look.work));
    dw_2->hide();
    // The call is resolved at the click, when the object is complete, so a derived window's own
    // retrieve runs from this handler.
    on("cb_1", "clicked", [this] { retrieve(); });
    on("cb_3", "clicked", [this] { printStatement(); });
    on("dw_cx_qd", "doubleclicked", [this] {
        openDocument();
        return 0L;
    });
}

long SettlementWindow::open()
{
    // The console's open gives the visible list its transaction and fills dates and partners; the
    // work list belongs to this class and is connected here, before any search can use it.
    StatementConsole::open();
    dw_2->setTransaction(&rt::sqlca());
    return 0;
}

void SettlementWindow::showTotals(const QString& je, const QString& paid, const QString& open)
{
    // With no list instance there is nowhere to write the texts, and the call does nothing. Empty
    // strings clear the three totals.
    if (rt::list::ListInstance* shown = dw_cx_qd->instance()) {
        shown->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(je));
        shown->setObjectProperty(QStringLiteral("t_2"), QStringLiteral("text"), rt::Value(paid));
        shown->setObjectProperty(QStringLiteral("t_3"), QStringLiteral("text"), rt::Value(open));
    }
}

void SettlementWindow::retrieve()
{
    // Neither rows nor totals of an earlier statement stay beside a refused or failed one.
    dw_cx_qd->store()->reset();
    showTotals({}, {}, {});
    showNotice();
    // The notice is already open, so this exit has to close it too, as does the normal path before
    // any error message appears.
    if (!partnerChosen()) {
        closeNotice();
        return;
    }
    const SettlementTotals totals = buildSettlementStatement(rt::sqlca(), *dw_2->store(), *dw_cx_qd->store(),
                                                             m_look.side, em_1->date(), em_2->date(), ddlb_1->text());
    closeNotice();
    // A failed read is told and leaves no rows or totals: a part read would pass for the statement.
    if (totals.failure.failed()) {
        // The builder may have filled rows before its sum failed, so the list is emptied again;
        // the totals were cleared at the start and need no second call.
        dw_cx_qd->store()->reset();
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + rt::warnedCause(totals.failure),
                       rt::MessageIcon::StopSign);
        return;
    }
    showTotals(QString::fromStdString(totals.je.toString()), QString::fromStdString(totals.paid.toString()),
               QString::fromStdString(totals.open.toString()));
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_cx_qd->scrollToRow(dw_cx_qd->store()->rowCount());
}

SettlementWindow::PrintHeader SettlementWindow::printHeader() const
{
    return {em_1->date(), em_2->date(), ddlb_1->text()};
}

void SettlementWindow::printStatement()
{
    // Taken through the virtual call, so the partner looked up below and the names on the form
    // come from the same header, whether from the console's boxes or from a single payment's rows.
    const PrintHeader header = printHeader();
    rt::Value dz, dh, yhdm, khyh, khzh;
    rt::sqlca().selectInto(u"SELECT address, phone, orderno, bank, account FROM yhda WHERE unit = :unit",
                           {{QStringLiteral("unit"), rt::Value(header.partner)}}, {&dz, &dh, &yhdm, &khyh, &khzh});
    // A null column becomes empty text, so a partner without a phone number, say, prints the
    // address alone.
    const auto text = [](const rt::Value& value) { return value.isNull() ? QString() : value.toString(); };
    const common::AppGlobals& g = common::globals();
    common::st_preview preview;
    preview.bz = -5;
    preview.s_dataname = QString::fromLatin1(m_look.print);
    preview.d_dataname = dw_cx_qd->instance();
    preview.text[1] = QString::fromUtf8(m_look.printTitle);
    preview.text[2] = header.begin.toString(QStringLiteral("yyyy-MM-dd"));
    preview.text[3] = header.end.toString(QStringLiteral("yyyy-MM-dd"));
    preview.text[4] = header.partner;
    // Each part is trimmed before joining and nothing is put between them: "Road 1 " and " 555"
    // print as "Road 1555".
    preview.text[5] = text(dz).trimmed() + text(dh).trimmed();
    preview.text[6] = text(yhdm);
    preview.text[7] = text(khyh).trimmed() + text(khzh).trimmed();
    preview.text[8] = g.ugsmc;
    preview.text[9] = g.ugsdz.trimmed() + g.ulxdh.trimmed();
    preview.text[10] = g.udwsh.trimmed();
    preview.text[11] = g.ukhyh.trimmed() + g.uyhzh.trimmed();
    preview.text[12] = g.uname;
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

void SettlementWindow::openDocument()
{
    const rt::list::ListEventArgs& clicked = dw_cx_qd->eventArgs();
    // Checked first, so a double-click on another column stays silent even when the list is empty.
    if (clicked.objectName != QLatin1String("djhm"))
        return;
    const rt::list::ListStore& rows = *dw_cx_qd->store();
    if (rows.rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无单据可查看!"));
        return;
    }
    // Rows count from 1; a click that falls on no data row is dropped before item is asked for it.
    if (clicked.row < 1 || clicked.row > rows.rowCount())
        return;
    const rt::Value number = rows.item(clicked.row, u"djhm");
    // The builders write the number on the first row of each run of a document's rows, so a
    // double-click on a following row finds it blank and opens nothing.
    if (!number.isNull() && !number.toString().isEmpty())
        rt::openWithParm(QString::fromLatin1(m_look.view), number.toString());
}

} // namespace reports
