/*
 * Describes the four kinds of cash document as data: window classes, layouts, captions, columns,
 * log texts and placements. Receipts and payments share one base, the two kinds booked against an
 * expense subject another; a builder takes its base and then overwrites what differs, so a change
 * to a base reaches the builders that do not set the field themselves. The finished members sit in
 * one table, built on first use, in which a window's class name finds its member.
 */
#include "cash_member.h"

namespace documents::cash {

namespace {

using Box = CashMember::SearchBox;

// The sales receipt, and also the base payment() copies: a field added here appears in payments
// too unless payment() sets it again.
CashMember receipt()
{
    CashMember m;
    m.kind = 2;
    m.numbers = number_rules::salesReceipt;
    m.list = QStringLiteral("w_skd");
    m.dialog = QStringLiteral("w_addskd");
    m.view = QStringLiteral("w_addskd_v");
    m.form = QStringLiteral("d_skdlr");
    m.listDefinition = QStringLiteral("d_skd");
    m.dialogTitle = QStringLiteral("收款单录入");
    m.viewTitle = QStringLiteral("收款单据查看");
    m.listTitle = QStringLiteral("收款单录入");
    m.amountColumn = QStringLiteral("skje");
    m.partnerColumnMessage = QStringLiteral("客户不能为空!");
    m.accountMessage = QStringLiteral("收款帐户不能为空!");
    m.settlesDocument = true;
    m.subject = QStringLiteral("销售收款");
    m.summaryLead = QStringLiteral("销售收款  对应单据:");
    m.documentPicker = QStringLiteral("w_sel_xsd_skd");
    m.documentView = QStringLiteral("w_xsd_v");
    m.partnerButton = QStringLiteral("b_1");
    m.documentButton = QStringLiteral("b_2");
    m.logSubject = QStringLiteral("收款单维护");
    m.listLogSubject = QStringLiteral("收款单维护");
    m.deleteLog = QStringLiteral("收款单删除成功");
    // Column names follow the list definition of the member: payment() keeps this one, while
    // outsideTrade() names xjdjhm instead.
    m.deleteLogColumn = QStringLiteral("xjdj_djhm");
    m.deleteQuestionTitle = QStringLiteral("收款信息");
    m.groupHeight = 384;
    m.searchBoxes = {Box{QStringLiteral("客户名称检索"), QStringLiteral("yhda_unit"), {2382, 80, 379, 72}, {2775, 72, 681, 84}},
                     Box{QStringLiteral("客户助记码检索"), QStringLiteral("yhda_zjm"), {2322, 176, 430, 72}, {2775, 168, 681, 84}},
                     Box{QStringLiteral("收款帐户检索"), QStringLiteral("zh"), {2373, 268, 379, 72}, {2775, 264, 681, 84}}};
    // The second and fourth figures add up to 1624 here (428 + 1196) and in the three other
    // members (372 + 1252, 296 + 1328, 300 + 1324). Whoever changes one should change the other by
    // the opposite amount to keep that sum.
    m.listPlace = {23, 428, 3502, 1196};
    m.queryWindow = QStringLiteral("w_cx_sk");
    m.printLayout = QStringLiteral("d_xssk_print");
    m.printTitle = QStringLiteral("销   售   收   款   单");
    m.printQuery = QStringLiteral("d_xssk_temp");
    return m;
}

CashMember payment()
{
    // What is not set below stays as in the receipt: settlesDocument, the message for a missing
    // partner, both picker buttons and the column of the delete log.
    CashMember m = receipt();
    m.kind = 1;
    m.numbers = number_rules::purchasePayment;
    m.list = QStringLiteral("w_fkd");
    m.dialog = QStringLiteral("w_addfkd");
    m.view = QStringLiteral("w_addfkd_v");
    m.form = QStringLiteral("d_fkdlr");
    m.listDefinition = QStringLiteral("d_fkd");
    m.dialogTitle = QStringLiteral("付款单录入");
    m.viewTitle = QStringLiteral("付款单据查看");
    m.listTitle = QStringLiteral("付款单录入");
    m.amountColumn = QStringLiteral("fkje");
    m.accountMessage = QStringLiteral("付款帐户不能为空!");
    m.subject = QStringLiteral("进货付款");
    m.summaryLead = QStringLiteral("进货付款  对应单据:");
    m.documentPicker = QStringLiteral("w_sel_ysd_fkd");
    m.documentView = QStringLiteral("w_ysd_v");
    m.logSubject = QStringLiteral("付款单维护");
    m.listLogSubject = QStringLiteral("付款单维护");
    m.deleteLog = QStringLiteral("付款单删除成功");
    m.deleteQuestionTitle = QStringLiteral("付款信息");
    m.groupHeight = 336;
    // The assignment replaces the receipt's three boxes as a whole; nothing of them is merged.
    m.searchBoxes = {Box{QStringLiteral("客户名称检索"), QStringLiteral("yhda_unit"), {2363, 88, 379, 72}, {2775, 72, 681, 84}},
                     Box{QStringLiteral("客户助记码检索"), QStringLiteral("yhda_zjm"), {2313, 176, 430, 72}, {2775, 164, 681, 84}},
                     Box{QStringLiteral("付款帐户检索"), QStringLiteral("zh"), {2313, 264, 430, 72}, {2775, 256, 681, 84}}};
    m.listPlace = {23, 372, 3502, 1252};
    m.queryWindow = QStringLiteral("w_cx_fk");
    m.printLayout = QStringLiteral("d_cgfk_print");
    m.printTitle = QStringLiteral("进   货   付   款   单");
    m.printQuery = QStringLiteral("d_cgfk_temp");
    return m;
}

// The two kinds booked against an expense subject: no document, a subject picked in w_fykm.
CashMember outsideTrade(int kind)
{
    // Starts from a blank member, not from receipt(), so the document picker, document view and
    // settlesDocument keep their defaults. The callers add the numbers, windows, titles and amount
    // column.
    CashMember m;
    m.kind = kind;
    m.requiresSubject = true;
    m.subjectButton = QStringLiteral("b_1");
    m.groupHeight = 264;
    m.searchBoxes = {Box{QStringLiteral("客户名称检索"), QStringLiteral("yhda_unit"), {2382, 80, 379, 72}, {2775, 72, 681, 84}}};
    // The one box is still described, but marked as not visible.
    m.searchBoxesVisible = false;
    m.deleteLogColumn = QStringLiteral("xjdjhm");
    m.deleteQuestionTitle = QStringLiteral("提示");
    m.queryWindow = QStringLiteral("w_cx_xjwl");
    return m;
}

CashMember otherIncome()
{
    CashMember m = outsideTrade(4);
    // The same number rule as receipt(), though the kind differs (4 against 2); otherExpense() has
    // a rule of its own.
    m.numbers = number_rules::salesReceipt;
    m.list = QStringLiteral("w_skd_qtfy");
    m.dialog = QStringLiteral("w_addskd_qtfy");
    m.view = QStringLiteral("w_addskd_qtfy_v");
    m.form = QStringLiteral("d_skdlr_qtfy");
    m.listDefinition = QStringLiteral("d_skd_qtfy");
    m.dialogTitle = QStringLiteral("其它收入录入");
    m.viewTitle = QStringLiteral("其它收入单据查看");
    m.listTitle = QStringLiteral("其它收入");
    m.amountColumn = QStringLiteral("skje");
    m.accountMessage = QStringLiteral("收款帐户不能为空!");
    m.summaryLead = QStringLiteral("其它收入从:");
    m.logSubject = QStringLiteral("其它收款维护");
    m.listLogSubject = QStringLiteral("其它收款维护");
    m.deleteLog = QStringLiteral("其它收款删除成功");
    m.listPlace = {23, 296, 3502, 1328};
    m.printLayout = QStringLiteral("d_qtsk_print");
    m.printTitle = QStringLiteral("   收   款   单  ");
    return m;
}

CashMember otherExpense()
{
    CashMember m = outsideTrade(3);
    m.numbers = number_rules::otherExpense;
    m.list = QStringLiteral("w_fkd_qtfy");
    m.dialog = QStringLiteral("w_addfkd_qtfy");
    m.view = QStringLiteral("w_addfkd_qtfy_v");
    m.form = QStringLiteral("d_fkdlr_qtfy");
    m.listDefinition = QStringLiteral("d_fkd_qtfy");
    m.dialogTitle = QStringLiteral("其它费用支出录入");
    m.viewTitle = QStringLiteral("其它费用单据查看");
    m.listTitle = QStringLiteral("其它费用支出");
    m.amountColumn = QStringLiteral("fkje");
    m.accountMessage = QStringLiteral("付款帐户不能为空!");
    m.summaryLead = QStringLiteral("费用支出到:");
    // b_1 already picks the subject in this base, so the partner gets b_2; in receipts and
    // payments b_1 is the partner's.
    m.partnerButton = QStringLiteral("b_2");
    m.logSubject = QStringLiteral("其它费用支出维护");
    // Differs from logSubject above, unlike in the other members, so a search of the log for this
    // kind has to look for both texts.
    m.listLogSubject = QStringLiteral("其它费用维护");
    m.deleteLog = QStringLiteral("其它费用删除成功");
    m.listPlace = {23, 300, 3502, 1324};
    m.printLayout = QStringLiteral("d_qtfk_print");
    m.printTitle = QStringLiteral("   付   款   单  ");
    return m;
}

} // namespace

const std::vector<CashMember>& cashMembers()
{
    // Built once, at the first call, and const from then on, so pointers to its elements stay
    // valid until the program ends.
    static const std::vector<CashMember> members{receipt(), payment(), otherIncome(), otherExpense()};
    return members;
}

// Finds a member by its list, dialog or view class, whatever the case: "W_ADDFKD" gives the
// payment. Query windows and pickers are not compared, so their names give null, and the caller
// must test for it.
const CashMember* cashMemberOf(const QString& className)
{
    for (const CashMember& member : cashMembers()) {
        for (const QString* name : {&member.list, &member.dialog, &member.view}) {
            if (name->compare(className, Qt::CaseInsensitive) == 0)
                return &member;
        }
    }
    return nullptr;
}

} // namespace documents::cash
