#include "w_khxx.h"

#include "partner_codes.h"

#include "masterdata/keyed/code_in_use.h"
#include "masterdata/keyed/dialog_list_commands.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/records/entry_dialog_pairs.h"
#include "common/windows/centre_on_screen.h"

#include "db/sql_status.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <any>

namespace masterdata {

namespace {

const QString kJob = QStringLiteral("客户信息维护");

const common::EntryDialogPair& pair()
{
    return *common::entryDialogPairOf(QStringLiteral("w_khxx"));
}

} // namespace

w_khxx::w_khxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("往来单位信息管理"));
    setResizable(true);
    setSize(4078, 2080);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {37, 12, 3968, 320}), 0);
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                        {x, 56, 329, 100}),
                         tabOrder);
    };
    cb_1 = button("cb_1", "增加(&N)", 82, 10);
    cb_3 = button("cb_3", "修改(&M)", 425, 20);
    cb_2 = button("cb_2", "删除(&D)", 768, 30);
    cb_6 = button("cb_6", "保存(&S)", 1111, 40);
    cb_8 = button("cb_8", "查询(&F)", 1600, 50);
    cb_7 = button("cb_7", "打印[&P]", 1943, 60);
    cb_4 = button("cb_4", "返回(&W)", 2286, 70);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("双击记录行查看记录"),
                                                 {2690, 76, 700, 64}),
                     0);
    st_2->setTextColor(rt::widgets::rgb(128, 0, 0));
    const auto label = [&](const char* name, const char* caption, int x) {
        auto* text = build.add(
            new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), {x, 212, 400, 64}), 0);
        text->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
        return text;
    };
    const auto box = [&](const char* name, int x, int tabOrder) {
        return build.add(new common::sle_filter(QString::fromLatin1(name), {x, 200, 520, 84}), tabOrder);
    };
    st_1 = label("st_1", "单位名称检索：", 60);
    sle_1 = box("sle_1", 465, 80);
    st_3 = label("st_3", "助记码检索：", 1000);
    sle_2 = box("sle_2", 1405, 90);
    st_5 = label("st_5", "主营业务检索：", 1940);
    sle_4 = box("sle_4", 2345, 100);
    st_4 = label("st_4", "联系人检索：", 2880);
    sle_3 = box("sle_3", 3285, 110);
    dw_khxx = build.add(new common::uo_dwsort(QStringLiteral("dw_khxx"), {37, 352, 3968, 1600}), 120);
    dw_khxx->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_yhda"));
    cb_5 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("查询(&C)"),
                                                    {1600, 900, 329, 100}),
                     0);
    cb_5->setVisible(false);

    on("cb_1", "clicked", [this] { addThroughDialog(*dw_khxx, pair()); });
    on("cb_3", "clicked", [this] { modifyThroughDialog(*dw_khxx, pair()); });
    on("cb_2", "clicked", [this] { deleteCurrentRow(*dw_khxx, kJob); });
    on("cb_6", "clicked", [this] { saveDeletions(*dw_khxx, kJob); });
    on("cb_8", "clicked", [this] { cb_8_clicked(); });
    on("cb_7", "clicked", [this] { cb_7_clicked(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("cb_5", "clicked", [] { rt::open(QStringLiteral("w_cx_khxx")); });
    on("dw_khxx", "doubleclicked", [this] { triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked")); });
    on("dw_khxx", "dberror", [this] { return dw_khxx_dberror(); });
}

long w_khxx::open()
{
    common::centreOnScreen(*this);
    dw_khxx->setTransaction(&rt::sqlca());
    dw_khxx->store()->retrieve();
    sle_1->initdw(dw_khxx, QStringLiteral("unit"));
    sle_2->initdw(dw_khxx, QStringLiteral("zjm"));
    sle_3->initdw(dw_khxx, QStringLiteral("deputy"));
    sle_4->initdw(dw_khxx, QStringLiteral("hkdz"));
    dw_khxx->setReadOnly(true);
    sle_1->setFocus();
    dw_khxx->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    return 0;
}

long w_khxx::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect band = rt::layout::geometry(gb_1);
    rt::layout::setWidth(gb_1, newWidth - 80);
    rt::layout::setWidth(dw_khxx, newWidth - 80);
    // gb_1's x, not its y, is taken off the height: kept so, the list keeps the height it always had.
    rt::layout::setHeight(dw_khxx, newHeight - band.height - band.x - 150);
    return 0;
}

void w_khxx::cb_8_clicked()
{
    openFilterDialog(*dw_khxx);
}

void w_khxx::cb_7_clicked()
{
    common::st_preview s_print;
    s_print.s_dataname = QStringLiteral("d_yhda_p");
    s_print.d_dataname = dw_khxx->instance();
    s_print.bz = 0;
    rt::openWithParm(QStringLiteral("w_preview_selcol"), std::any(s_print));
}

long w_khxx::dw_khxx_dberror()
{
    return reportCodeInUse(dw_khxx->eventArgs());
}

} // namespace masterdata
