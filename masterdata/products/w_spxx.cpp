#include "w_spxx.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"
#include "masterdata/keyed/code_in_use.h"
#include "masterdata/keyed/dialog_list_commands.h"

#include "db/sql_status.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <any>

namespace masterdata {

namespace {

const QString kJob = QStringLiteral("商品信息维护");

const common::EntryDialogPair& entryPair()
{
    return *common::entryDialogPairOf(QStringLiteral("w_spxx"));
}

} // namespace

w_spxx::w_spxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("商品信息管理"));
    setSize(3973, 2132);
    setWindowState(rt::WindowState::Maximized);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {41, 20, 3840, 300}), 0);
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& rect, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect),
                         tabOrder);
    };
    const auto label = [&](const char* name, const char* caption, const rt::UnitRect& rect) {
        return build.add(new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), rect), 0);
    };
    cb_1 = button("cb_1", "增加(&N)", {69, 76, 338, 96}, 20);
    cb_3 = button("cb_3", "修改(&M)", {407, 76, 338, 96}, 30);
    cb_2 = button("cb_2", "删除(&D)", {745, 76, 338, 96}, 40);
    cb_6 = button("cb_6", "保存(&S)", {1083, 76, 338, 96}, 50);
    cb_8 = button("cb_8", "过滤(&F)", {1417, 76, 338, 96}, 60);
    cb_7 = button("cb_7", "打印[&P]", {1751, 76, 338, 96}, 70);
    cb_4 = button("cb_4", "返回(&W)", {2089, 76, 338, 96}, 80);
    st_5 = label("st_5", "商品类别检索：", {2473, 96, 489, 64});
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {2885, 88, 786, 764}), 90);
    cb_9 = button("cb_9", "确定", {3680, 84, 178, 92}, 100);
    st_1 = label("st_1", "商品名称检索：", {78, 220, 421, 64});
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {475, 212, 535, 76}), 10);
    st_3 = label("st_3", "商品型号检索：", {1074, 220, 430, 64});
    sle_2 = build.add(new common::sle_filter(QStringLiteral("sle_2"), {1472, 212, 535, 76}), 11);
    st_4 = label("st_4", "商品助记码检索：", {2043, 220, 489, 64});
    sle_3 = build.add(new common::sle_filter(QStringLiteral("sle_3"), {2501, 212, 535, 76}), 12);
    st_2 = label("st_2", "双击记录行查看记录", {3237, 220, 549, 64});
    st_2->setTextColor(rt::widgets::rgb(128, 0, 0));
    dw_khxx = build.add(new common::uo_dwsort(QStringLiteral("dw_khxx"), {41, 352, 3840, 1620}), 110);
    dw_khxx->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_spxx"));
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {471, 256, 686, 400}), 0);
    dw_1->hide();

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("cb_6", "clicked", [this] { cb_6_clicked(); });
    on("cb_7", "clicked", [this] { cb_7_clicked(); });
    on("cb_8", "clicked", [this] { cb_8_clicked(); });
    on("cb_9", "clicked", [this] { cb_9_clicked(); });
    on("dw_khxx", "dberror", [this] { return reportCodeInUse(dw_khxx->eventArgs()); });
    on("dw_khxx", "doubleclicked", [this] { triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked")); });
}

long w_spxx::open()
{
    common::centreOnScreen(*this);
    dw_khxx->setTransaction(&rt::sqlca());
    dw_khxx->store()->retrieve();
    sle_1->initdw(dw_khxx, QStringLiteral("spmc"));
    sle_2->initdw(dw_khxx, QStringLiteral("xh"));
    sle_3->initdw(dw_khxx, QStringLiteral("zjm"));
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_spdl"));
    dw_1->setTransaction(&rt::sqlca());
    const int categories = dw_1->store()->retrieve();
    for (int row = 1; row <= categories; ++row)
        ddlb_1->addItem(dw_1->store()->item(row, u"lbmc").toString());
    ddlb_1->addItem(QString());
    dw_khxx->setReadOnly(true);
    sle_1->setFocus();
    dw_khxx->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    return 0;
}

long w_spxx::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect frame = rt::layout::geometry(gb_1);
    rt::layout::setWidth(dw_khxx, newWidth - 80);
    // gb_1's x, not its y, is taken off the height: kept so, the list keeps the height it always had.
    rt::layout::setHeight(dw_khxx, newHeight - frame.x - frame.height - 150);
    rt::layout::setWidth(gb_1, newWidth - 80);
    return 0;
}

void w_spxx::cb_9_clicked()
{
    const QString name = ddlb_1->text();
    QString filter;
    if (!name.isEmpty()) {
        // A name that matches no category, or several, finds no code and so no product.
        rt::Value code(QStringLiteral(""));
        rt::Value found;
        if (rt::sqlca().selectInto(u"SELECT lbdm FROM spdl WHERE lbmc = :lbmc", {{QStringLiteral("lbmc"), name}},
                                   {&found})
                .ok())
            code = found;
        filter = QStringLiteral("spdl = ") + rt::expr::quoteLiteral(code.toString());
    }
    rt::list::ListStore& rows = *dw_khxx->store();
    rows.setFilter(filter);
    rows.filter();
}

void w_spxx::cb_8_clicked()
{
    openFilterDialog(*dw_khxx);
}

void w_spxx::cb_1_clicked()
{
    addThroughDialog(*dw_khxx, entryPair());
}

void w_spxx::cb_3_clicked()
{
    // Whether the dialog saved or not, the list is read again and finds the product.
    modifyThroughDialog(*dw_khxx, entryPair());
}

void w_spxx::cb_2_clicked()
{
    deleteCurrentRow(*dw_khxx, kJob, QStringLiteral("商品信息"));
}

void w_spxx::cb_6_clicked()
{
    saveDeletions(*dw_khxx, kJob);
}

void w_spxx::cb_7_clicked()
{
    common::st_preview preview;
    preview.s_dataname = QStringLiteral("d_spxx_p");
    preview.d_dataname = dw_khxx->instance();
    preview.bz = 0;
    rt::openWithParm(QStringLiteral("w_preview_selcol"), std::any(preview));
}

} // namespace masterdata
