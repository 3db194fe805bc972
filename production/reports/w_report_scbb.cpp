/*
 * Lets the user pick a report, a month and warehouses, and hands the choice to w_preview as an
 * st_preview record. A tree item carries its report number, choose() copies it into ll_data, and
 * print() branches on it to fill the record. tickAll() and dw_1_itemchanged() link the check box
 * and the ticks of the list, one for each direction. Reports 200 to 400 leave the reading to the
 * preview, while 500 first rebuilds its table through fillClassSummary().
 */
#include "w_report_scbb.h"

#include "class_summary_fill.h"
#include "ticked_warehouses.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/multi_line_edit.h"
#include "widgets/picture_control.h"
#include "widgets/picture_library.h"
#include "widgets/static_text.h"

#include <QIcon>
#include <QTreeWidget>

#include <any>
#include <array>

namespace production {
namespace {

// The number is the key that the tree items, choose() and print() share. A new number needs its
// own case in print(), or the default branch returns without a preview.
struct Report {
    long number;
    const char* item;          // the tree's label; none for the class summary
    const char* description;
};

// The first entry must stay the root and have a label: buildTree() takes kReports[0] for it and
// skips number 100 in its loop. An entry whose item is null gets no place in the tree.
const Report kReports[] = {
    {100, "生产报表打印", "各类生产月报汇总打印"},
    {200, "材料销耗汇总表", "材料消耗汇总"},
    {300, "单位工程汇总表", "按合同分组明细汇总"},
    {400, "产量产值费用汇总表", "产量，产值，费用汇总"},
    {500, nullptr, "产品分类汇总(月汇总,年汇总)"},
};

// The tree's picture list, by its places from 1: Root.bmp, Leaf.bmp, Custom038!.
QIcon treePicture(int picture, int selectedPicture)
{
    // Places index this array without a check, so callers have to pass 1 to 3.
    static const std::array<const char16_t*, 3> pictures{u"Root.bmp", u"Leaf.bmp", u"Custom038!"};
    const auto load = [](int place) { return rt::pictures::load(QStringView(pictures[size_t(place - 1)]), QSize(16, 16)); };
    QIcon icon(load(picture));
    // A view paints a selected item with the Selected pixmap. Leaves therefore turn from picture 2
    // to picture 3 when chosen, while the root passes 1 twice and keeps its look.
    icon.addPixmap(load(selectedPicture), QIcon::Selected);
    return icon;
}

} // namespace

w_report_scbb::w_report_scbb()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("生产报表打印"));
    setSize(2213, 1492);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("统计日期："), {27, 88, 325, 52}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy年mm月"), {329, 76, 498, 92}), 10);
    tv_1 = build.add(QStringLiteral("tv_1"), {18, 204, 955, 1084}, new QTreeWidget, 20);
    p_1 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_1"), QStringLiteral("report1.bmp"), {1019, 20, 1038, 292}));
    mle_1 = build.add(new rt::widgets::MultiLineEdit(QStringLiteral("mle_1"), {1006, 332, 1157, 80}));
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("仓库选择："), {1006, 460, 347, 64}));
    cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("选择所有仓库"), {1413, 448, 466, 80}), 30);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {1001, 548, 1179, 680}), 40);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("打印/预览"), {1161, 1264, 338, 92}), 50);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出"), {1600, 1264, 347, 92}), 60);
    tv_1->setHeaderHidden(true);
    tv_1->setMouseTracking(true);   // the item under the pointer lights up
    tv_1->setCursor(Qt::PointingHandCursor);
    mle_1->setReadOnly(true);
    // The description box is one line high and has no scroll bars.
    mle_1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mle_1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mle_1->setPlainText(QStringLiteral("报表描述："));
    cbx_1->setChecked(true);
    em_1->setSpin(true);
    em_1->setAutoSkip(true);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sel_ck"));

    // The signal passes null when no item is current; the last report chosen then stays in force.
    connect(tv_1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            choose(item->data(0, Qt::UserRole).toLongLong());
    });
    on("cbx_1", "clicked", [this] { tickAll(); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    on("cb_1", "clicked", [this] { print(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_report_scbb::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    em_1->setDate(common::globals().unyr);
    buildTree();
    return 0;
}

void w_report_scbb::buildTree()
{
    auto* root = new QTreeWidgetItem(tv_1, QStringList{QString::fromUtf8(kReports[0].item)});
    root->setData(0, Qt::UserRole, qlonglong(kReports[0].number));
    root->setIcon(0, treePicture(1, 1));
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    const QIcon leaf = treePicture(2, 3);
    for (const Report& report : kReports) {
        if (report.number == 100 || !report.item)
            continue;
        auto* item = new QTreeWidgetItem(root, QStringList{QString::fromUtf8(report.item)});
        item->setData(0, Qt::UserRole, qlonglong(report.number));
        item->setIcon(0, leaf);
    }
    tv_1->expandAll();
}

void w_report_scbb::choose(long number)
{
    for (const Report& report : kReports) {
        if (report.number == number)
            mle_1->setPlainText(QString::fromUtf8(report.description));
    }
    // The root's number, 100, is stored too, so going back to the root makes print() ask for a
    // report again.
    ll_data = number;
}

// Ticking the box ticks every row of the list. Unticking it leaves the rows as they are, so single
// ones can then be cleared from the full set.
void w_report_scbb::tickAll()
{
    if (!cbx_1->isChecked())
        return;
    rt::list::ListStore& rows = *dw_1->store();
    for (int row = 1; row <= rows.rowCount(); ++row)
        (void)rows.setItem(row, u"flag", rt::Value(qint64(1)));   // The report's own flag, a small number.
}

// Clearing a row's flag also clears the box, as the choice no longer covers all warehouses. Data
// that is blank or no number gives 0 from toInt() and counts as cleared. Ticking the row again
// does not set the box here.
long w_report_scbb::dw_1_itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName.compare(u"flag", Qt::CaseInsensitive) == 0 && args.data.trimmed().toInt() == 0)
        cbx_1->setChecked(false);
    return 0;
}

void w_report_scbb::print()
{
    if (ll_data < 200) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("请选择要打印的报表!"));
        return;
    }
    const QDate month = em_1->date();
    // Slot i holds the code of row i when that row is ticked; a ticked row past the last slot
    // is refused before any work, but for the contract summary over all warehouses, which names none.
    const TickedWarehouses ticked = TickedWarehouses::of(*dw_1->store());
    const bool overAll = ll_data == 300 && cbx_1->isChecked();
    if (ticked.tooMany() && !overAll) {
        TickedWarehouses::refuse();
        return;
    }
    common::st_preview record;
    // ckdm counts from 1 and places from 0. The empty places of unticked rows are passed on too,
    // so a code's slot matches its row in the list.
    for (int i = 1; i <= TickedWarehouses::kSlots; ++i)
        record.ckdm[i] = ticked.places[i - 1];
    QString warehouses = QStringLiteral("仓库:") + ticked.names;
    if (cbx_1->isChecked())
        warehouses = QStringLiteral("所有仓库");
    // The month goes as six digits with a leading zero, 202403 for March 2024. Case 400 relies on
    // this fixed width.
    record.text[10] = month.toString(QStringLiteral("yyyyMM"));
    record.text[11] = QStringLiteral("ab");
    const QString title = common::globals().ugsmc + QStringLiteral("生产月报");
    switch (ll_data) {
    case 200:
        record.bz = -100;
        record.s_dataname = QStringLiteral("d_scbb_clxh");
        record.text[1] = title;
        record.text[2] = QStringLiteral("类别：材料消耗汇总表  ") + warehouses.trimmed();
        record.text[12] = QStringLiteral("d_scbb_clxh_fck");
        record.text[3] = common::globals().uname;
        break;
    case 300:
        record.bz = -100;
        record.s_dataname = QStringLiteral("d_scbb_dwgc_scbh");
        record.text[1] = title;
        record.text[3] = common::globals().uname;
        if (cbx_1->isChecked()) {
            record.text[2] = QStringLiteral("类别：单位工程汇总表");
            record.text[11] = QStringLiteral("");
            record.text[12] = QStringLiteral("");
        } else {
            record.text[2] = QStringLiteral("类别：单位工程汇总表") + warehouses.trimmed();
            record.text[12] = QStringLiteral("d_scbb_dwgc_scbh_fck");
        }
        break;
    case 400: {
        record.bz = -100;
        // Comparing as text equals comparing by date because both sides have six digits: 200503
        // still takes d_scbb_clcz, 200504 takes d_scbb_clcz_2005. The case needs its braces, since
        // a switch may not jump past an initialised variable to a later label.
        const bool early = record.text[10] <= u"200503";
        record.s_dataname = early ? QStringLiteral("d_scbb_clcz") : QStringLiteral("d_scbb_clcz_2005");
        record.text[12] = early ? QStringLiteral("d_scbb_clcz_fck") : QStringLiteral("d_scbb_clcz_fck_2005");
        record.text[1] = title;
        record.text[2] = QStringLiteral("类别：产量产值费用汇总表 ") + warehouses.trimmed();
        record.text[3] = common::globals().uname;
        break;
    }
    case 500: {
        record.bz = -101;
        rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总....."));
        QString error;
        // The ticks play no part in these sums: the four fixed groups are used, and Calendar takes
        // the whole year, unlike the ToDate of w_cpflhz. Both windows refill the same table, so
        // the last run decides what it holds.
        const bool filled = fillClassSummary(rt::sqlca(), record.text[10].trimmed(), fixedWarehouseGroups(),
                                             SummaryYear::Calendar, &error);
        if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
            rt::close(notice);
        // The fill commits its delete before it inserts, so after a failure the table may be
        // empty; returning here keeps it from being previewed.
        if (!filled) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据汇总失败!\n") + error, rt::MessageIcon::StopSign);
            return;
        }
        record.s_dataname = QStringLiteral("d_scbb_flhz");
        record.text[1] = title;
        break;
    }
    default:
        return;
    }
    rt::openWithParm(QStringLiteral("w_preview"), std::any(record));
}

} // namespace production
