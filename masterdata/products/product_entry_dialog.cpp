#include "product_entry_dialog.h"

#include "product_field_rules.h"

#include "masterdata/keyed/entry_form.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/records/st_return.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"

#include <any>

namespace masterdata {

namespace {

const QString kBox = QStringLiteral("提示框");

} // namespace

ProductEntryDialog::ProductEntryDialog()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("业务员信息"));
    setControlMenu(false);
    setSize(2560, 1420);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("类别"), {1300, 1220, 338, 100}), 40);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&W]"), {2100, 1220, 338, 100}), 30);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("保存[&S]"), {1700, 1220, 338, 100}), 20);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {50, 40, 2450, 1120}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_spxxlr"));
    // The form goes from product to product: the vertical scroll bar that the second one
    // brings covers the fields' right edge rather than adding a sideways bar under them.
    dw_1->setHorizontalScrollBar(false);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    // A category typed and 类别 clicked at once: the typed text is taken first, before the
    // category window reloads the lists the form's category fields choose from.
    on("cb_3", "clicked", [this] {
        dw_1->acceptTextOrRevert();
        rt::open(QStringLiteral("w_splbsz_sel"));
    });
    on("dw_1", "buttonclicked", [this] { dw_1_buttonclicked(); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
}

int ProductEntryDialog::appendProduct(const rt::list::ListStore* source, int sourceRow)
{
    rt::list::ListStore& form = *dw_1->store();
    const int row = form.insertRow(0);
    if (source && sourceRow >= 1 && sourceRow <= source->rowCount()) {
        const int columns = std::min(form.columnCount(), source->columnCount());
        for (int column = 1; column <= columns; ++column)
            (void)form.setItem(row, column, source->item(sourceRow, column));   // The list's row has the form's columns in the same order; a row just added.
    }
    for (const char16_t* column : {u"spxl", u"zbm", u"spdm", u"orderno"})
        (void)form.setItem(row, QStringView(column), QStringLiteral(""));
    (void)dw_1->scrollToRow(row);
    return row;
}

void ProductEntryDialog::showMinorCategoriesOf(const QString& spdl)
{
    rt::list::ListInstance* minors = dw_1->getChild(QStringLiteral("spxl"));
    if (!minors || !minors->store())
        return;
    minors->setTransaction(&rt::sqlca());
    minors->retrieve();
    rt::list::ListStore& rows = *minors->store();
    rows.setFilter(QStringLiteral("spdl = ") + rt::expr::quoteLiteral(spdl));
    rows.filter();
    rows.setSort(QStringLiteral("lbdm a"));
    rows.sort();
}

void ProductEntryDialog::focusProductCode()
{
    dw_1->setFocus();
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->setColumn(u"spdm");
}

void ProductEntryDialog::cb_1_clicked()
{
    dw_1->acceptTextOrRevert();
    rt::list::ListStore& form = *dw_1->store();
    if (dw_1->getRow() < 1 || dw_1->getRow() > form.rowCount())
        return;
    // Every product the update writes is checked and completed, not only the one with the
    // cursor: a product saved before and changed since is written too.
    if (refusedForAMissingValue(*dw_1, {{QStringLiteral("spdm"), QStringLiteral("商品代码不能为空!")},
                                        {QStringLiteral("spdl"), QStringLiteral("商品类别不能为空!")}}))
        return;
    // A stored product is changed only with the modify right, which the rights tree offers:
    // without this check an operator it is taken from could still change stored products here.
    if (common::modifiesStoredRows(form) && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    for (const int row : rowsTheSaveWrites(*dw_1))
        if (isBlankValue(form.item(row, u"orderno")))
            (void)form.setItem(row, u"orderno", QStringLiteral("zzsys"));   // Text columns take any text.

    rt::Transaction& sqlca = rt::sqlca();
    const QString& operatorName = common::globals().uname;
    if (form.update() == 1 && sqlca.commit().ok()) {
        form.resetUpdate();
        rt::messageBox(kBox, QStringLiteral("存盘成功!"));
        common::f_log(sqlca, operatorName, QStringLiteral("商品信息维护成功"));
        afterSave();
        return;
    }
    common::keepErrtext(form.lastDbError().sqlErrText);
    sqlca.rollback();
    form.discardUpdate();
    rt::messageBox(kBox, QStringLiteral("存盘失败!"));
    common::f_log(sqlca, operatorName, QStringLiteral("商品信息维护失败") + common::globals().errtext);
}

void ProductEntryDialog::cb_2_clicked()
{
    st_return back;
    back.lx = 4;
    const int row = dw_1->getRow();
    if (row >= 1 && row <= dw_1->store()->rowCount())
        back.bh = dw_1->store()->item(row, u"spdm").toString();
    rt::closeWithReturn(this, std::any(back));
}

void ProductEntryDialog::dw_1_buttonclicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    // A maker typed and the button clicked at once: the typed text is taken first, so that the
    // maker picked is not overwritten by it when the cursor moves on.
    dw_1->acceptTextOrRevert();
    if (args.objectName == u"b_1")
        chooseMaker(args.row);
    else if (args.objectName == u"b_2")
        rt::open(QStringLiteral("w_cd"));
}

void ProductEntryDialog::chooseMaker(int row)
{
    rt::message().stringParm = QStringLiteral("-1");
    if (rt::open(QStringLiteral("w_sel_khxx")) != 1)
        return;
    const QString code = rt::message().stringParm.trimmed();
    if (code == u"-1" || row < 1 || row > dw_1->store()->rowCount())
        return;
    // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    (void)dw_1->store()->setItem(row, u"orderno", code);
    (void)dw_1->setColumn(u"spdl");
}

long ProductEntryDialog::dw_1_itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    const QString& column = args.objectName;
    if (column == u"spdl")
        showMinorCategoriesOf(args.data);
    // A value the rules refuse gets the list's validation message after theirs.
    return applyProductFieldRule(*dw_1->store(), args.row, column, args.data, rt::sqlca());
}

} // namespace masterdata
