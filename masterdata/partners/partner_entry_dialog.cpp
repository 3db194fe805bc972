#include "partner_entry_dialog.h"

#include "partner_codes.h"

#include "masterdata/keyed/code_in_use.h"
#include "masterdata/keyed/entry_form.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"

#include "db/sql_status.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"

#include <any>

namespace masterdata {

namespace {

const QString kNotice = QStringLiteral("请注意:");
const QString kInfo = QStringLiteral("提示框");

} // namespace

PartnerEntryDialog::PartnerEntryDialog(const Buttons& buttons)
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("客户信息"));
    setControlMenu(false);
    setSize(2240, 1960);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {23, 8, 2190, 1740}), 0);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {46, 56, 2144, 1676}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_yhda_f"));
    // The form has a vertical scroll bar only: it goes from partner to partner. The bar stands
    // from the first partner on, so a save that brings the next one changes nothing but the
    // fields.
    dw_1->setHorizontalScrollBar(false);
    dw_1->keepVerticalScrollBar(true);
    // Beside the narrow drop-downs of the form (region, industry on the right, category).
    const auto dots = [&](const char* name, int x, int y) {
        build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QStringLiteral("..."), {x, y, 110, 72}), 0);
    };
    dots(buttons.region, 46 + 890, 56 + 16 + 284);
    dots(buttons.industry, 46 + 1900, 56 + 16 + 284);
    dots(buttons.category, 46 + 890, 56 + 16 + 372);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QString::fromUtf8(buttons.saveCaption),
                                                    {1330, 1784, 402, 108}),
                     20);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&W]"),
                                                    {1783, 1784, 402, 108}),
                     30);
    setExitButton(QStringLiteral("cb_2"));

    // Each "..." takes the text still being typed first, before the code tables reload the
    // lists the form's fields choose from.
    const auto codeTables = [this](const char* page) {
        dw_1->acceptTextOrRevert();
        rt::openWithParm(QStringLiteral("w_brelundsz_sel"), page);
    };
    on(QString::fromLatin1(buttons.region), "clicked", [codeTables] { codeTables("dq"); });
    on(QString::fromLatin1(buttons.category), "clicked", [codeTables] { codeTables("lb"); });
    on(QString::fromLatin1(buttons.industry), "clicked", [codeTables] { codeTables("hy"); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    on("dw_1", "itemerror", [this] { return dw_1_itemerror(); });
    on("dw_1", "dberror", [this] { return dw_1_dberror(); });
}

void PartnerEntryDialog::addPartnerRow()
{
    rt::list::ListStore& store = *dw_1->store();
    const int row = store.insertRow(0);
    // A row just added takes a proposed code, a text; a refused text is told and keeps the cursor.
    (void)dw_1->scrollToRow(row);
    const common::CodeProposal proposal = nextPartnerCode(rt::sqlca());
    if (!proposal.code.isEmpty())
        (void)store.setItem(row, u"orderno", proposal.code);
    else if (proposal.exhausted)
        rt::messageBox(kNotice, QStringLiteral("客户代码已超过9999,请自行输入客户代码!"), rt::MessageIcon::Exclamation);
    (void)dw_1->setRow(row);
    (void)dw_1->setColumn(proposal.code.isEmpty() ? QStringView(u"orderno") : QStringView(u"unit"));
    dw_1->setFocus();
}

void PartnerEntryDialog::closeWith(const st_return& result)
{
    rt::closeWithReturn(this, std::any(result));
}

bool PartnerEntryDialog::wf_save(st_return& saved)
{
    // A refused value stays out of the row; the save goes on with what the row holds. A value
    // refused and told already (by Tab) is not told again: the field takes back the row's value.
    m_saving = true;
    dw_1->acceptTextOrRevert();
    m_saving = false;
    rt::list::ListStore& store = *dw_1->store();
    // Every partner the update writes is checked, not only the one with the cursor: a partner
    // saved before and changed since is written too.
    if (refusedForAMissingValue(*dw_1, {{QStringLiteral("orderno"), QStringLiteral("客户代码不能为空!")},
                                        {QStringLiteral("unit"), QStringLiteral("客户名称不能为空!")}}))
        return false;
    // A stored partner is changed only with the modify right, which the rights tree offers:
    // without this check an operator it is taken from could still change stored partners here.
    if (common::modifiesStoredRows(store) && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return false;
    const int row = dw_1->getRow();

    rt::Transaction& sqlca = rt::sqlca();
    if (store.update() == 1 && sqlca.commit().ok()) {
        store.resetUpdate();
        rt::messageBox(kInfo, QStringLiteral("存盘成功!"));
        common::f_log(sqlca, common::globals().uname, QStringLiteral("客户信息维护成功"));
        saved.lx = 1;
        saved.bh = store.item(row, u"orderno").toString();
        return true;
    }
    common::keepErrtext(store.lastDbError().sqlErrText);
    sqlca.rollback();
    store.discardUpdate();
    rt::messageBox(kInfo, QStringLiteral("存盘失败!"));
    return false;
}

void PartnerEntryDialog::cb_2_clicked()
{
    closeWithFormCode(*this, *dw_1, QStringLiteral("orderno"), 4);
}

long PartnerEntryDialog::dw_1_itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    const QString& column = args.objectName;
    if (column == u"orderno") {
        if (args.data.size() != 4) {
            rt::messageBox(kNotice, QStringLiteral("该客户代码不足4位: \"####\""));
            return 1;
        }
        if (partnerCodeInUse(rt::sqlca(), args.data)) {
            rt::messageBox(kNotice, QStringLiteral("该客户代码已存在"));
            return 1;
        }
    } else if (column == u"unit") {
        if (partnerNameInUse(rt::sqlca(), args.data)) {
            rt::messageBox(kNotice, QStringLiteral("该客户名称已存在"));
            return 1;
        }
    } else if (column == u"jc") {
        // Text columns take any text.
        (void)dw_1->store()->setItem(args.row, u"zjm", partnerMnemonic(args.data));
    }
    return 0;
}

long PartnerEntryDialog::dw_1_itemerror()
{
    // A refused code is told by the code's own message alone; at the save the field gets its
    // value back, so that the refused text is not offered again to the next row. Any other
    // refused value gets the list's validation message after the dialog's own.
    if (dw_1->eventArgs().objectName != u"orderno")
        return 0;
    return m_saving ? 3 : 1;
}

long PartnerEntryDialog::dw_1_dberror()
{
    return reportCodeInUse(dw_1->eventArgs());
}

} // namespace masterdata
