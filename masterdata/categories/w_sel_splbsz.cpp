#include "w_sel_splbsz.h"

#include "category_codes.h"

#include "common/lists/uo_dwsort.h"
#include "common/maintenance/grid_rows.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "text/gbk.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/picture_control.h"
#include "widgets/static_text.h"

#include <QTabWidget>

#include <any>

namespace masterdata {

namespace {

const QString kNotice = QStringLiteral("请注意:");
constexpr int kMainBusinessBytes = 50;   // yhda.hkdz

} // namespace

w_sel_splbsz::w_sel_splbsz()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("商品类别设置"));
    setMinimizeBox(false);
    setMaximizeBox(false);
    setResizable(false);
    setSize(2633, 1460);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {23, 84, 2578, 1268}), 0);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("双击记录选择"), {55, 16, 549, 64}), 0);
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 9, 700}));
    tab_1 = build.add(QStringLiteral("tab_1"), {50, 128, 2523, 1200}, new QTabWidget, 10);
    tabpage_3 = new QWidget;
    tabpage_3->setObjectName(QStringLiteral("tabpage_3"));
    tab_1->addTab(tabpage_3, QStringLiteral("商品大类"));

    rt::ControlBuilder page(tabpage_3);
    gb_4 = page.add(new rt::widgets::GroupBox(QStringLiteral("gb_4"), QString(), {27, 884, 2450, 176}), 0);
    p_1 = page.add(new rt::widgets::PictureControl(QStringLiteral("p_1"), QStringLiteral("Xsbj.bmp"), {27, 20, 146, 832}), 0);
    dw_3 = page.add(new common::uo_dwsort(QStringLiteral("dw_3"), {187, 20, 2290, 832}), 10);
    dw_3->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_spdl"));
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        return page.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                       {x, 932, 338, 100}),
                        tabOrder);
    };
    cb_9 = button("cb_9", "增加[&N]", 187, 20);
    cb_10 = button("cb_10", "删除[&D]", 571, 30);
    cb_11 = button("cb_11", "保存[&S]", 955, 40);
    cb_21 = button("cb_21", "打印[&P]", 1339, 50);
    cb_12 = button("cb_12", "退出[&W]", 1723, 60);

    on("cb_9", "clicked", [this] { cb_9_clicked(); });
    on("cb_10", "clicked", [this] { cb_10_clicked(); });
    on("cb_11", "clicked", [this] {
        if (dw_3->acceptText() == 1)
            wf_save(true);
    });
    on("cb_21", "clicked", [this] { cb_21_clicked(); });
    on("cb_12", "clicked", [this] { cb_12_clicked(); });
    on("dw_3", "doubleclicked", [this] { dw_3_doubleclicked(); });
    on("dw_3", "itemchanged", [this] { return dw_3_itemchanged(); });

    dw_3->setTransaction(&rt::sqlca());
    dw_3->store()->retrieve();
}

long w_sel_splbsz::open()
{
    common::centreOnScreen(*this);
    // The bottom edge lies just below the partner dialog's "新增[&C]" button.
    if (rt::Window* partner = rt::findWindow(QStringLiteral("w_khxxlr_sel"))) {
        if (QWidget* add = partner->control(QStringLiteral("cb_1")))
            setY(rt::layout::geometry(add).y - height() + 100);
    }
    return 0;
}

long w_sel_splbsz::close()
{
    reloadProductEntryCategoryLists();
    return 0;
}

bool w_sel_splbsz::wf_save(bool reportSuccess)
{
    if (!common::writeAndCommit(*dw_3->store(), rt::sqlca())) {
        rt::messageBox(kNotice, QStringLiteral("数据保存失败!"));
        return false;
    }
    if (reportSuccess)
        rt::messageBox(kNotice, QStringLiteral("数据已保存成功!"));
    return true;
}

void w_sel_splbsz::cb_9_clicked()
{
    if (dw_3->acceptText() != 1)
        return;
    // What is pending goes in first, so the next code is read from the table itself.
    if (common::hasRowsToWrite(*dw_3->store()) && !wf_save(false))
        return;
    rt::list::ListStore& store = *dw_3->store();
    const int row = store.insertRow(0);
    dw_3->scrollToRow(row);
    const common::CodeProposal proposal = nextMajorCategoryCode(rt::sqlca());
    if (!proposal.code.isEmpty())
        store.setItem(row, QStringLiteral("lbdm"), proposal.code);
    else if (proposal.exhausted)
        rt::messageBox(kNotice, QStringLiteral("商品类别代码已超过99,请自行输入代码!"), rt::MessageIcon::Exclamation);
    dw_3->setFocus();
    dw_3->setRow(row);
    dw_3->setColumn(proposal.code.isEmpty() ? QStringView(u"lbdm") : QStringView(u"lbmc"));
}

void w_sel_splbsz::cb_10_clicked()
{
    rt::list::ListStore& store = *dw_3->store();
    const int row = dw_3->getRow();
    if (row < 1 || row > store.rowCount())
        return;
    if (!common::mayChangeRow(store, row, true))
        return;
    if (rt::messageBox(QStringLiteral("基础信息录入"), QStringLiteral("请确认删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    if (common::isStoredRow(store, row)) {
        const QString code = store.item(row, u"lbdm", rt::list::Buffer::Primary, true).toString();
        if (majorCategoryUse(rt::sqlca(), code) != CategoryUse::Unused) {
            tellCategoryInUse();
            return;
        }
    }
    store.deleteRow(row);
}

void w_sel_splbsz::cb_12_clicked()
{
    dw_3->acceptText();
    if (common::hasRowsToWrite(*dw_3->store())
        && rt::messageBox(QStringLiteral("提示:"), QStringLiteral("数据已修改,现在是否保存?"), rt::MessageIcon::Question,
                          rt::MessageButtons::OKCancel)
               == 1
        && !wf_save(false))
        return;   // a refused write keeps the dialog open with the operator's rows
    rt::close(this);
}

void w_sel_splbsz::cb_21_clicked()
{
    common::st_preview preview;
    preview.s_dataname = QStringLiteral("d_spdl");
    preview.d_dataname = dw_3->instance();
    preview.bz = 0;
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

void w_sel_splbsz::dw_3_doubleclicked()
{
    const int row = dw_3->eventArgs().row;
    if (row < 1)
        return;
    const QString name = dw_3->store()->item(row, u"lbmc").toString().trimmed();
    if (name.isEmpty())
        return;   // a row added and not yet named is no choice
    rt::Window* partner = rt::findWindow(QStringLiteral("w_khxxlr_sel"));
    auto* form = partner ? partner->control<rt::list::ListControl>(QStringLiteral("dw_1")) : nullptr;
    if (!form || !form->store() || form->store()->rowCount() < 1)
        return;
    const QString business =
        form->store()->item(1, u"hkdz").toString().trimmed() + QLatin1Char(',') + name;
    if (rt::text::byteLength(business) > kMainBusinessBytes) {
        rt::messageBox(QStringLiteral("提示："), QStringLiteral("主营业务最多50个字符,不能再增加!"));
        return;
    }
    form->store()->setItem(1, u"hkdz", business);
}

long w_sel_splbsz::dw_3_itemchanged()
{
    return common::mayChangeRow(*dw_3->store(), dw_3->eventArgs().row, false) ? 0 : 2;
}

} // namespace masterdata
