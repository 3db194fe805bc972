#include "w_shfwlr.h"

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
#include "list/instance/list_instance.h"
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

#include <any>

namespace queries {

namespace {

const QString kBox = QStringLiteral("提示框");

const documents::DocumentNumberRule& serviceNumber()
{
    static const documents::DocumentNumberRule rule{QStringLiteral("FW"), QStringLiteral("yyyyMMdd"), 3,
                                                    QStringLiteral("fwjl"), QStringLiteral("djhm"), QStringLiteral("rq")};
    return rule;
}

QString formDefinition(int form)
{
    return form == 1 ? QStringLiteral("d_shfw_1") : QStringLiteral("d_shfw_2");
}

bool isBlank(const rt::Value& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// The model and the maker are looked up, never typed: the form shows them on grey. The grey is
// the screen's alone: the printed sheet, built from the definition, draws them on the paper.
void greyLookedUpFields(common::uo_dwsort& form)
{
    for (const char* field : {"spxx_xh", "yhda_unit"})
        form.instance()->modify(QString::fromLatin1(field) + QStringLiteral(".background.color='12632256'"));
}

QString textOf(const rt::Value& value)
{
    return value.isNull() ? QStringLiteral("") : value.toString();
}

} // namespace

w_shfwlr::w_shfwlr()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("售后服务录入"));
    setSize(3566, 2668);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});

    rt::ControlBuilder build(*this);
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("外出服务记录"), {178, 56, 560, 76}),
                     0);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("产品安装调试表"), {800, 60, 600, 76}),
                     0);
    rb_1->setChecked(true);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {9, 208, 3506, 2128}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), formDefinition(1));
    greyLookedUpFields(*dw_1);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("保存[&C]"), {1179, 2376, 347, 104}),
                     20);
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("打印[&P]"), {1623, 2376, 347, 104}),
                     30);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&W]"), {2048, 2376, 347, 104}),
                     40);
    for (QWidget* control : std::initializer_list<QWidget*>{rb_1, rb_2, cb_1, cb_4, cb_2})
        control->setFont(bold);
    // Enter stays in the field (a focused button answers Enter itself: Enter on cb_1 saves).
    dw_1->replaceEvent(QStringLiteral("key_enter"));

    on("rb_1", "clicked", [this] { switchForm(1); });
    on("rb_2", "clicked", [this] { switchForm(2); });
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_4", "clicked", [this] { cb_4_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("dw_1", "buttonclicked", [this] { dw_1_buttonclicked(); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    on("dw_1", "key_enter", [] { return 0L; });
    on("dw_1", "dberror", [this] { return masterdata::reportCodeInUse(dw_1->eventArgs()); });
}

long w_shfwlr::open()
{
    common::centreOnScreen(*this);
    const st_appstyle request = common::openingRequest();
    if (request.lx == 1) {
        dw_1->setTransaction(&rt::sqlca());
        setTitle(QStringLiteral("增加记录"));
        newRecord();
    } else if (request.lx == 2) {
        rb_1->setEnabled(false);
        rb_2->setEnabled(false);
        setTitle(QStringLiteral("修改记录"));
        showForm(request.id == 0 ? 1 : 2);
        dw_1->store()->retrieve({rt::Value(request.bh)});
    }
    dw_1->setFocus();
    return 0;
}

void w_shfwlr::showForm(int form)
{
    rb_1->setChecked(form == 1);
    rb_2->setChecked(form != 1);
    dw_1->setDataObject(rt::list::programDefinitions(), formDefinition(form));
    greyLookedUpFields(*dw_1);
    dw_1->setTransaction(&rt::sqlca());
}

void w_shfwlr::newRecord()
{
    const common::AppGlobals& g = common::globals();
    rt::list::ListStore& form = *dw_1->store();
    const int row = form.insertRow(0);
    // A row just added: nothing is typed into it yet.
    (void)dw_1->scrollToRow(row);
    renumber(row, g.unyr);
    const rt::Value today(QDateTime(g.unyr, QTime(0, 0)));
    for (const char16_t* column : {u"rq", u"ccrq", u"gmrq", u"fwlrqzrq", u"fwssqzrq", u"fwyzqzrq", u"shrq", u"tsrq"})
        (void)form.setItem(row, QStringView(column), today);   // The working date and the operator's name: a date and texts.
    (void)form.setItem(row, u"bzr", g.uname);
    (void)form.setItem(row, u"shr", g.uname);
    dw_1->setFocus();
}

void w_shfwlr::switchForm(int form)
{
    showForm(form);
    newRecord();
}

void w_shfwlr::renumber(int row, const QDate& date)
{
    if (const std::optional<QString> number = documents::newNumber(serviceNumber(), date))
        (void)dw_1->store()->setItem(row, u"djhm", *number);   // Text columns take any text.
}

void w_shfwlr::cb_1_clicked()
{
    dw_1->acceptTextOrRevert();
    rt::list::ListStore& form = *dw_1->store();
    if (form.rowCount() < 1)
        return;
    const std::pair<const char16_t*, const char*> required[] = {
        {u"cpdm", "产品代码不能为空!"}, {u"djhm", "单据号码不能为空!"}, {u"orderno", "客户不能为空!"}};
    for (const auto& [column, message] : required) {
        if (isBlank(form.item(1, QStringView(column)))) {
            rt::messageBox(kBox, QString::fromUtf8(message));
            dw_1->setFocus();
            return;
        }
    }
    // The rights tree offers the modify right: without the check an operator it is taken from
    // could still change a stored service record.
    if (common::changesStoredRows(form) && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    rt::Transaction& sqlca = rt::sqlca();
    if (form.update() == 1 && sqlca.commit().ok()) {
        form.resetUpdate();
        rt::messageBox(kBox, QStringLiteral("存盘成功!"));
        common::f_log(sqlca, common::globals().uname, QStringLiteral("售后服务单维护成功"));
        if_changed = false;
        return;
    }
    // The record stays on screen as the operator left it, to be saved again.
    sqlca.rollback();
    form.discardUpdate();
    rt::messageBox(kBox, QStringLiteral("存盘失败!"));
}

void w_shfwlr::cb_4_clicked()
{
    dw_1->acceptTextOrRevert();
    if (if_changed) {
        rt::messageBox(QStringLiteral("提示:"), QStringLiteral("数据已修改,请先保存!"));
        return;
    }
    common::st_preview preview;
    preview.bz = 1;
    const bool fieldService = rb_1->isChecked();
    preview.text[1] = fieldService ? QStringLiteral("外 出 服 务 记 录") : QStringLiteral("产品安装调试表");
    preview.s_dataname = formDefinition(fieldService ? 1 : 2);
    preview.d_dataname = dw_1->instance();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

long w_shfwlr::close()
{
    st_return back;
    back.lx = 4;
    if (dw_1->store()->rowCount() >= 1)
        back.bh = textOf(dw_1->store()->item(1, u"djhm"));
    rt::message().powerObjectParm = back;
    return 0;
}

void w_shfwlr::dw_1_buttonclicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.row < 1 || args.row > dw_1->store()->rowCount())
        return;
    // The text still being typed is taken first: the customer or product picked is not
    // overwritten by it when the field is left.
    dw_1->acceptTextOrRevert();
    if (args.objectName == u"b_1")
        pickCustomer(args.row);
    else if (args.objectName == u"b_2")
        pickProduct(args.row);
}

void w_shfwlr::pickCustomer(int row)
{
    rt::message().stringParm = QStringLiteral("-1");
    if (rt::openWithParm(QStringLiteral("w_sel_khxx"), QStringLiteral("kh")) != 1)
        return;
    const QString code = rt::message().stringParm;
    if (code == u"-1")
        return;
    // Text columns take any text.
    (void)dw_1->store()->setItem(row, u"orderno", code);
    fillCustomer(row, code);
}

void w_shfwlr::pickProduct(int row)
{
    rt::message().stringParm = QStringLiteral("-1");
    if (rt::open(QStringLiteral("w_sel_cpxx_1")) != 1)
        return;
    const QString code = rt::message().stringParm;
    if (code == u"-1")
        return;
    // Text columns take any text.
    (void)dw_1->store()->setItem(row, u"cpdm", code);
    fillProduct(row, code);
}

void w_shfwlr::fillCustomer(int row, const QString& orderno)
{
    rt::Value phone, address, deputy, fax;
    rt::sqlca().selectInto(u"SELECT phone, address, deputy, chuanz FROM yhda WHERE orderno = :orderno",
                           {{QStringLiteral("orderno"), orderno}}, {&phone, &address, &deputy, &fax});
    rt::list::ListStore& form = *dw_1->store();
    // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    (void)form.setItem(row, u"dh", textOf(phone));
    (void)form.setItem(row, u"dz", textOf(address));
    (void)form.setItem(row, u"lxr", textOf(deputy));
    (void)form.setItem(row, u"cz", textOf(fax));
    (void)dw_1->setColumn(u"cpdm");
}

void w_shfwlr::fillProduct(int row, const QString& cpdm)
{
    rt::Value maker, model, makerName;
    rt::Transaction& sqlca = rt::sqlca();
    sqlca.selectInto(u"SELECT orderno, xh FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), cpdm}},
                     {&maker, &model});
    sqlca.selectInto(u"SELECT unit FROM yhda WHERE orderno = :orderno", {{QStringLiteral("orderno"), maker}},
                     {&makerName});
    rt::list::ListStore& form = *dw_1->store();
    // Text columns take any text.
    (void)form.setItem(row, u"spxx_xh", textOf(model));
    (void)form.setItem(row, u"yhda_unit", textOf(makerName));
    // The installation sheet shows no invoice number: the cursor stays.
    if (rb_1->isChecked())
        (void)dw_1->setColumn(u"fphm");   // A refused text is told and keeps the cursor: nothing more to do here.
}

long w_shfwlr::dw_1_itemchanged()
{
    if_changed = true;
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName == u"orderno") {
        fillCustomer(args.row, args.data);
    } else if (args.objectName == u"cpdm") {
        fillProduct(args.row, args.data);
    } else if (args.objectName == u"rq") {
        // A value that is no date (a cleared date) leaves the number as it was.
        const QDate date = QDate::fromString(args.data.left(10), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            renumber(1, date);
    }
    return 0;
}

} // namespace queries
