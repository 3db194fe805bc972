/*
 * Retrieves the production report for the month in text[10], either through the layout already
 * loaded or through the one named in text[12], its select narrowed to the record's warehouses. The
 * narrowed select serves one retrieval, then the designed one is put back. The captions come last,
 * so that they land on whichever layout is then in place.
 */
#include "preview_modes.h"
#include "preview_window.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"

namespace common {

namespace {

// A string literal of SQL: in single quotes, each quote inside doubled.
QString sqlLiteral(QString value)
{
    // The text a'b becomes 'a''b'.
    return QLatin1Char('\'') + value.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// "and ckdm in ('01', '03', …)": the thirty warehouse codes of the record, empty ones
// included, each as a quoted literal.
QString warehouseCondition(const st_preview& record)
{
    QStringList codes;
    for (int i = 1; i <= record.ckdm.size(); ++i)
        codes << sqlLiteral(record.ckdm[i]);
    return QStringLiteral("and ckdm in (%1)").arg(codes.join(QStringLiteral(", ")));
}

} // namespace

void prepareProductionReport(PreviewWindow& preview)
{
    const st_preview& record = preview.record();
    const QList<rt::Value> month{rt::Value(record.text[10])};
    const QString form = record.text[11];
    // Only a blank text that is not null keeps the loaded layout; a null one takes the warehouse
    // branch.
    if (!form.isNull() && form.trimmed().isEmpty()) {
        preview.retrieve(month);
    } else if (preview.dw_pre->setDataObject(rt::list::programDefinitions(), record.text[12]) < 0) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("打印格式 %1 不能装入!\n%2")
                                                   .arg(record.text[12], preview.dw_pre->lastError()),
                       rt::MessageIcon::Exclamation);
    } else {
        rt::list::ListInstance& report = *preview.dw_pre->instance();
        const QString designed = report.sqlSelect();
        // The condition opens with "and", so the designed select has to end within its where
        // clause, and an order by can only follow the condition.
        QString narrowed = designed + QLatin1Char(' ') + warehouseCondition(record);
        if (record.text[12] == u"d_scbb_dwgc_scbh_fck")
            narrowed += QStringLiteral(" order by v_mrscb_dwgc_fck.htno asc");
        preview.dw_pre->store()->reset();
        if (report.setSqlSelect(narrowed) < 0) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + report.lastError(),
                           rt::MessageIcon::StopSign);
        } else {
            // The opening bound the transaction before this layout was loaded, so it is bound
            // again ahead of the retrieval.
            report.setTransaction(&rt::sqlca());
            preview.retrieve(month);
            report.setSqlSelect(designed);
        }
    }
    preview.setNumberedTexts(3);
}

} // namespace common
