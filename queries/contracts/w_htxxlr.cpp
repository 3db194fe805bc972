#include "w_htxxlr.h"

#include "contract_lookups.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/preview/st_preview.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"
#include "documents/family/numbering/document_number_rule.h"
#include "masterdata/keyed/code_in_use.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <any>

namespace queries {

namespace {

const QString kBox = QStringLiteral("提示框");
const QString kHint = QStringLiteral("提示");

const documents::DocumentNumberRule& contractNumber()
{
    static const documents::DocumentNumberRule rule{QStringLiteral("HT"), QStringLiteral("yyyyMMdd"), 3,
                                                    QStringLiteral("jdht"), QStringLiteral("htno"),
                                                    QStringLiteral("qdsj")};
    return rule;
}

QString headerDefinition(int form)
{
    return form == 1 ? QStringLiteral("d_htxxlr_1") : QStringLiteral("d_htxxlr_2");
}

} // namespace

w_htxxlr::w_htxxlr()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("合同信息录入"));
    setControlMenu(false);
    setSize(3566, 2620);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});

    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("Dorimac公司销售合同"),
                                                 {9, 16, 3530, 100}), 0);
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 12, 700}));
    st_1->setTextAlignment(rt::widgets::StaticText::Alignment::Centre);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("NO："), {251, 148, 150, 64}), 0);
    sle_htno = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_htno"), {402, 136, 800, 84}), 10);
    sle_htno->setLimit(50);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("合同份数："), {1280, 148, 300, 64}),
                     0);
    sle_htfs = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_htfs"), {1585, 136, 200, 84}), 20);
    sle_htfs->setLimit(10);
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("合同各式一"), {2100, 140, 420, 76}),
                     0);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("合同各二"), {2560, 140, 420, 76}),
                     0);
    rb_1->setChecked(true);
    dw_2 = build.add(new common::uo_dwsort(QStringLiteral("dw_2"), {251, 236, 3290, 560}), 30);
    dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_htxx_sp"));
    dw_2->setHorizontalScrollBar(false);   // the lines scroll up and down only
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("增行"), {23, 300, 210, 96}), 50);
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("删行"), {23, 420, 210, 96}), 60);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {23, 812, 3518, 1620}), 40);
    dw_1->setDataObject(rt::list::programDefinitions(), headerDefinition(1));
    dw_1->setHorizontalScrollBar(false);   // the header form scrolls up and down only
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("保存[&C]"), {1179, 2460, 347, 104}),
                     70);
    cb_5 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("打印[&P]"), {1623, 2460, 347, 104}),
                     90);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&W]"), {2067, 2460, 347, 104}),
                     80);
    for (QWidget* control : std::initializer_list<QWidget*>{st_2, st_3, rb_1, rb_2, cb_3, cb_4, cb_1, cb_5, cb_2})
        control->setFont(bold);
    // Enter stays in the header field; the line list keeps Enter as Tab.
    dw_1->replaceEvent(QStringLiteral("key_enter"));

    on("rb_1", "clicked", [this] { switchForm(1); });
    on("rb_2", "clicked", [this] { switchForm(2); });
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_5", "clicked", [this] { cb_5_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { cb_4_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    on("dw_1", "buttonclicked", [this] { dw_1_buttonclicked(); });
    on("dw_1", "key_enter", [] { return 0L; });
    // A text refused as the list loses the focus waits in its cell, told, for the operator to mend.
    on("dw_1", "losefocus", [this] { (void)dw_1->acceptText(); });
    on("dw_1", "dberror", [this] { return masterdata::reportCodeInUse(dw_1->eventArgs()); });
    on("dw_2", "itemchanged", [this] { return dw_2_itemchanged(); });
    on("dw_2", "doubleclicked", [this] { dw_2_doubleclicked(); });
    on("dw_2", "getfocus", [this] {
        if (dw_2->store()->rowCount() == 0)
            cb_3_clicked();
    });
    // A text refused as the list loses the focus waits in its cell, told, for the operator to mend.
    on("dw_2", "losefocus", [this] { (void)dw_2->acceptText(); });
    on("dw_2", "dberror", [this] { return masterdata::reportCodeInUse(dw_2->eventArgs()); });
}

long w_htxxlr::open()
{
    common::centreOnScreen(*this);
    const st_appstyle request = common::openingRequest();
    const common::AppGlobals& g = common::globals();
    st_1->setText(g.ugsmc + QStringLiteral("销售合同"));
    if (request.lx == 1) {
        setTitle(QStringLiteral("增加记录"));
        dw_1->setTransaction(&rt::sqlca());
        dw_2->setTransaction(&rt::sqlca());
        const int row = dw_1->store()->insertRow(0);
        // A row just added takes its number, a text.
        (void)dw_1->scrollToRow(row);
        const QString number = documents::newNumber(contractNumber(), g.unyr).value_or(QString());
        (void)dw_1->store()->setItem(row, u"htno", number);
        writeSellerParticulars(row);
        sle_htno->setText(number);
        sle_htfs->setText(QStringLiteral("2"));
        dw_1->setFocus();
    } else if (request.lx == 2) {
        setTitle(QStringLiteral("修改记录"));
        dw_2->setTransaction(&rt::sqlca());
        dw_2->store()->retrieve({rt::Value(request.bh)});
        dw_1->setTransaction(&rt::sqlca());
        dw_1->store()->retrieve({rt::Value(request.bh)});
        rb_1->setEnabled(false);
        rb_2->setEnabled(false);
        if (dw_1->store()->rowCount() < 1)
            return 0;
        const bool formOne = dw_1->store()->item(1, u"htlx").toString() == u"1";
        rb_1->setChecked(formOne);
        rb_2->setChecked(!formOne);
        dw_1->setDataObject(rt::list::programDefinitions(), headerDefinition(formOne ? 1 : 2));
        dw_1->setTransaction(&rt::sqlca());
        dw_1->store()->retrieve({rt::Value(request.bh)});
        sle_htno->setText(dw_1->store()->item(1, u"htno").toString());
        sle_htfs->setText(dw_1->store()->item(1, u"htfs").toString());
        dw_1->setFocus();
    }
    return 0;
}

void w_htxxlr::writeSellerParticulars(int row)
{
    const common::AppGlobals& g = common::globals();
    rt::list::ListStore& header = *dw_1->store();
    // The working date and the company's texts, into a date and text columns.
    (void)header.setItem(row, u"qdsj", rt::Value(QDateTime(g.unyr, QTime(0, 0))));
    (void)header.setItem(row, u"gf", g.ugsmc);
    (void)header.setItem(row, u"dz", g.ugsdz);
    const auto text = [](const QString& global) { return global.isNull() ? rt::Value() : rt::Value(global); };
    (void)header.setItem(row, u"khhzh", joinedBankAccount(text(g.ukhyh), text(g.uyhzh)));
    (void)header.setItem(row, u"swdjh", g.udwsh);
    (void)header.setItem(row, u"yb", g.ugsyb);
}

void w_htxxlr::switchForm(int form)
{
    rb_1->setChecked(form == 1);
    rb_2->setChecked(form != 1);
    dw_1->setDataObject(rt::list::programDefinitions(), headerDefinition(form));
    dw_1->setTransaction(&rt::sqlca());
    const int row = dw_1->store()->insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->scrollToRow(row);
    writeSellerParticulars(row);
    dw_1->setFocus();
}

long w_htxxlr::dw_1_itemchanged()
{
    if_changed = true;
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName != u"qdsj")
        return 0;
    // A value that is no date (a cleared date) leaves the number as it was.
    const QDate signed_ = QDate::fromString(args.data.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!signed_.isValid())
        return 0;
    if (const std::optional<QString> number = documents::newNumber(contractNumber(), signed_))
        sle_htno->setText(*number);
    return 0;
}

void w_htxxlr::dw_1_buttonclicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName != u"b_1" || args.row < 1)
        return;
    // The text still being typed is taken first: the buyer picked is not overwritten by it.
    dw_1->acceptTextOrRevert();
    rt::message().stringParm = QStringLiteral("-1");
    if (rt::open(QStringLiteral("w_sel_khxx")) != 1)
        return;
    const QString code = rt::message().stringParm.trimmed();
    if (code == u"-1")
        return;
    writeBuyer(*dw_1->store(), args.row, readBuyer(rt::sqlca(), code));
}

long w_htxxlr::dw_2_itemchanged()
{
    if_changed = true;
    const rt::list::ListEventArgs& args = dw_2->eventArgs();
    // An amount its column cannot hold refuses the typed quantity or price where it was typed,
    // told by its label as any text the list cannot take.
    rt::list::ListStore& lines = *dw_2->store();
    if (args.objectName == u"htsp_sl")
        return lines.setItem(args.row, u"htsp_zje", lineAmount(args.data, lines.item(args.row, u"htsp_dj"))) == 1 ? 0 : 1;
    if (args.objectName == u"htsp_dj")
        return lines.setItem(args.row, u"htsp_zje", lineAmount(args.data, lines.item(args.row, u"htsp_sl"))) == 1 ? 0 : 1;
    return 0;
}

void w_htxxlr::dw_2_doubleclicked()
{
    const rt::list::ListEventArgs& args = dw_2->eventArgs();
    if ((args.objectName != u"htsp_spdm" && args.objectName != u"spxx_xh") || args.row < 1
        || args.row > dw_2->store()->rowCount())
        return;
    rt::message().stringParm = QStringLiteral("-1");
    if (rt::open(QStringLiteral("w_sel_cpxx_1")) != 1)
        return;
    const QString code = rt::message().stringParm;
    if (code.isNull() || code == u"-1")
        return;
    writeLineProduct(*dw_2->store(), args.row, code, readProduct(rt::sqlca(), code));
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_2->setColumn(u"htsp_sl");
    // The editor the double-click opened went with the pick, and this window gets the
    // activation back from the picker only after this handler: without the list holding the
    // focus the window would give it to its first control, the contract number.
    dw_2->setFocus();
}

void w_htxxlr::cb_3_clicked()
{
    const int row = dw_2->store()->insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_2->scrollToRow(row);
    (void)dw_2->setRow(row);
    (void)dw_2->setColumn(u"htsp_spdm");
    dw_2->setFocus();
}

void w_htxxlr::cb_4_clicked()
{
    if (rt::messageBox(kHint, QStringLiteral("请确认是否删除当前行?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    const int row = dw_2->getRow();
    if (row >= 1 && row <= dw_2->store()->rowCount())
        dw_2->store()->deleteRow(row);
    if_changed = true;
}

void w_htxxlr::cb_1_clicked()
{
    dw_1->acceptTextOrRevert();
    dw_2->acceptTextOrRevert();
    const QString number = sle_htno->text();
    if (number.trimmed().isEmpty()) {
        rt::messageBox(kBox, QStringLiteral("合同编号不能为空!"));
        dw_1->setFocus();
        return;
    }
    rt::list::ListStore& header = *dw_1->store();
    rt::list::ListStore& lines = *dw_2->store();
    if (header.rowCount() < 1)
        return;
    for (int row = 1; row <= lines.rowCount(); ++row) {
        const rt::Value quantity = lines.item(row, u"htsp_sl");
        if (!quantity.isNull() && quantity.toDecimal().isZero()) {
            rt::messageBox(kHint, QStringLiteral("数量不能为零"));
            return;
        }
    }
    // The rights tree offers the modify right: without the check an operator it is taken from
    // could still change a stored contract.
    if ((common::changesStoredRows(header) || common::changesStoredRows(lines))
        && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    for (int row = 1; row <= lines.rowCount(); ++row)
        (void)lines.setItem(row, u"htsp_htno", number);   // Text columns take any text.
    (void)header.setItem(1, u"htno", number);
    (void)header.setItem(1, u"htfs", sle_htfs->text());
    if (!saveBoth()) {
        rt::messageBox(kBox, QStringLiteral("存盘失败!"));
        return;
    }
    rt::messageBox(kBox, QStringLiteral("存盘成功!"));
    common::f_log(common::globals().uname, QStringLiteral("合同信息维护成功"));
    if_changed = false;
}

bool w_htxxlr::saveBoth()
{
    rt::Transaction& sqlca = rt::sqlca();
    rt::list::ListStore& header = *dw_1->store();
    rt::list::ListStore& lines = *dw_2->store();
    if (header.update() == 1 && lines.update() == 1 && sqlca.commit().ok()) {
        header.resetUpdate();
        lines.resetUpdate();
        return true;
    }
    // Both lists keep every change, so the next save writes header and lines again.
    sqlca.rollback();
    header.discardUpdate();
    lines.discardUpdate();
    return false;
}

void w_htxxlr::cb_5_clicked()
{
    dw_1->acceptTextOrRevert();
    dw_2->acceptTextOrRevert();
    if (if_changed) {
        rt::messageBox(kHint, QStringLiteral("当前记录已修改,请先保存?"));
        return;
    }
    common::st_preview preview;
    preview.bz = -71;
    preview.s_dataname = rb_1->isChecked() ? QStringLiteral("d_htxxlr_1_print") : QStringLiteral("d_htxxlr_2_print");
    preview.d_dataname = dw_1->instance();
    preview.djhm = sle_htno->text();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

void w_htxxlr::cb_2_clicked()
{
    st_return back;
    back.lx = 4;
    const int row = dw_1->getRow();
    if (row >= 1 && row <= dw_1->store()->rowCount())
        back.bh = dw_1->store()->item(row, u"htno").toString();
    rt::closeWithReturn(this, std::any(back));
}

} // namespace queries
