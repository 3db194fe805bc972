#include "ledger_window.h"

#include "console/console_pickers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "db/sql_params.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QHash>

#include <any>

namespace reports {

namespace {

const QString kDateForm = QStringLiteral("yyyy-MM-dd");

} // namespace

LedgerWindow::LedgerWindow(rt::WindowKind kind, const QString& title, const ledger::LedgerKinds& kinds)
    : w_autosize(kind)
    , m_kinds(kinds)
{
    setTitle(title);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QStringLiteral("查询控制台"), {59, 8, 4000, 330}));
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("日期："), {110, 84, 180, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), {295, 72, 400, 88}), 10);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("至"), {705, 84, 70, 64}));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), {780, 72, 400, 88}), 20);
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), {1525, 72, 500, 88}), 30);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("查商品"), {2035, 68, 260, 96}), 40);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("检索[&F]"), {1525, 196, 347, 104}), 70);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("单据查看[&V]"), {1900, 196, 400, 104}), 80);
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("打印[&P]"), {2330, 196, 347, 104}), 90);
    cb_5 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("退出[&W]"), {2705, 196, 347, 104}), 100);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("注:双击记录行可以查看单据凭证"),
                                                 {3100, 230, 950, 64}));
    dw_cx = build.add(new common::uo_dwsort(QStringLiteral("dw_cx"), {59, 350, 4000, 1850}), 110);
    dw_cx->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sfcmx"));
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {59, 350, 100, 100}));
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_cx_ysd"));
    dw_1->setVisible(false);
    gb_1->lower();
    for (QWidget* control : std::initializer_list<QWidget*>{st_2, em_1, st_3, em_2, sle_1, cb_2, cb_3, cb_1, cb_4, cb_5, st_1})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    for (rt::widgets::EditMask* date : {em_1, em_2}) {
        date->setSpin(true);
        date->setAutoSkip(true);
    }

    on("cb_2", "clicked", [this] { pickProductInto(*sle_1); });
    on("cb_3", "clicked", [this] { retrieve(); });
    on("cb_1", "clicked", [this] { viewCurrent(); });
    on("dw_cx", "doubleclicked", [this] { viewCurrent(); });
    on("cb_4", "clicked", [this] { print(); });
    on("cb_5", "clicked", [this] { rt::close(this); });
}

void LedgerWindow::bindLists()
{
    dw_cx->setTransaction(&rt::sqlca());
    dw_1->setTransaction(&rt::sqlca());
}

bool LedgerWindow::isDateText(const QString& text)
{
    return !text.isEmpty() && text != u"0000-00-00";
}

bool LedgerWindow::retrieveLines()
{
    QStringList conditions;
    rt::SqlParams values;
    if (isDateText(em_1->text())) {
        conditions << QStringLiteral("ywdj.rq >= :ledger_begin");
        values.set(QStringLiteral("ledger_begin"), rt::Value(em_1->date().toString(Qt::ISODate)));
    }
    if (isDateText(em_2->text())) {
        // The end date counts whole, whatever time of day a document carries.
        conditions << QStringLiteral("ywdj.rq < datetime(:ledger_end, '+1 day')");
        values.set(QStringLiteral("ledger_end"), rt::Value(em_2->date().toString(Qt::ISODate)));
    }
    addConditions(conditions, values);
    rt::list::ListStore& lines = *dw_1->store();
    const int read = conditions.isEmpty() ? lines.retrieve() : lines.retrieveWith(conditions.join(u" AND "), values);
    if (read >= 0)
        return true;
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + lines.lastError(), rt::MessageIcon::StopSign);
    return false;
}

void LedgerWindow::retrieve()
{
    rt::list::ListStore& ledger = *dw_cx->store();
    ledger.reset();
    // No second reading and no print while one runs.
    cb_3->setEnabled(false);
    cb_4->setEnabled(false);
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中....."));
    common::globals().udate_begin = em_1->date();
    common::globals().udate_end = em_2->date();
    QString failed;
    if (!retrieveLines()) {
        // The reason is told; the ledger stays empty.
    } else if (sle_1->text().trimmed().isEmpty() && m_kinds.needsProduct) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("请选择商品代码！"));
    } else {
        // The rows are made apart from the list shown, which takes them at once when complete.
        rt::list::ListStore made(ledger.sharedDefinition());
        ledger::insertRows(*dw_1->store(), made, m_kinds);
        failed = ledger::computeBalances(rt::sqlca(), made, m_kinds, openingScope());
        if (failed.isEmpty() && made.rowCount() > 0)
            made.rowsCopy(1, made.rowCount(), rt::list::Buffer::Primary, ledger, 0, rt::list::Buffer::Primary);
        if (!failed.isEmpty()) {
            // Rows without their balances are no ledger.
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("库存计算失败!\n") + failed, rt::MessageIcon::StopSign);
        } else if (ledger.rowCount() == 0) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("无业务单据"));
        }
    }
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
    cb_3->setEnabled(true);
    cb_4->setEnabled(true);
}

void LedgerWindow::viewCurrent()
{
    const rt::list::ListStore& rows = *dw_cx->store();
    if (rows.rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无单据可查看!"));
        return;
    }
    const int row = rows.getRow();
    const rt::Value kind = rows.item(row, u"flag");
    if (kind.isNull())
        return;
    static const QHash<int, QString> views{{1, QStringLiteral("w_ysd_v")},       {2, QStringLiteral("w_xsd_v")},
                                           {3, QStringLiteral("w_ckdb_pl_v")},   {4, QStringLiteral("w_ckdb_pl_v")},
                                           {5, QStringLiteral("w_ysd_cktz_v")},  {6, QStringLiteral("w_ysd_cktz_v")},
                                           {31, QStringLiteral("w_cpcf_v")},     {32, QStringLiteral("w_cpcf_v")},
                                           {33, QStringLiteral("w_cpzz_v")},     {34, QStringLiteral("w_cpzz_v")}};
    const auto view = views.find(int(kind.toInteger()));
    if (view != views.end())
        rt::openWithParm(*view, rows.item(row, u"no").toString());
}

void LedgerWindow::print()
{
    common::st_preview record;
    record.bz = 3;
    record.s_dataname = QStringLiteral("d_sfcmx_print");
    record.d_dataname = dw_cx->instance();
    record.text[1] = common::globals().ugsmc + QStringLiteral("库存明细帐");
    record.text[2] = common::globals().udate_begin.toString(kDateForm);
    record.text[3] = common::globals().udate_end.toString(kDateForm);
    rt::openWithParm(QStringLiteral("w_preview"), std::any(record));
}

} // namespace reports
