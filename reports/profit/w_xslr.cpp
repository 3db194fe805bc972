/*
 * Shows sales profit lines for a period and lets the user correct their unit costs. retrieve()
 * loads the whole period and then narrows the list by category and warehouse in memory. save()
 * takes over the cell being edited, checks the right to modify, has writeCosts() update each
 * changed cost in one transaction, and then either reloads through cb_1 or rolls back and reports
 * the reason.
 */
#include "w_xslr.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/modify_right.h"
#include "common/maintenance/refused_write.h"

#include "db/failure_cause.h"
#include "db/sql_params.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

namespace reports {

w_xslr::w_xslr(const rt::Clock& clock)
    : ReportFrame(clock, QStringLiteral("销售利润报表"), QStringLiteral("d_xslr"))
{
    rt::ControlBuilder build(*this);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("商品类别"), {110, 216, 219, 64}));
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {338, 204, 500, 500}), 30);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("仓库"), {880, 216, 150, 64}));
    ddlb_2 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_2"), {1040, 204, 500, 500}), 40);
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("保存"), {2476, 64, 347, 104}), 75);
    // Text may be typed as well as chosen, so retrieve() cannot count on the box holding a name
    // from the list.
    for (rt::widgets::DropDownListBox* box : {ddlb_1, ddlb_2})
        box->setAllowEdit(true);
    for (QWidget* control : std::initializer_list<QWidget*>{st_3, ddlb_1, st_4, ddlb_2, cb_4})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    on("cb_4", "clicked", [this] { save(); });
}

void w_xslr::fill(rt::widgets::DropDownListBox& box, const QString& definition, const char* column)
{
    // The names come through a temporary list that is freed at the end of this block. If the
    // definition cannot be created, the box gets just the empty entry below.
    if (std::unique_ptr<rt::list::ListStore> names =
            rt::list::ListStore::create(rt::list::programDefinitions(), definition, nullptr)) {
        names->setTransaction(&rt::sqlca());
        names->retrieve();
        for (int row = 1; row <= names->rowCount(); ++row)
            box.addItem(names->item(row, QString::fromLatin1(column)).toString());
    }
    // The empty entry lets the user drop the filter again, because retrieve() adds no condition
    // for an empty box.
    box.addItem(QString());
}

long w_xslr::open()
{
    ReportFrame::open();
    fill(*ddlb_2, QStringLiteral("d_ck"), "ckmc");
    fill(*ddlb_1, QStringLiteral("d_spdl"), "lbmc");
    return 0;
}

void w_xslr::retrieve()
{
    rt::list::ListStore& rows = *dw_1->store();
    // The query knows the period alone. Category and warehouse are applied to the loaded rows
    // afterwards, so rows that do not match are still held in the filter buffer.
    dw_1->instance()->retrieve(periodArguments());
    const QString category = ddlb_1->text().trimmed();
    const QString warehouse = ddlb_2->text().trimmed();
    QStringList conditions;
    // A typed text is a value: a quote in it never changes the condition.
    if (!category.isEmpty())
        conditions << "v_ywdj_splb = " + rt::expr::quoteLiteral(category);
    if (!warehouse.isEmpty())
        conditions << "v_ywdj_ckmc = " + rt::expr::quoteLiteral(warehouse);
    // With both boxes filled, the two comparisons are joined by "and"; with one filled, it stands
    // alone. The filter is set on every run, so a condition from an earlier search does not
    // linger.
    rows.setFilter(conditions.join(QStringLiteral(" and ")));
    // Sorting by date and document number is asked for only when neither box narrows the list.
    rows.setSort(conditions.isEmpty() ? QStringLiteral("rq a,djhm a") : QString());
    rows.filter();
    rows.sort();
}

rt::SqlStatus w_xslr::writeCosts()
{
    const rt::list::ListStore& rows = *dw_1->store();
    const int cost = rows.columnNumber(u"cbdj");
    // Goes through the hidden rows as well as the visible ones, since a changed cost counts
    // whether or not the filter shows its row. Each buffer has its own count, and rows are
    // numbered from 1.
    for (rt::list::Buffer buffer : {rt::list::Buffer::Primary, rt::list::Buffer::Filter}) {
        const int count = buffer == rt::list::Buffer::Primary ? rows.rowCount() : rows.filteredCount();
        for (int row = 1; row <= count; ++row) {
            // Only rows whose cost was changed are written. A change in another column of the list
            // is not saved here.
            if (!rows.isItemModified(row, cost, buffer))
                continue;
            rt::SqlParams params;
            params.set(QStringLiteral("cbdj"), rows.item(row, cost, buffer));
            params.set(QStringLiteral("id"), rows.item(row, u"v_ywdj_id", buffer));
            // The line's cost goes through the view's cost trigger, by the line's key alone.
            const rt::SqlStatus status =
                rt::sqlca().execute(QStringLiteral("UPDATE v_ywdj SET cbdj = :cbdj WHERE id = :id"), params);
            if (status.failed())
                return status;
        }
    }
    // One commit covers all the updates: if the third of five fails, the return above skips it,
    // and the rollback in save() undoes the first two. A failed commit is returned to save() in
    // the same way.
    return rt::sqlca().commit();
}

void w_xslr::save()
{
    // A cost still being typed is not yet in the list. It must be taken over first, or
    // writeCosts() would not see it as modified.
    dw_1->acceptTextOrRevert();
    if (!common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    // The status is held in a local copy, so the rollback further down cannot replace the error
    // text that the messages and the log need.
    const rt::SqlStatus written = writeCosts();
    if (written.ok()) {
        // The updates went past the list's own saving, so it still has the rows marked as
        // modified. Without clearing the marks, the next save would write the same costs again.
        dw_1->store()->resetUpdate();
        rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("数据已保存成功!"));
        common::f_log(common::globals().uname, QStringLiteral("成本信息维护成功"));
        triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
        return;
    }
    // The edits stay in the list for another save.
    rt::sqlca().rollback();
    common::tellRefusalAsTheList(*dw_1->store(), written);
    rt::messageBox(QStringLiteral("请注意:"), rt::saveFailedText(written));
    // Must come before the log call, which reads the reason back from the globals' errtext.
    common::keepErrtext(written.sqlErrText);
    common::f_log(common::globals().uname, QStringLiteral("成本信息维护失败:") + common::globals().errtext);
}

void w_xslr::print()
{
    // Prints through a definition of its own, d_xslr_print, not the d_xslr shown on screen, so a
    // column changed in one may need the same change in the other.
    preview(1, QStringLiteral("d_xslr_print"), periodTitle(QStringLiteral("[销售利润(")),
            QStringLiteral("w_preview_selcol"));
}

} // namespace reports
