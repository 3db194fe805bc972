// The save and the delete of the split and assembly windows. A save writes header, product
// lines and parts lines in one transaction; the lists keep their values and row states until
// the commit has succeeded, so a failed save can be repeated whole. The stock is the
// database's: its triggers book every line inserted, reverse every line deleted, and move a
// changed line from its old product, warehouse and quantity to the new ones.
#include "assembly_window.h"

#include "assembly_controls.h"

#include "documents/family/numbering/typed_number_check.h"
#include "documents/family/window/document_messages.h"
#include "documents/family/window/document_rows.h"
#include "documents/family/window/focus_park.h"
#include "documents/family/window/last_line.h"
#include "documents/family/window/document_writer.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::assembly {

namespace {

void setIfDifferent(rt::list::ListStore& rows, int row, QStringView column, const rt::Value& value)
{
    // A line already holding the value stays unmodified, so the save sends it no update.
    if (rows.item(row, column) != value)
        (void)rows.setItem(row, column, value);   // The number and the warehouse code, texts.
}

} // namespace

bool AssemblyWindow::save()
{
    takePendingText(typedLists());
    if (!if_changed) {
        // Nothing edited since the document was started, loaded or saved: nothing is written,
        // and the operator is told that the save stored nothing.
        outcome(QStringLiteral("数据保存失败!"));
        return true;
    }
    if (dw_1->store()->rowCount() == 0)
        return false;
    if (!maySave()) {
        notice(QStringLiteral("你不具备修改数据权限"));
        if_changed = false;
        return false;
    }
    // Trimmed first, so the document and its lines store one number.
    trimTypedNumber(*dw_1->store(), 1, u"djhm");
    if (!headerChecks() || !linesHaveProducts())
        return false;
    completeDocument();
    return writeDocument();
}

bool AssemblyWindow::headerChecks()
{
    const rt::list::ListStore& header = *dw_1->store();
    const char* refusal = nullptr;
    if (isBlank(header.item(1, u"djhm")))
        refusal = "单据号码不能为空";
    else if (isBlank(header.item(1, u"ckdm")))
        refusal = "入库仓库不能为空";
    else if (isBlank(header.item(1, u"jsr")))
        refusal = "经手人不能为空";
    else if (if_xjchanged && dw_3->store()->rowCount() > 0) {
        const rt::Value amount = dw_3->store()->item(1, u"fkje");
        if (!amount.isNull() && !amount.toDecimal().isZero()) {
            if (isBlank(dw_3->store()->item(1, u"zh")))
                refusal = "付款帐户不能为空";
            else if (isBlank(header.item(1, u"orderno")))
                refusal = "进货单位不能为空";
        }
    }
    if (refusal) {
        notice(QString::fromUtf8(refusal));
        return false;
    }
    if (!numberStorable(header)) {
        notice(noDocumentNumberRefusal());
        return false;
    }
    return true;
}

bool AssemblyWindow::linesHaveProducts()
{
    // A line without product, typed into or left as 增行 added it, is refused as every document
    // refuses one: stored, it would book stock on an empty product code.
    for (common::uo_dwsort* list : {dw_2, dw_4}) {
        const rt::list::ListStore& lines = *list->store();
        for (int row = 1; row <= lines.rowCount(); ++row)
            if (isBlank(lines.item(row, u"spdm"))) {
                notice(QStringLiteral("商品明细中有空行，请检查！"));
                return false;
            }
    }
    return true;
}

void AssemblyWindow::completeDocument()
{
    rt::list::ListStore& header = *dw_1->store();
    const rt::Value number(header.item(1, u"djhm").toString());
    const rt::Value warehouse = header.item(1, u"ckdm");
    for (common::uo_dwsort* list : {dw_2, dw_4}) {
        rt::list::ListStore& lines = *list->store();
        for (int row = 1; row <= lines.rowCount(); ++row) {
            setIfDifferent(lines, row, u"djhm", number);
            setIfDifferent(lines, row, u"ywdjmx_ckdm", warehouse);
        }
    }
}

bool AssemblyWindow::writeSummary()
{
    rt::list::ListStore& header = *dw_1->store();
    // No warehouse row leaves the name empty; a warehouse whose name is null leaves no summary.
    rt::Value name{QString()};
    if (rt::sqlca()
            .selectInto(u"SELECT ckmc FROM ckxx WHERE ckdm = :ckdm", {{QStringLiteral("ckdm"), header.item(1, u"ckdm")}},
                        {&name})
            .failed())
        return false;
    // Text columns take any text, and null.
    return header.setItem(1, u"zy",
                          name.isNull() ? rt::Value()
                                        : rt::Value(QString::fromUtf8(m_member.summaryPrefix) + name.toString()
                                                    + QStringLiteral("]")))
        == 1;
}

bool AssemblyWindow::writeDocument()
{
    // No cash row and no outstanding amount: a stored document renumbered (by its date or by
    // hand) still takes its lines through the header's trigger and its cash rows with it.
    DocumentWriteSteps steps;
    steps.completeHeader = [this] { return writeSummary(); };
    const DocumentWriteResult result =
        DocumentWriter({}).writeDocument({*dw_1->store(), {dw_2->store(), dw_4->store()}}, false, steps);
    if (!result.written) {
        if (result.conflict)
            outcome(changedElsewhere(result.number));
        else
            saveFailed();
        return false;
    }
    const QString& number = result.number;
    if_add = false;
    if_changed = false;
    if_xjchanged = false;
    outcome(QStringLiteral("数据已保存成功!"));
    common::f_log(common::globals().uname, QString::fromUtf8(m_member.savedLog));
    dw_2->store()->retrieve({number});
    dw_4->store()->retrieve({number});
    followLastLine(*dw_2);
    followLastLine(*dw_4);
    return true;
}

void AssemblyWindow::deleteDocument()
{
    rt::list::ListStore& header = *dw_1->store();
    if (header.rowCount() == 0)
        return;
    // A delete needs the modify right, as in every document window.
    if (common::globals().uxgqx != QStringLiteral("1")) {
        notice(QStringLiteral("你不具备删除数据权限"));
        if_changed = false;
        return;
    }
    // What is being typed is taken as by any command, before the delete is asked about.
    takePendingText(typedLists());
    if (ask(QStringLiteral("提示"), QStringLiteral("请确认是否删除当前记录?"), false) != 1)
        return;
    // The delete empties the header under the cursor, and so does the new document after it.
    const FocusPark park(*clientArea(), *dw_1, typedLists());
    if (!isStored(header.rowStatus(1))) {
        // Never stored: nothing to delete and nothing logged; the input gives way to a new
        // document, and the operator is told the document is gone.
        triggerEvent(QStringLiteral("open"));
        notice(QStringLiteral("删除成功!"));
        return;
    }
    const QString number = header.item(1, u"djhm", rt::list::Buffer::Primary, true).toString();
    const DocumentWriteResult removed = DocumentWriter({}).deleteDocument({header, {dw_2->store(), dw_4->store()}});
    if (!removed.written) {
        deleteFailed(removed);
        loadDocument(number);
        return;
    }
    common::f_log(common::globals().uname, QStringLiteral("进货单数据删除成功"));
    triggerEvent(QStringLiteral("open"));
    notice(QStringLiteral("删除成功!"));
}

} // namespace documents::assembly
