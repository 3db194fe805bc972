#include "w_khxxlr_sel.h"

#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

namespace masterdata {

w_khxxlr_sel::w_khxxlr_sel()
    : PartnerEntryDialog({"新增[&C]", "cb_5", "cb_6", "cb_4"})
{
    cb_4 = control<rt::widgets::CommandButton>(QStringLiteral("cb_4"));
    cb_5 = control<rt::widgets::CommandButton>(QStringLiteral("cb_5"));
    cb_6 = control<rt::widgets::CommandButton>(QStringLiteral("cb_6"));
    rt::ControlBuilder build(*this);
    // Right of 主营业务, which the form leaves narrow for it.
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("+"),
                                                    {46 + 1900, 56 + 16 + 1340, 110, 72}),
                     0);
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    // 主营业务 typed and "+" clicked at once: the typed text is taken first, so that the
    // categories chosen are appended to it and not overwritten by it when the field is left.
    on("cb_3", "clicked", [this] {
        dw_1->acceptTextOrRevert();
        rt::open(QStringLiteral("w_sel_splbsz"));
    });
}

long w_khxxlr_sel::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    setTitle(QStringLiteral("增加记录"));
    addPartnerRow();
    return 0;
}

void w_khxxlr_sel::cb_1_clicked()
{
    st_return saved;
    if (wf_save(saved))
        closeWith(saved);
}

} // namespace masterdata
