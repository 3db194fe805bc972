#include "w_cx_cpkc.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/log/f_log.h"
#include "common/lists/uo_dwsort.h"
#include "common/maintenance/refused_write.h"
#include "common/preview/print_file_choice.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/file_dialogs.h"
#include "ui/file_filter.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/static_text.h"

#include <QPrinterInfo>

namespace queries {

namespace {

const QString kCostsSaved = QStringLiteral("成本信息维护成功");

// "成本信息维护成功!商品[P1]成本单价:120.0000": the product and the cost as stored.
QString costLogText(const QString& spdm, const rt::Value& cost)
{
    const QString stored = cost.isNull() ? QString() : QString::fromStdString(cost.toDecimal().toString());
    return kCostsSaved + QStringLiteral("!商品[") + spdm + QStringLiteral("]成本单价:") + stored;
}

const StockWindowLook kStockLook = {
    QStringLiteral("商品库存查询"), QStringLiteral("d_cx_spkc"), QStringLiteral("d_cx_spkc_print"),
    "查询[&F]",
    /*cb_1*/ {330, 72, 400, 92}, /*gb_1*/ {55, 12, 4146, 292},
    /*st_1*/ {1650, 80, 260, 64}, /*ddlb_1*/ {1920, 72, 600, 416}, /*st_5*/ {2580, 80, 260, 64},
    /*sle_3*/ {2850, 72, 700, 80}, /*cb_9*/ {3550, 72, 110, 80}, /*cb_5*/ {500, 64, 370, 100},
    /*cb_4*/ {880, 64, 370, 100}, /*cb_2*/ {1260, 64, 370, 100},
    /*st_4*/ {1150, 192, 260, 64}, /*sle_2*/ {1422, 184, 1129, 80}, /*cb_8*/ {2441, 184, 110, 80},
    /*tv_1*/ {1422, 280, 1129, 1356}, /*st_2*/ {2600, 192, 260, 64}, /*sle_1*/ {2870, 184, 700, 80},
    /*cb_6*/ {3570, 184, 110, 80}, /*cb_7*/ {3780, 176, 370, 100}, /*dw_1*/ {46, 332, 4142, 1615},
};

const StockWindowLook kQuantityLook = {
    QStringLiteral("商品库存查询"), QStringLiteral("d_cx_spkc_sl"), QStringLiteral("d_cx_spkc_sl_print"),
    "过滤[&F]",
    /*cb_1*/ {78, 72, 400, 92}, /*gb_1*/ {46, 0, 4101, 292},
    /*st_1*/ {150, 88, 270, 64}, /*ddlb_1*/ {434, 80, 603, 416}, /*st_5*/ {1220, 84, 270, 64},
    /*sle_3*/ {1504, 76, 937, 80}, /*cb_9*/ {2441, 76, 110, 80}, /*cb_5*/ {2999, 68, 370, 100},
    /*cb_4*/ {3369, 68, 370, 100}, /*cb_2*/ {3739, 68, 370, 100},
    /*st_4*/ {150, 196, 270, 64}, /*sle_2*/ {439, 188, 603, 80}, /*cb_8*/ {1042, 188, 110, 80},
    /*tv_1*/ {439, 264, 1129, 1356}, /*st_2*/ {1220, 196, 270, 64}, /*sle_1*/ {1504, 188, 937, 80},
    /*cb_6*/ {2441, 188, 110, 80}, /*cb_7*/ {3739, 180, 370, 100}, /*dw_1*/ {46, 332, 4101, 1632},
    /*panelFollowsWidth*/ true,
};

// The windows' members, made once: a window refers to its member for its whole life.
const ConsoleMember& stockMember()
{
    static const ConsoleMember member = stockWindowMember(kStockLook);
    return member;
}

const ConsoleMember& quantityMember()
{
    static const ConsoleMember member = stockWindowMember(kQuantityLook);
    return member;
}

const QString kAttention = QStringLiteral("请注意:");

rt::widgets::StaticText* panelTitle(rt::ControlBuilder& build, const char* name, const char* caption,
                                    const rt::UnitRect& rect)
{
    auto* title = build.add(new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), rect));
    title->setBackColor(134217730);   // the active title bar's colour
    title->setTextColor(rt::widgets::rgb(255, 255, 255));
    return title;
}

} // namespace

w_cx_cpkc::w_cx_cpkc()
    : StockWindow(stockMember(), kStockLook)
{
    rt::ControlBuilder build(*this);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("移动单价调整"),
                                                    {70, 64, 420, 100}),
                     5);
    st_6 = build.add(new rt::widgets::StaticText(QStringLiteral("st_6"), QStringLiteral("双击商品可查看串号明细"),
                                                 {100, 192, 900, 64}));
    // Each panel stands in its given rectangle: its title bar, which carries the panel's buttons, at
    // the top, its list below.
    st_dw_2 = panelTitle(build, "st_dw_2", "库存商品明细", {1966, 468, 2194, 88});
    dw_2 = build.add(new common::uo_dwsort(QStringLiteral("dw_2"), {1966, 556, 2194, 1332}), 140);
    b_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("b_4"), QStringLiteral("打印"), {3470, 472, 220, 80}), 141);
    b_5 = build.add(new rt::widgets::CommandButton(QStringLiteral("b_5"), QStringLiteral("另存为"), {3700, 472, 220, 80}), 142);
    b_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("b_3"), QStringLiteral("退出"), {3930, 472, 220, 80}), 143);
    st_dw_3 = panelTitle(build, "st_dw_3", "成本单价调整", {347, 400, 2400, 88});
    dw_3 = build.add(new common::uo_dwsort(QStringLiteral("dw_3"), {347, 488, 2400, 1520}), 150);
    dw_3->setHorizontalScrollBar(false);   // the cost panel scrolls up and down only
    b_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("b_1"), QStringLiteral("保存"), {2290, 404, 220, 80}), 151);
    b_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("b_2"), QStringLiteral("退出"), {2520, 404, 220, 80}), 152);
    showSerialPanel(false);
    showCostPanel(false);

    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("dw_1", "doubleclicked", [this] { dw_1_doubleclicked(); });
    on("b_3", "clicked", [this] { showSerialPanel(false); });
    on("b_4", "clicked", [this] { printSerials(); });
    on("b_5", "clicked", [this] { saveSerialsAs(); });
    on("b_1", "clicked", [this] { saveCosts(); });
    on("b_2", "clicked", [this] {
        showCostPanel(false);
        dw_1->store()->retrieve();
    });
}

long w_cx_cpkc::open()
{
    showSerialPanel(false);
    return StockWindow::open();
}

void w_cx_cpkc::dw_1_doubleclicked()
{
    const int row = dw_1->eventArgs().row;
    rt::list::ListStore& rows = *dw_1->store();
    if (row < 1 || row > rows.rowCount())
        return;
    // The panels take their lists when first shown: opening the window reads only its stock.
    if (dw_2->dataObject().isEmpty()) {
        dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sjch_kcmx"));
        dw_2->setTransaction(&rt::sqlca());
    }
    showSerialPanel(true);
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中...."));
    dw_2->instance()->retrieve({rows.item(row, u"spdm"), rows.item(row, u"ckdm")});
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
}

void w_cx_cpkc::cb_3_clicked()
{
    if (dw_3->dataObject().isEmpty())
        dw_3->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_kcdj_xg"));
    dw_3->setTransaction(&rt::sqlca());
    dw_3->store()->retrieve();
    showCostPanel(true);
}

void w_cx_cpkc::showSerialPanel(bool shown)
{
    for (QWidget* part : {static_cast<QWidget*>(st_dw_2), static_cast<QWidget*>(dw_2), static_cast<QWidget*>(b_4),
                          static_cast<QWidget*>(b_5), static_cast<QWidget*>(b_3)}) {
        part->setVisible(shown);
        if (shown)
            part->raise();
    }
}

// The panel's rows straight to the printer, as the list shows them; without a printer, to a
// PDF file the operator names, as the print preview does.
void w_cx_cpkc::printSerials()
{
    rt::list::ListReport report(*dw_2->instance());
    int printed = 0;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const rt::FileChoice choice = common::choosePrintFile();
        if (choice.result != 1)
            return;
        printed = report.printToPdf(choice.path);
    } else {
        printed = report.print();
    }
    if (printed < 0)
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("打印失败!\n") + report.lastError(), rt::MessageIcon::StopSign);
}

// The panel's rows into a workbook the operator names, headings first.
void w_cx_cpkc::saveSerialsAs()
{
    const rt::FileChoice choice =
        rt::chooseFileToSave(QStringLiteral("另存为"), rt::spreadsheetExtension(), rt::spreadsheetFileFilter());
    if (choice.result != 1)
        return;
    rt::list::ListReport report(*dw_2->instance());
    if (report.saveAsSpreadsheet(choice.path) < 0)
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据保存失败!\n") + report.lastError(),
                       rt::MessageIcon::StopSign);
}

void w_cx_cpkc::showCostPanel(bool shown)
{
    for (QWidget* part : {static_cast<QWidget*>(st_dw_3), static_cast<QWidget*>(dw_3), static_cast<QWidget*>(b_1),
                          static_cast<QWidget*>(b_2)}) {
        part->setVisible(shown);
        if (shown)
            part->raise();
    }
}

void w_cx_cpkc::saveCosts()
{
    dw_3->acceptTextOrRevert();
    // A stock cost is data like any other: only an operator with the modify right may change it.
    if (common::globals().uxgqx != u"1") {
        rt::messageBox(kAttention, QStringLiteral("你不具备修改数据权限"));
        return;
    }
    // Each changed cost is written by its stock row's key alone, whatever the row holds now.
    rt::Transaction& sqlca = rt::sqlca();
    rt::list::ListStore& costs = *dw_3->store();
    bool failed = false;
    rt::SqlStatus failure;
    QStringList written;
    {
        rt::TransactionGuard guard(sqlca);
        for (int row = 1; row <= costs.rowCount() && !failed; ++row) {
            if (costs.rowStatus(row) != rt::list::RowStatus::DataModified)
                continue;
            const rt::Value entered = costs.item(row, u"cbdj");
            const rt::Value cost = entered.isNull() ? entered : rt::decimalAtScale(entered.toDecimal(), 4);
            failure = sqlca.execute(QStringLiteral("UPDATE spkc SET cbdj = :cbdj WHERE id = :id"),
                                    {{QStringLiteral("cbdj"), cost}, {QStringLiteral("id"), costs.item(row, u"id")}});
            failed = failure.failed();
            if (!failed)
                written << costLogText(costs.item(row, u"spdm").toString(), cost);
        }
        if (!failed && !guard.commit()) {
            failed = true;
            failure = sqlca.lastFailure();
        }
    }
    // The operation log keeps each cost correction, one row for each product's new cost.
    if (!failed) {
        costs.resetUpdate();
        rt::messageBox(kAttention, QStringLiteral("数据已保存成功!"));
        if (written.isEmpty())
            written << kCostsSaved;
        for (const QString& job : written)
            common::f_log(common::globals().uname, job.left(100));
        return;
    }
    common::keepErrtext(failure.sqlErrText);
    common::tellRefusalAsTheList(costs, failure);
    rt::messageBox(kAttention, rt::saveFailedText(failure));
    common::f_log(common::globals().uname, QStringLiteral("成本信息维护失败:") + common::globals().errtext);
}

w_cx_cpkc_sl::w_cx_cpkc_sl()
    : StockWindow(quantityMember(), kQuantityLook)
{
}

} // namespace queries
