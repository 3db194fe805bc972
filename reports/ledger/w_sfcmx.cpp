#include "w_sfcmx.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sql_params.h"
#include "ui/control_builder.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace reports {

w_sfcmx::w_sfcmx()
    : LedgerWindow(rt::WindowKind::Response, QStringLiteral("商品库存细帐"), ledger::LedgerKinds::oneProduct())
{
    setSize(4110, 2380);
    rt::ControlBuilder build(*this);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("生产厂家："), {2340, 84, 290, 64}));
    sle_3 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_3"), {2640, 72, 500, 88}), 50);
    cb_6 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_6"), QStringLiteral("..."), {3145, 68, 105, 96}), 51);
    st_5 = build.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("商品代码："), {1230, 84, 290, 64}));
    st_6 = build.add(new rt::widgets::StaticText(QStringLiteral("st_6"), QStringLiteral("商品型号："), {110, 230, 290, 64}));
    sle_2 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_2"), {405, 218, 500, 88}), 52);
    cb_7 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_7"), QStringLiteral("..."), {910, 214, 105, 96}), 53);
    for (QWidget* control : std::initializer_list<QWidget*>{st_4, sle_3, cb_6, st_5, st_6, sle_2, cb_7})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
}

long w_sfcmx::open()
{
    w_autosize::open();
    f_center();
    em_1->setText(common::globals().udate_begin.toString(QStringLiteral("yyyy-MM-dd")));
    em_2->setText(common::globals().udate_end.toString(QStringLiteral("yyyy-MM-dd")));
    sle_1->setText(common::globals().us_spdm);
    bindLists();
    retrieve();
    dw_cx->setReadOnly(true);
    return 0;
}

void w_sfcmx::addConditions(QStringList& conditions, rt::SqlParams& values) const
{
    // Every product whose code contains the code as typed; a quote in it is a character.
    if (!sle_1->text().trimmed().isEmpty()) {
        conditions << QStringLiteral("ywdjmx.spdm LIKE :ledger_spdm");
        values.set(QStringLiteral("ledger_spdm"), rt::Value(u'%' + sle_1->text() + u'%'));
    }
}

ledger::OpeningScope w_sfcmx::openingScope() const
{
    return {isDateText(em_1->text()) ? em_1->date() : QDate(), QString()};
}

} // namespace reports
