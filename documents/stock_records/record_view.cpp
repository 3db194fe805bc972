/*
 * Builds a modal dialog from a look, fills its form with the records whose number column equals
 * the message's string, and hands the current record's id back on closing. The constructor binds
 * the list definition, so open() has a store to retrieve into once the transaction is set. leave()
 * reads the row from that same form.
 */
#include "record_view.h"

#include "common/lists/uo_dwsort.h"
#include "common/records/st_return.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

#include <any>

namespace documents::stock_records {

// The parameter is moved from before the body runs, so everything below reads m_look.
RecordView::RecordView(RecordViewLook look)
    : Window(rt::WindowKind::Response)
    , m_look(std::move(look))
{
    setTitle(m_look.title);
    setControlMenu(false);
    setSize(m_look.width, m_look.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), m_look.frame), 30);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), m_look.form), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), m_look.definition);
    const rt::widgets::ControlFont bold{QStringLiteral("Arial"), 9, 700};
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&C]"), m_look.okButton),
                     20);
    cb_1->setFont(rt::widgets::systemFont(bold));
    cb_1->setEnabled(false);
    cb_2 = build.add(
        new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&W]"), m_look.leaveButton), 40);
    cb_2->setFont(rt::widgets::systemFont(bold));

    if (m_look.leavesByKeys) {
        cb_2->setDefaultButton(true);
        cb_2->setCancelButton(true);
    }

    on("cb_2", "clicked", [this] { leave(); });
}

long RecordView::open()
{
    common::centreOnScreen(*this);
    const QString number = rt::message().stringParm;
    dw_1->setTransaction(&rt::sqlca());
    // A null parameter skips the retrieve, while an empty but non-null text still runs it. With
    // numberColumn "ckdb.djhm" the condition becomes "ckdb.djhm = :record_number".
    if (!number.isNull()) {
        rt::SqlParams values;
        values.set(QStringLiteral("record_number"), rt::Value(number));
        dw_1->store()->retrieveWith(m_look.numberColumn + QStringLiteral(" = :record_number"), values);
    }
    dw_1->setFocus();
    dw_1->setReadOnly(true);
    if (dw_1->instance())
        dw_1->instance()->modify(QStringLiteral("b_1.enabled=no"));
    return 0;
}

void RecordView::leave()
{
    st_return back;
    back.lx = 4;
    const int row = dw_1->getRow();
    // Rows count from 1. With no current row the id is left untouched, and lx 4 still goes back.
    if (row >= 1 && row <= dw_1->store()->rowCount())
        back.id = dw_1->store()->item(row, u"id").toInteger();
    rt::closeWithReturn(this, std::any(back));
}

} // namespace documents::stock_records
