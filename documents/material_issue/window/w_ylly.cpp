/*
 * Runs the material issue window on top of DocumentWindow. The constructor adds the option boxes
 * and binds the buttons and lists, and the overridden hooks supply the issue's own steps at
 * opening, line checking, loading, saving and starting a document. The line check may refuse a
 * line, but its stock warning, given while if_add is set, lets the save go on. The consumption
 * list dw_5 is read by document number after a load or save and again before it is shown, and a
 * newly started document empties it.
 */
#include "w_ylly.h"

#include "material_issue_member.h"
#include "material_issue_numbers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "documents/family/window/last_line.h"
#include "documents/family/header/dated_header_entry.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_messages.h"
#include "documents/material_issue/consumption/material_consumption.h"
#include "documents/material_issue/line_entry/material_issue_line_rules.h"
#include "documents/material_issue/print/material_issue_print.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "settings/profile.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/entry_messages.h"
#include "widgets/font_faces.h"

namespace documents::material_issue {

// Changes a copy, so the shared rule from documentNumbers() keeps its plain prefix. The uid is
// read at the moment of the call: with uid "07" the prefix becomes "LY07_".
DocumentNumberRule materialIssueRule()
{
    DocumentNumberRule rule = documentNumbers();
    rule.prefix = QStringLiteral("LY") + common::globals().uid + QStringLiteral("_");
    return rule;
}

QString materialIssueNumber(const QDate& date)
{
    return newNumber(materialIssueRule(), date).value_or(QString());
}

namespace {

// An option box's click: the global and the settings file's key take the box's state.
void storeOption(bool ticked, QString& global, const QString& key)
{
    const QString file = common::globals().startupfile.isEmpty() ? QStringLiteral("server.ini")
                                                                 : common::globals().startupfile;
    if (ticked) {
        global = QStringLiteral("1");
        rt::setProfileString(file, QStringLiteral("server"), key, QStringLiteral("1"));
    } else {
        rt::setProfileString(file, QStringLiteral("server"), key, QStringLiteral("0"));
        global = QStringLiteral("0");
    }
}

} // namespace

// m_numberRule is fixed here with the uid of this moment; a later change of the global does not
// reach it. The line rules get if_add through a callback, so they see its current value and not
// the one at construction.
w_ylly::w_ylly(const rt::Clock& clock)
    : DocumentWindow(materialIssueMember(), clock)
    , m_numberRule(materialIssueRule())
    , m_lines(std::make_unique<MaterialIssueLineRules>(*this, [this] { if_changed = true; }, [this] { return if_add; }))
{
    dw_6 = control<rt::list::ListControl>(QStringLiteral("dw_6"));
    const MaterialIssueOptionBoxes boxes = buildMaterialIssueOptionBoxes(*this);
    cbx_1 = boxes.cbx_1;
    cbx_2 = boxes.cbx_2;
    bindDatedHeader(*this, m_numberRule, nullptr, false);
    tellEveryHeaderRefusal(*this);
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printMaterialIssue(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    // An edit of the receipt row sets its own flag and leaves if_changed alone.
    on(QStringLiteral("dw_3"), QStringLiteral("itemchanged"), [this] {
        if_xjchanged = true;
        return 0;
    });
    on(QStringLiteral("dw_5"), QStringLiteral("buttonclicked"), [this] { return consumptionButton(); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_lyd")); });
    on(QStringLiteral("cb_15"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_xjxt")); });
    on(QStringLiteral("cb_16"), QStringLiteral("clicked"), [this] { showConsumption(); });
    on(QStringLiteral("cb_18"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_sjdr_lyd")); });
    on(QStringLiteral("cbx_1"), QStringLiteral("clicked"),
       [this] { storeOption(cbx_1->isChecked(), common::globals().uifbj, QStringLiteral("ifbj")); });
    on(QStringLiteral("cbx_2"), QStringLiteral("clicked"),
       [this] { storeOption(cbx_2->isChecked(), common::globals().uifdj, QStringLiteral("ifdj")); });
}

w_ylly::~w_ylly() = default;

MaterialIssueOptionBoxes buildMaterialIssueOptionBoxes(rt::Window& window)
{
    rt::ControlBuilder build(window);
    MaterialIssueOptionBoxes boxes;
    boxes.cbx_2 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_2"),
                                                      QStringLiteral("取客户最近一次销售单价最为本次销售单价"),
                                                      {2446, 1052, 1271, 76}),
                            0);
    boxes.cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"),
                                                      QStringLiteral("销售数量大于库存数时报警"), {2734, 1024, 873, 80}),
                            0);
    for (rt::widgets::CheckBox* box : {boxes.cbx_1, boxes.cbx_2}) {
        box->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
        box->setVisible(false);
    }
    return boxes;
}

long w_ylly::open()
{
    const auto& g = common::globals();
    // Any value other than "1", an empty one included, leaves the box unticked.
    cbx_1->setChecked(g.uifbj == QStringLiteral("1"));
    cbx_2->setChecked(g.uifdj == QStringLiteral("1"));
    // findChild gives null when dw_1 has no child of that name, hence the test.
    if (QWidget* b_dh = dw_1->findChild<QWidget*>(QStringLiteral("b_dh")))
        b_dh->setEnabled(true);
    DocumentWindow::open();
    dw_6->setTransaction(&rt::sqlca());
    return 0;
}

void w_ylly::wf_en()
{
    // The cast gives the braced list one element type; without it the loop's type could not be
    // deduced. The buttons below are dereferenced unchecked, so their names must match the control
    // table.
    for (rt::list::ListControl* list : {dw_1, static_cast<rt::list::ListControl*>(dw_2), dw_3})
        list->setReadOnly(false);
    for (const char* name : {"cb_5", "cb_6", "cb_14"})
        control(QString::fromLatin1(name))->setEnabled(true);
}

rt::Value w_ylly::summary(const rt::Value&) const
{
    // The issue goes to the receiving department, whose name the header holds.
    // The save has refused a header without one, so the name is never null here.
    return QString::fromUtf8(member().texts.summaryPrefix) + dw_1->store()->item(1, u"wb1").toString()
        + QStringLiteral("]");
}

bool w_ylly::linesAcceptable()
{
    // One pass, line by line: a line over stock is warned of before a later line is refused.
    for (int line = 1; line <= dw_2->store()->rowCount(); ++line) {
        if (!lineAcceptable(line))
            return false;
        // A stored issue's quantities have already been taken out of stock, so subtracting them
        // again would count them twice.
        if (if_add)
            warnOverStock(line);
    }
    return true;
}

void w_ylly::warnOverStock(int line)
{
    // Each line against the stock as stored; the save goes on.
    const rt::list::ListStore& lines = *dw_2->store();
    rt::Value stock;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT sum(sl) FROM spkc WHERE spdm = :spdm AND ckdm = :ckdm",
        {{QStringLiteral("spdm"), lines.item(line, u"spdm")}, {QStringLiteral("ckdm"), dw_1->store()->item(1, u"ckdm")}},
        {&stock});
    // A failed stock read gives no warning and does not hold up the save.
    if (read.failed())
        return;
    // In SQL a sum over no rows is null. It counts as a stock of 0, so a product the warehouse has
    // no row for is warned of at any positive quantity.
    const rt::Decimal held = stock.isNull() ? rt::Decimal() : rt::Decimal::fromDouble(stock.toReal(), 3);
    // Using up the stock exactly is allowed: 5 held and 5 issued leaves 0 and stays silent, while
    // 6 leaves -1 and warns.
    if (held - lines.item(line, u"sl").toDecimal() < rt::Decimal())
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("商品库存已出现负数!"));
}

void w_ylly::documentLoaded(const QString& number)
{
    // Each line became current as it was read: after a load the last line is current.
    followLastLine(*dw_2);
    dw_5->store()->retrieve({number});
}

void w_ylly::linesReadBack(const QString& number)
{
    // The consumption table follows the issue just saved, as it follows one loaded.
    dw_5->store()->retrieve({number});
}

// Clears and hides the table so that the previous issue's consumption does not stay beside the new
// document.
void w_ylly::documentStarted()
{
    dw_5->store()->reset();
    dw_5->setVisible(false);
}

void w_ylly::showConsumption()
{
    // unsavedChanges() returns a check and the second pair of brackets runs it. The table is read
    // from the database by number, so it would not reflect edits still on screen.
    if (unsavedChanges()()) {
        notice(QStringLiteral("当前记录已修改,请先保存?"));
        return;
    }
    wf_dis();
    dw_5->store()->retrieve({dw_1->store()->item(1, u"djhm").toString()});
    dw_5->setVisible(true);
}

// b_1 only hides the table; its rows stay in the store until the next retrieve or reset.
long w_ylly::consumptionButton()
{
    if (dw_5->eventArgs().objectName == u"b_1") {
        dw_5->setVisible(false);
        wf_dis();
    }
    return 0;
}

// The result of addConsumption decides what follows: a negative one is reported as a refused value
// of the sl column, a positive one is the row to scroll to, and 0 does nothing.
void w_ylly::wf_calylhy(const QString& djhm, const QString& cpdm, const rt::Decimal& sl, int)
{
    const int row = addConsumption(*dw_6->store(), *dw_5->store(), djhm, cpdm, sl, dw_1->store()->item(1, u"ckdm"));
    if (row < 0)
        rt::widgets::tellRefusedValue(rt::valueInMessage(QString::fromStdString(sl.toString())), dw_5->labelOf(u"sl"));
    if (row > 0)
        (void)dw_5->scrollToRow(row);   // A refused text is told and keeps the cursor: nothing more to do here.
}

// Newest means the highest id. If ids 7 and 9 match and 9 has a null price, the answer is null,
// not the price of 7. A failed read gives 0 just as a missing line does, so a caller cannot tell
// them apart.
rt::Value w_ylly::wf_getdj(const QString& kh, const QString& sp)
{
    rt::Value price;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT zkdj FROM v_ywdj WHERE orderno = :kh AND spdm = :sp AND lx = 2 ORDER BY id DESC LIMIT 1",
        {{QStringLiteral("kh"), kh}, {QStringLiteral("sp"), sp}}, {&price});
    if (read.notFound() || read.failed())
        return rt::Decimal();
    return price;
}

} // namespace documents::material_issue
