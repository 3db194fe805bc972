#include "w_ylly.h"

#include "material_issue_member.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "documents/family/cash/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/numbering/typed_number_check.h"
#include "documents/material_issue/print/material_issue_print.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/font_faces.h"

namespace documents::material_issue {

QString materialIssueNumber(const QDate& date)
{
    DocumentNumberRule rule = number_rules::materialIssue();
    rule.prefix = QStringLiteral("LY") + common::globals().uid + QStringLiteral("_");
    return newNumber(rule, date).value_or(QString());
}

w_ylly::w_ylly(const rt::Clock& clock)
    : DocumentWindow(materialIssueMember(), clock)
{
    dw_6 = control<rt::list::ListControl>(QStringLiteral("dw_6"));
    buildOptionBoxes();
    on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [this] { return headerChanged(); });
    on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [this] { return headerButton(); });
    on(QStringLiteral("dw_1"), QStringLiteral("itemerror"), [] { return 0; });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printMaterialIssue(*dw_1, *dw_2, *dw_3, [this] { return if_changed || if_xjchanged; }); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_lyd")); });
    on(QStringLiteral("cb_15"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_xjxt")); });
}

w_ylly::~w_ylly() = default;

void w_ylly::buildOptionBoxes()
{
    rt::ControlBuilder build(*this);
    cbx_2 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_2"),
                                                QStringLiteral("取客户最近一次销售单价最为本次销售单价"),
                                                {2446, 1052, 1271, 76}));
    cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("销售数量大于库存数时报警"),
                                                {2734, 1024, 873, 80}));
    for (rt::widgets::CheckBox* box : {cbx_1, cbx_2}) {
        box->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
        box->setVisible(false);
    }
}

long w_ylly::open()
{
    const auto& g = common::globals();
    cbx_1->setChecked(g.uifbj == QStringLiteral("1"));
    cbx_2->setChecked(g.uifdj == QStringLiteral("1"));
    if (QWidget* b_dh = dw_1->findChild<QWidget*>(QStringLiteral("b_dh")))
        b_dh->setEnabled(true);
    DocumentWindow::open();
    if (dw_6)
        dw_6->setTransaction(&rt::sqlca());
    return 0;
}

QString w_ylly::wf_djhm()
{
    return materialIssueNumber(common::globals().unyr);
}

bool w_ylly::wf_fksj(rt::list::ListControl& dw_khxx, rt::list::ListControl& dw_fkxx)
{
    return fillCashRow(*dw_khxx.store(), *dw_fkxx.store(), cash_rows::salesReceipt(), ld_rq);
}

QString w_ylly::summary(const QString&) const
{
    // The issue goes to the receiving department, whose name the header holds.
    return QString::fromUtf8(member().texts.summaryPrefix) + dw_1->store()->item(1, u"wb1").toString()
        + QStringLiteral("]");
}

long w_ylly::headerChanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if_changed = true;
    if (args.objectName == u"djhm") {
        if_xjchanged = true;
        return checkTypedNumber(*dw_1->store(), int(args.row), args.data);
    }
    if (args.objectName == u"rq")
        renumber(args.data);
    return 0;
}

long w_ylly::headerButton()
{
    // 查单据 is the reopening of 单据修改.
    if (dw_1->eventArgs().objectName == u"b_dh")
        triggerEvent(QStringLiteral("cb_9"), QStringLiteral("clicked"));
    return 0;
}

void w_ylly::renumber(const QString& typedDate)
{
    const QDate date = QDate::fromString(typedDate.left(10), QStringLiteral("yyyy-MM-dd"));
    // A date cleared or not readable gives no number of its own: the issue keeps its number.
    if (!date.isValid())
        return;
    ld_rq = date;
    const QString number = materialIssueNumber(date);
    if (!number.isEmpty())
        dw_1->store()->setItem(1, u"djhm", number);
}

} // namespace documents::material_issue
