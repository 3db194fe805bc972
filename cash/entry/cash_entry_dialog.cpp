#include "cash_entry_dialog.h"

#include "cash/voucher/cash_voucher.h"
#include "documents/family/numbering/typed_number_check.h"

#include "cash/shape/outstanding_amount.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

#include <any>
#include <optional>
#include <utility>

namespace documents::cash {

namespace {

const QString kCancelled = QStringLiteral("-1");
const QString kBox = QStringLiteral("提示框");
const common::RecordKey kIdKey{common::RecordKey::Field::Id, QStringLiteral("id")};

bool blank(const rt::Value& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// The partner's name, empty for none; nothing when it could not be read.
// The partner's name: the empty text without a partner row, null where the row's name is.
std::optional<rt::Value> partnerName(const rt::Value& orderno)
{
    rt::Value name{QString()};
    if (rt::sqlca()
            .selectInto(u"SELECT unit FROM yhda WHERE orderno = :orderno", {{QStringLiteral("orderno"), orderno}},
                        {&name})
            .failed())
        return std::nullopt;
    return name;
}

} // namespace

CashEntryDialog::CashEntryDialog(const CashMember& member, const rt::Clock& clock)
    : Window(rt::WindowKind::Response)
    , m_member(member)
    , m_clock(clock)
{
    setTitle(m_member.dialogTitle);
    setControlMenu(m_member.controlMenu);
    setResizable(false);
    setSize(2560, 900);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    const auto button = [&](const char* name, const QString& caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), caption, place), tabOrder);
        cb->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
        return cb;
    };
    // A member that settles documents steps through its list and starts new rows in the one
    // dialog; the other kinds enter one row a dialog, with 保存, 打印 and 退出 alone.
    const bool steps = m_member.settlesDocument;
    if (steps) {
        cb_7 = button("cb_7", QStringLiteral("增加[&N]"), {640, 700, 340, 100}, 50);
        cb_6 = button("cb_6", QStringLiteral(">"), {360, 700, 240, 100}, 40);
        cb_5 = button("cb_5", QStringLiteral("<"), {80, 700, 240, 100}, 40);
    }
    // The voucher's hidden lists: the lines read for it (members that settle documents) and
    // the lines it prints.
    if (!m_member.printQuery.isEmpty()) {
        dw_cx_qd = build.add(new common::uo_dwsort(QStringLiteral("dw_cx_qd"), {60, 40, 400, 200}), 30);
        dw_cx_qd->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_cash_voucher_rows"));
        dw_cx_qd->setVisible(false);
    }
    dw_2 = build.add(new common::uo_dwsort(QStringLiteral("dw_2"), {60, 40, 400, 200}), 30);
    dw_2->setDataObject(rt::list::programDefinitions(),
                        m_member.printQuery.isEmpty() ? QStringLiteral("d_cash_voucher_rows") : m_member.printQuery);
    dw_2->setVisible(false);
    const char* printName = steps ? "cb_4" : "cb_3";
    cb_4 = button(printName, QStringLiteral("打印[&P]"), steps ? rt::UnitRect{1420, 700, 340, 100} : rt::UnitRect{1110, 700, 340, 100},
                  m_member.printAfterExit ? 40 : 30);
    if (steps) {
        cb_3 = button("cb_3", QStringLiteral("查看"), {1150, 276, 190, 76}, 20);
        cb_3->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    }
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {60, 40, 2400, 600}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), m_member.form);
    cb_2 = button("cb_2", QStringLiteral("退出[&W]"), steps ? rt::UnitRect{1800, 700, 340, 100} : rt::UnitRect{1500, 700, 340, 100},
                  m_member.printAfterExit ? 30 : 40);
    cb_1 = button("cb_1", QStringLiteral("保存[&S]"), steps ? rt::UnitRect{1030, 700, 340, 100} : rt::UnitRect{720, 700, 340, 100}, 20);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {30, 8, 2460, 660}), 30);
    // The frame stays behind the form, and 查看 stands on the form beside the document's picker.
    gb_1->lower();
    if (cb_3)
        cb_3->raise();

    on("dw_1", "itemchanged", [this] { return itemchanged(); });
    // A refused write is told by the save itself ("存盘失败!"), with the database's text in the log.
    on("dw_1", "dberror", [] { return 1L; });
    on("dw_1", "buttonclicked", [this] { return buttonclicked(); });
    on("cb_1", "clicked", [this] { save(); });
    on("cb_2", "clicked", [this] { leave(); });
    on(QString::fromLatin1(printName), "clicked", [this] { print(); });
    if (steps) {
        on("cb_3", "clicked", [this] { view(); });
        on("cb_5", "clicked", [this] { step(-1); });
        on("cb_6", "clicked", [this] { step(1); });
        on("cb_7", "clicked", [this] { startNewRow(); });
    }
}

long CashEntryDialog::open()
{
    common::centreOnScreen(*this);
    const short mode = common::openingRequest().lx;
    if (mode != 1 && mode != 2)
        return 0;
    dw_1->setTransaction(&rt::sqlca());
    common::startEntryDialog(*this, *dw_1, kIdKey);
    if (mode == 1) {
        if_add = true;
        renumber(common::globals().unyr);
        // The working date and the operator's name: a date and a text.
        (void)dw_1->store()->setItem(1, u"rq", rt::Value(common::globals().unyr));
        (void)dw_1->store()->setItem(1, u"jsr", rt::Value(common::globals().uname));
    }
    // The kinds outside trade may not be saved again without the modify right.
    if (mode == 2 && !m_member.settlesDocument)
        cb_1->setEnabled(common::globals().uxgqx == QLatin1String("1"));
    dw_1->setFocus();
    return 0;
}

rt::list::ListControl* CashEntryDialog::memberList() const
{
    rt::Window* list = rt::findWindow(m_member.list);
    return list ? list->control<rt::list::ListControl>(QStringLiteral("dw_1")) : nullptr;
}

bool CashEntryDialog::renumber(const QDate& date)
{
    rt::list::ListStore& form = *dw_1->store();
    if (form.rowCount() < 1)
        return false;
    const std::optional<QString> number = newNumber(m_member.numbers(), date);
    if (!number)
        return false;
    // Text columns take any text.
    (void)form.setItem(1, u"xjdjhm", rt::Value(*number));
    return true;
}

long CashEntryDialog::itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    const QString column = args.objectName.toLower();
    if (m_member.refusedEditIsAChange)
        if_changed = true;
    if (column == u"xjdjhm") {
        if (checkTypedNumberIn(args.data, QStringLiteral("xjdj"), QStringLiteral("xjdjhm")) == 1)
            return 1;
    } else if (column == u"rq") {
        const QDate date = QDate::fromString(args.data.left(10), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid() && !renumber(date))
            return 1;
    } else if (column == u"djhm" && m_member.settlesDocument && !args.data.trimmed().isEmpty()) {
        // Looked up as typed: a leading blank is part of the number.
        rt::Value count;
        const rt::SqlStatus status = rt::sqlca().selectInto(u"SELECT count(*) FROM ywdj WHERE djhm = :djhm",
                                                            {{QStringLiteral("djhm"), args.data}}, {&count});
        if (status.failed() || count.isNull() || count.toInteger() == 0) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("无此单据"));
            return 1;
        }
    } else if (column == u"kmdm" && m_member.requiresSubject) {
        rt::Value category;
        rt::sqlca().selectInto(u"SELECT dm FROM fykm WHERE kmmc = :kmmc", {{QStringLiteral("kmmc"), args.data}},
                               {&category});
        // Text columns take any text.
        (void)dw_1->store()->setItem(args.row, u"wb1", rt::Value(category.isNull() ? QString() : category.toString()));
    }
    if_changed = true;
    return 0;
}

long CashEntryDialog::buttonclicked()
{
    const QString button = dw_1->eventArgs().objectName;
    // The value still being typed is checked first; a refusal is told, the cell takes its value
    // back, and the button acts all the same.
    dw_1->acceptTextOrRevert();
    if (button == m_member.partnerButton)
        pickPartner();
    else if (button == m_member.documentButton)
        pickDocument();
    else if (button == m_member.subjectButton) {
        rt::open(QStringLiteral("w_fykm"));
        // A refused text is told and keeps the cursor: nothing more to do here.
        (void)dw_1->setColumn(u"jsr");
    }
    return 0;
}

// A partner or document picked sets no if_changed: only typed edits do.
void CashEntryDialog::pickPartner()
{
    rt::message().stringParm = kCancelled;
    if (rt::open(QStringLiteral("w_sel_khxx")) != 1)
        return;
    const QString orderno = rt::message().stringParm.trimmed();
    if (orderno == kCancelled || orderno.isEmpty() || dw_1->store()->rowCount() < 1)
        return;
    // A partner code, a text; a refused text is told and keeps the cursor.
    (void)dw_1->store()->setItem(1, u"orderno", rt::Value(orderno));
    (void)dw_1->setColumn(u"jsr");
}

void CashEntryDialog::pickDocument()
{
    rt::list::ListStore& form = *dw_1->store();
    if (form.rowCount() < 1)
        return;
    const rt::Value partner = form.item(1, u"orderno");
    rt::message().stringParm = kCancelled;
    if (rt::openWithParm(m_member.documentPicker, partner.isNull() ? QString() : partner.toString()) != 1)
        return;
    // The picker's answer is taken without its surrounding blanks, as the partner's is.
    const QString djhm = rt::message().stringParm.trimmed();
    if (djhm == kCancelled || djhm.isEmpty())
        return;
    // The number picked and the document's outstanding amount, stored as wide as the cash amount; a refused text is told and keeps the cursor.
    (void)form.setItem(1, u"djhm", rt::Value(djhm));
    rt::Value outstanding;
    const rt::SqlStatus read = rt::sqlca().selectInto(u"SELECT yk FROM ywdj WHERE djhm = :djhm",
                                                      {{QStringLiteral("djhm"), djhm}}, {&outstanding});
    (void)form.setItem(1, m_member.amountColumn,
                 read.ok() && !outstanding.isNull() ? outstanding : rt::Value(rt::Decimal()));
    (void)dw_1->setColumn(u"zh");
}

bool CashEntryDialog::save()
{
    // A stored row is saved again only with the modify right, in every member (the other income
    // and expense dialogs too): the rights tree offers it, and without the check an operator it
    // is taken from could still change stored rows.
    const auto refused = [this] {
        if (if_add || common::mayChangeStoredRows(common::StoredRowChange::Modify,
                                                  m_member.modifyRefusedWithStopSign ? rt::MessageIcon::StopSign
                                                                                     : rt::MessageIcon::Information))
            return false;
        if_changed = false;
        return true;
    };
    if (m_member.rightBeforeTypedText && refused())
        return false;
    dw_1->acceptTextOrRevert();
    if (!m_member.rightBeforeTypedText && refused())
        return false;
    rt::list::ListStore& form = *dw_1->store();
    if (form.rowCount() < 1)
        return false;
    // Trimmed first, so the number checked and stored is one and a number of blanks is empty.
    trimTypedNumber(form, 1, u"xjdjhm");
    const QString number = form.item(1, u"xjdjhm").toString();
    struct Required {
        const char16_t* column;
        QString message;
    };
    std::vector<Required> required{{u"xjdjhm", QStringLiteral("单据号码不能为空!")}};
    if (!m_member.partnerColumnMessage.isEmpty())
        required.push_back({u"orderno", m_member.partnerColumnMessage});
    required.push_back({u"zh", m_member.accountMessage});
    required.push_back({u"jsr", QStringLiteral("经手人不能为空!")});
    if (m_member.requiresSubject)
        required.push_back({u"kmdm", QStringLiteral("费用科目不能为空!")});
    for (const Required& field : required) {
        if (blank(form.item(1, field.column))) {
            rt::messageBox(kBox, field.message, rt::MessageIcon::Information);
            dw_1->setFocus();
            return false;
        }
    }

    const common::AppGlobals& globals = common::globals();
    const QString djhm = m_member.settlesDocument ? form.item(1, u"djhm").toString() : QString();
    // The document a stored row settled before this edit is brought up to date as well.
    const QString leftDocument = m_member.settlesDocument && !if_add
        ? form.item(1, u"djhm", rt::list::Buffer::Primary, true).toString()
        : QString();
    if (m_member.settlesDocument) {
        // Text columns take any text.
        (void)form.setItem(1, u"kmdm", rt::Value(m_member.subject));
        (void)form.setItem(1, u"zy", rt::Value(m_member.summaryLead + djhm));
    }
    (void)form.setItem(1, u"wb9", rt::Value(m_clock.now().toString(QStringLiteral("yy-MM-dd HH:mm")) + QStringLiteral("【")
                                      + globals.uname + QStringLiteral("】")));

    rt::Transaction& sqlca = rt::sqlca();
    bool written = false;
    {
        rt::TransactionGuard work(sqlca);
        // The partner's name is read under the save's lock, where no other program's lock makes
        // the read fail; a name that cannot be read fails the save.
        written = sqlca.beginWrite().ok() && (m_member.settlesDocument || writePartnerSummary(form))
               && form.update() == 1 && writeOutstanding(djhm, m_member.amountColumn)
               && (leftDocument == djhm || writeOutstanding(leftDocument, m_member.amountColumn)) && work.commit();
        if (!written) {
            const QString reason = form.lastDbError().sqlErrText.isEmpty() ? sqlca.status().sqlErrText
                                                                     : form.lastDbError().sqlErrText;
            work.rollback();
            form.discardUpdate();
            rt::messageBox(kBox, rt::saveFailedText(sqlca.lastFailure(), QStringLiteral("存盘失败!")));
            common::f_log(globals.uname, failureLogText(m_member.logSubject + QStringLiteral("失败"), reason));
            return false;
        }
    }
    form.resetUpdate();
    rt::messageBox(kBox, QStringLiteral("存盘成功!"));
    common::f_log(globals.uname, (m_member.logSubject + QStringLiteral("成功") + number).left(100));
    if_changed = false;
    if_add = false;
    if (rt::list::ListControl* list = m_member.readsListAfterSave ? memberList() : nullptr; list && list->store()) {
        const int rows = list->store()->retrieve();
        if (rows > 0)
            (void)list->scrollToRow(rows);   // A refused text is told and keeps the cursor: nothing more to do here.
    }
    retrieveByNumber(number);
    return true;
}

bool CashEntryDialog::writePartnerSummary(rt::list::ListStore& form) const
{
    const std::optional<rt::Value> name = partnerName(form.item(1, u"orderno"));
    if (!name)
        return false;
    // Text joined to a null is null; zy takes a text as it comes, and null.
    return form.setItem(1, u"zy", name->isNull() ? rt::Value() : rt::Value(m_member.summaryLead + name->toString()))
        == 1;
}

bool CashEntryDialog::retrieveByNumber(const QString& number)
{
    rt::SqlParams values;
    values.set(QStringLiteral("cash_number"), rt::Value(number));
    return dw_1->store()->retrieveWith(QStringLiteral("xjdj.xjdjhm = :cash_number"), values) > 0;
}

bool CashEntryDialog::refusesWhilePending(const QString& title, const QString& text)
{
    dw_1->acceptTextOrRevert();
    if (!if_changed)
        return false;
    rt::messageBox(title, text);
    return true;
}

void CashEntryDialog::startNewRow()
{
    if (refusesWhilePending(QStringLiteral("保存数据？"), QStringLiteral("数据已被修改，请先保存?")))
        return;
    rt::list::ListStore& form = *dw_1->store();
    form.reset();
    form.insertRow(0);
    if_add = true;
    renumber(common::globals().unyr);
    // The working date and the operator's name: a date and a text.
    (void)form.setItem(1, u"rq", rt::Value(common::globals().unyr));
    (void)form.setItem(1, u"jsr", rt::Value(common::globals().uname));
    dw_1->setFocus();
}

void CashEntryDialog::step(int by)
{
    if (refusesWhilePending(QStringLiteral("保存数据？"), QStringLiteral("数据已被修改，请先保存?")))
        return;
    rt::list::ListControl* list = memberList();
    if (!list || !list->store() || list->store()->rowCount() < 1)
        return;
    const int rows = list->store()->rowCount();
    const int current = std::max(1, list->getRow());
    const int target = current + by;
    if (target > rows)
        return;   // the last row has no next one
    const int row = std::max(1, target);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)list->scrollToRow(row);
    if_add = false;
    if (!retrieveByNumber(list->store()->item(row, u"xjdjhm").toString())) {
        dw_1->store()->reset();
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("该数据可能已被其他用户删除.请退出"));
    }
}

void CashEntryDialog::view()
{
    const rt::list::ListStore& form = *dw_1->store();
    if (form.rowCount() < 1)
        return;
    const rt::Value djhm = form.item(1, u"djhm");
    if (blank(djhm))
        return;
    rt::openWithParm(m_member.documentView, djhm.toString());
}

// Closed from its control menu, the dialog hands back what 退出 hands back.
long CashEntryDialog::close()
{
    if (m_member.controlMenu)
        rt::message().powerObjectParm = std::any(common::currentRowReturn(*dw_1, u"id"));
    return 0;
}

void CashEntryDialog::leave()
{
    common::closeHandingCurrentRowBack(*this, *dw_1, u"id");
}

void CashEntryDialog::print()
{
    if (refusesWhilePending(QStringLiteral("提示:"), QStringLiteral("数据已修改,请先保存!")))
        return;
    dw_2->setTransaction(&rt::sqlca());
    if (dw_cx_qd)
        printCashVoucher(m_member, *dw_1->store(), *dw_cx_qd->instance(), dw_2->instance());
    else
        printCashVoucher(m_member, *dw_1->store(), *dw_2->instance(), nullptr);
}

} // namespace documents::cash
