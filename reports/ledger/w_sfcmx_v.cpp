#include "w_sfcmx_v.h"

#include "console/console_pickers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sql_params.h"
#include "ui/control_builder.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace reports {

w_sfcmx_v::w_sfcmx_v()
    : LedgerWindow(rt::WindowKind::Popup, QStringLiteral("商品收,发,存细帐"), ledger::LedgerKinds::filtered())
{
    setResizable(true);
    setSize(4224, 2328);
    rt::ControlBuilder build(*this);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("商品代码："), {1230, 84, 290, 64}));
    st_5 = build.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("仓库："), {2340, 84, 180, 64}));
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {2525, 72, 500, 500}), 50);
    cb_8 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_8"), QStringLiteral("..."), {3035, 68, 110, 96}), 60);
    st_7 = build.add(new rt::widgets::StaticText(QStringLiteral("st_7"), QStringLiteral("注:加上检索条件,可加快检索速度."),
                                                 {110, 230, 1200, 64}));
    for (QWidget* control : std::initializer_list<QWidget*>{st_4, st_5, ddlb_1, cb_8, st_7})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    ddlb_1->setSorted(true);
    ddlb_1->setAllowEdit(true);
    on("cb_8", "clicked", [this] { pickWarehouseInto(*ddlb_1); });
}

long w_sfcmx_v::open()
{
    w_autosize::open();
    f_center();
    const QDate workingDate = common::globals().unyr;
    em_1->setText(workingDate.addDays(-30).toString(QStringLiteral("yyyy-MM-dd")));
    em_2->setText(workingDate.toString(QStringLiteral("yyyy-MM-dd")));
    sle_1->setText(QString());
    bindLists();
    fillWarehouseBox(*ddlb_1, cb_8);
    dw_cx->setReadOnly(true);
    return 0;
}

void w_sfcmx_v::addConditions(QStringList& conditions, rt::SqlParams& values) const
{
    // The code as typed, blanks included.
    if (!sle_1->text().trimmed().isEmpty()) {
        conditions << QStringLiteral("ywdjmx.spdm = :ledger_spdm");
        values.set(QStringLiteral("ledger_spdm"), rt::Value(sle_1->text()));
    }
    const QString warehouse = ddlb_1->text().trimmed();
    if (!warehouse.isEmpty() && warehouse != u"none") {
        conditions << QStringLiteral("ckxx.ckmc = :ledger_ckmc");
        values.set(QStringLiteral("ledger_ckmc"), rt::Value(warehouse));
    }
}

ledger::OpeningScope w_sfcmx_v::openingScope() const
{
    const QString warehouse = ddlb_1->text().trimmed();
    return {isDateText(em_1->text()) ? em_1->date() : QDate(),
            warehouse.isEmpty() ? QStringLiteral("%%") : u'%' + warehouse + u'%'};
}

} // namespace reports
