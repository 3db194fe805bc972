/*
 * Previews the caller's rows and switches the layout's columns on and off from a tick list.
 * prepare() loads the record's layout into the hidden dw_p, and buildColumnList() reads its
 * columns from there into dw_col. A changed tick or either button ends in uo_selecol(), which
 * turns the ticks into Visible statements for dw_pre. The object names kept in dw_col are the only
 * link between the two layouts, so both must use the same names.
 */
#include "w_preview_selcol.h"

#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "text/script_numbers.h"
#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"
#include "widgets/track_bar.h"

namespace common {

// cb_9 is a pointer inherited from PreviewWindow, used here for the button that ticks every
// column.
w_preview_selcol::w_preview_selcol() : PreviewWindow(PrinterSetupButton::None)
{
    setHeight(2184);
    rt::ControlBuilder build(*this);
    // The two buttons one above the other over the column list.
    cb_9 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_9"), QStringLiteral("选所有列"), {18, 384, 300, 84}));
    cb_99 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_99"), QStringLiteral("清除所有列"), {18, 476, 300, 84}));
    dw_col = build.add(new rt::list::ListControl(QStringLiteral("dw_col"), {18, 568, 613, 1464}));
    dw_p = build.add(new rt::list::ListControl(QStringLiteral("dw_p"), {0, 0, 100, 100}));
    dw_p->setVisible(false);
    // The preview starts at 650, just right of the column list, which ends at 18 + 613 = 631, and
    // its top of 384 lines up with cb_9.
    rt::layout::setGeometry(dw_pre, {650, 384, 2957, 1716});

    // The zoom bar starts at 90 with the control's own steps, although the pages open at 100.
    htb_1->setValue(90);
    htb_1->setSingleStep(1);
    htb_1->setPageStep(10);
    fillPaperList(true);

    dw_col->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_selectcol"));

    on("cb_9", "clicked", [this] { tickAll(1); });
    on("cb_99", "clicked", [this] { tickAll(0); });
    on("uo_selecol", [this] { uo_selecol(); });
    on("dw_col", "itemchanged", [this] {
        // The tick is stored once itemchanged has accepted it: apply it right after.
        if (dw_col->eventArgs().objectName.compare(u"isprint", Qt::CaseInsensitive) == 0)
            postEvent(QStringLiteral("uo_selecol"));
        return 0;
    });
}

// Without a loadable layout or a caller's list the column list stays empty, but the rows are still
// shared and the texts still set.
void w_preview_selcol::prepare()
{
    cb_8->setEnabled(true);
    if (dw_p->setDataObject(rt::list::programDefinitions(), record().s_dataname) > 0 && idw_current
        && idw_current->store()) {
        idw_current->store()->shareData(*dw_p->store());
        buildColumnList();
    }
    shareCallersRows();
    // The mode is forced into 0 to 50: -3 counts as 0 and 60 as 50.
    setNumberedTexts(std::clamp<int>(record().bz, 0, 50));
}

// Relies on the naming rule that the heading of column abc is the object abc_t. A column is left
// out when its heading answers "!" or its Visible is anything but a plain "1"; a heading of "?"
// keeps the column, with a text that has no value.
void w_preview_selcol::buildColumnList()
{
    rt::list::ListInstance& layout = *dw_p->instance();
    rt::list::ListStore& columns = *dw_col->store();
    const int count = rt::text::toInteger(layout.describe(QStringLiteral("DataWindow.Column.Count")));
    for (int k = 1; k <= count; ++k) {
        const QString name = layout.describe(QStringLiteral("#%1.name").arg(k));
        const QString heading = layout.describe(name + QStringLiteral("_t.text"));
        const qint64 x = rt::text::toLong(layout.describe(name + QStringLiteral(".X")));
        const QString visible = layout.describe(name + QStringLiteral(".Visible"));
        if (heading == u"!" || visible != u"1")
            continue;
        // Skipped columns leave no gap: if column 2 of 4 is left out, columns 1, 3 and 4 become
        // rows 1, 2 and 3.
        const int row = columns.insertRow(0);
        // The column list takes texts and a position, each of its own type.
        (void)columns.setItem(row, u"coltext", rt::Value(heading == u"?" ? QString() : heading));
        (void)columns.setItem(row, u"colname", rt::Value(name));
        (void)columns.setItem(row, u"collabel", rt::Value(name + QStringLiteral("_t")));
        (void)columns.setItem(row, u"colx", rt::Value(x));
    }
}

// Shows every listed column first and then hides the unticked ones, so the outcome depends on the
// present ticks alone and not on earlier choices. The hiding statements must stay behind the
// showing ones.
void w_preview_selcol::uo_selecol()
{
    dw_col->acceptTextOrRevert();
    const rt::list::ListStore& columns = *dw_col->store();
    // One Modify for the whole choice, so the pages are laid out once.
    QStringList statements;
    for (int r = 1; r <= columns.rowCount(); ++r) {
        const QString name = columns.item(r, u"colname").toString();
        const QString label = columns.item(r, u"collabel").toString();
        // The compute_ number is the row in the column list, not the column's number in the
        // layout.
        statements << name + QStringLiteral(".Visible=1") << label + QStringLiteral(".Visible=1")
                   << QStringLiteral("compute_%1.Visible=1").arg(r);
    }
    // Only a stored zero hides a column; a flag that is still null counts as ticked. With flags
    // null, 0 and 1, the first loop gives nine statements and this one adds two, for row 2.
    for (int r = 1; r <= columns.rowCount(); ++r) {
        const rt::Value isprint = columns.item(r, u"isprint");
        if (!isprint.isNull() && isprint.toDecimal().isZero())
            statements << columns.item(r, u"colname").toString() + QStringLiteral(".Visible=0")
                       << columns.item(r, u"collabel").toString() + QStringLiteral(".Visible=0");
    }
    // Objects a layout lacks are left alone: each statement goes on its own.
    for (const QString& statement : statements)
        dw_pre->instance()->modify(statement);
}

void w_preview_selcol::tickAll(int isprint)
{
    rt::list::ListStore& columns = *dw_col->store();
    const int rows = columns.rowCount();
    for (int r = 1; r <= rows; ++r)
        (void)columns.setItem(r, u"isprint", rt::Value(isprint));   // The column list's own flag, a small number.
    // Raised once after the loop, so the preview is updated for the whole list and not row by row.
    triggerEvent(QStringLiteral("uo_selecol"));
}

// Goes straight to Window's resize, past PreviewWindow. The pages get what the list and the top
// band leave: at a width of 3500 and a list of 613, 3500 - 613 - 200 = 2687.
long w_preview_selcol::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect band = rt::layout::geometry(gb_1);
    const rt::UnitRect list = rt::layout::geometry(dw_col);
    rt::layout::resize(dw_pre, width() - list.width - 200, height() - band.height - 200);
    return 0;
}

} // namespace common
