/*
 * Builds the table that tells the shared cash windows how the kinds of cash row differ. The
 * builders fill a CashMember on top of the struct's defaults; payment() starts from a finished
 * receipt, and the two kinds booked against a subject start from outsideTrade(). Small helpers set
 * the fields that belong together. Windows receive an entry of cashMembers() by reference and read
 * their names, texts and places from it, and cashMemberOf() leads from a window name back to its
 * entry.
 */
#include "cash_member.h"

namespace documents::cash {

namespace {

using Box = CashMember::SearchBox;

// The rows of the other expenses: FY20140411001, counted in xjdj among the FY numbers.
const DocumentNumberRule& expenseNumbers()
{
    // Built on the first call and then kept, because the function returns a reference and the rule
    // must outlive the call.
    static const DocumentNumberRule rule = cashNumbering("FY");
    return rule;
}

// The windows and forms of a member are named after its stem ("skd", "fkd") and suffix
// ("", "_qtfy"): w_skd, w_addskd, w_addskd_v, d_skdlr and d_skd.
void nameWindows(CashMember& m, const QString& stem, const QString& suffix = {})
{
    m.list = QStringLiteral("w_") + stem + suffix;
    m.dialog = QStringLiteral("w_add") + stem + suffix;
    // Builds on `dialog`, which must be set first. With the suffix "_qtfy" the view is
    // w_addskd_qtfy_v, the mark coming last, while the form puts "lr" before the suffix:
    // d_skdlr_qtfy.
    m.view = m.dialog + QStringLiteral("_v");
    m.form = QStringLiteral("d_") + stem + QStringLiteral("lr") + suffix;
    m.listDefinition = QStringLiteral("d_") + stem + suffix;
}

// The three titles have one type, so the compiler does not notice a swap: the order is dialog,
// view, list.
void setTitles(CashMember& m, const QString& dialog, const QString& view, const QString& list)
{
    m.dialogTitle = dialog;
    m.viewTitle = view;
    m.listTitle = list;
}

// Money coming in is typed into skje and needs a receiving account, money going out fkje and
// a paying account.
void setDirection(CashMember& m, bool incoming)
{
    // The bare column name is needed here: the voucher puts "xjdj_" before it to read its query,
    // and uses it unchanged to read the form.
    m.amountColumn = incoming ? QStringLiteral("skje") : QStringLiteral("fkje");
    m.accountMessage = incoming ? QStringLiteral("收款帐户不能为空!") : QStringLiteral("付款帐户不能为空!");
}

// The log texts of the dialog, of the list's own saves and of a deletion.
void setLogs(CashMember& m, const QString& subject, const QString& listSubject, const QString& deleteLog)
{
    m.logSubject = subject;
    m.listLogSubject = listSubject;
    m.deleteLog = deleteLog;
}

// Leaves printQuery alone, since only the members that settle a document read their voucher lines
// through a query.
void setPrint(CashMember& m, const QString& layout, const QString& title)
{
    m.printLayout = layout;
    m.printTitle = title;
}

CashMember receipt()
{
    CashMember m;
    m.kind = 2;
    // Stores the function and not its result, so the rule is fetched when a caller asks for it.
    m.numbers = number_rules::salesReceipt;
    nameWindows(m, QStringLiteral("skd"));
    setTitles(m, QStringLiteral("收款单录入"), QStringLiteral("收款单查看"), QStringLiteral("收款单录入"));
    setDirection(m, true);
    m.partnerColumnMessage = QStringLiteral("客户不能为空!");
    m.settlesDocument = true;
    m.readsListAfterSave = true;
    m.refusedEditIsAChange = false;
    m.subject = QStringLiteral("销售收款");
    m.summaryLead = QStringLiteral("销售收款  对应单据:");
    m.documentPicker = QStringLiteral("w_sel_xsd_skd");
    m.documentView = QStringLiteral("w_xsd_v");
    m.partnerButton = QStringLiteral("b_1");
    m.documentButton = QStringLiteral("b_2");
    setLogs(m, QStringLiteral("收款单维护"), QStringLiteral("收款单维护"), QStringLiteral("收款单删除成功"));
    m.deleteLogColumn = QStringLiteral("xjdj_djhm");
    m.deleteQuestionTitle = QStringLiteral("收款信息");
    m.groupHeight = 384;
    m.hintPlace = {137, 252, 549, 64};
    m.searchBoxes = {Box{QStringLiteral("st_1"), QStringLiteral("客户名称检索"), QStringLiteral("yhda_unit"), {2382, 80, 379, 72}, {2775, 72, 681, 84}},
                     Box{QStringLiteral("st_3"), QStringLiteral("客户助记码检索"), QStringLiteral("yhda_zjm"), {2322, 176, 430, 72}, {2775, 168, 681, 84}},
                     Box{QStringLiteral("st_4"), QStringLiteral("收款帐户检索"), QStringLiteral("zh"), {2373, 268, 379, 72}, {2775, 264, 681, 84}}};
    m.listPlace = {23, 428, 3502, 1196};
    m.queryWindow = QStringLiteral("w_cx_sk");
    setPrint(m, QStringLiteral("d_xssk_print"), QStringLiteral("销   售   收   款   单"));
    m.printQuery = QStringLiteral("d_xssk_temp");
    return m;
}

CashMember payment()
{
    // Whatever is not set below stays as the receipt has it: settlesDocument, readsListAfterSave,
    // the partner message, the partner and document buttons and deleteLogColumn. A change of these
    // in receipt() changes payments too.
    CashMember m = receipt();
    m.kind = 1;
    m.numbers = number_rules::purchasePayment;
    m.modifyRefusedWithStopSign = true;
    nameWindows(m, QStringLiteral("fkd"));
    setTitles(m, QStringLiteral("付款单录入"), QStringLiteral("付款单查看"), QStringLiteral("付款单录入"));
    setDirection(m, false);
    // Must be set although true is the struct's default, because the copied receipt has turned it
    // off.
    m.refusedEditIsAChange = true;
    m.rightBeforeTypedText = true;
    m.subject = QStringLiteral("进货付款");
    m.summaryLead = QStringLiteral("进货付款  对应单据:");
    m.documentPicker = QStringLiteral("w_sel_ysd_fkd");
    m.documentView = QStringLiteral("w_ysd_v");
    m.controlMenu = true;
    setLogs(m, QStringLiteral("付款单维护"), QStringLiteral("付款单维护"), QStringLiteral("付款单删除成功"));
    m.deleteQuestionTitle = QStringLiteral("付款信息");
    m.groupHeight = 336;
    m.hintPlace = {123, 216, 549, 64};
    // The label names do not follow the order of the boxes: st_4 stands second here and st_3
    // third, the other way round from the receipt.
    m.searchBoxes = {Box{QStringLiteral("st_1"), QStringLiteral("客户名称检索"), QStringLiteral("yhda_unit"), {2363, 88, 379, 72}, {2775, 72, 681, 84}},
                     Box{QStringLiteral("st_4"), QStringLiteral("客户助记码检索"), QStringLiteral("yhda_zjm"), {2313, 176, 430, 72}, {2775, 164, 681, 84}},
                     Box{QStringLiteral("st_3"), QStringLiteral("付款帐户检索"), QStringLiteral("zh"), {2313, 264, 430, 72}, {2775, 256, 681, 84}}};
    m.listPlace = {23, 372, 3502, 1252};
    m.queryWindow = QStringLiteral("w_cx_fk");
    setPrint(m, QStringLiteral("d_cgfk_print"), QStringLiteral("进   货   付   款   单"));
    m.printQuery = QStringLiteral("d_cgfk_temp");
    return m;
}

// The two kinds booked against an expense subject: no document, a subject picked in w_fykm.
CashMember outsideTrade(int kind)
{
    // Starts from the defaults, so settlesDocument is false, printQuery is empty, and the empty
    // partnerColumnMessage makes the partner optional. The caller still has to set the numbers,
    // names, titles, direction, logs, list place and print texts.
    CashMember m;
    m.kind = kind;
    m.requiresSubject = true;
    m.subjectButton = QStringLiteral("b_1");
    m.groupHeight = 264;
    m.searchBoxes = {Box{QStringLiteral("st_1"), QStringLiteral("客户名称检索"), QStringLiteral("yhda_unit"), {2382, 80, 379, 72}, {2775, 72, 681, 84}}};
    // The search box is described with its column but not shown.
    m.searchBoxesVisible = false;
    m.deleteLogColumn = QStringLiteral("xjdjhm");
    m.deleteQuestionTitle = QStringLiteral("提示");
    m.queryWindow = QStringLiteral("w_cx_xjwl");
    return m;
}

CashMember otherIncome()
{
    CashMember m = outsideTrade(4);
    // The same rule as the receipt's; `kind`, 4 against 2, tells the rows of the two apart.
    m.numbers = number_rules::salesReceipt;
    nameWindows(m, QStringLiteral("skd"), QStringLiteral("_qtfy"));
    setTitles(m, QStringLiteral("收款单录入"), QStringLiteral("其它收入单据查看"), QStringLiteral("其它收入"));
    setDirection(m, true);
    m.summaryLead = QStringLiteral("其它收入从:");
    m.printAfterExit = true;
    m.hintPlace = {142, 196, 549, 64};
    setLogs(m, QStringLiteral("其它收款维护"), QStringLiteral("其它收款维护"), QStringLiteral("其它收款删除成功"));
    m.listPlace = {23, 296, 3502, 1328};
    setPrint(m, QStringLiteral("d_qtsk_print"), QStringLiteral("   收   款   单  "));
    return m;
}

CashMember otherExpense()
{
    CashMember m = outsideTrade(3);
    m.numbers = expenseNumbers;
    nameWindows(m, QStringLiteral("fkd"), QStringLiteral("_qtfy"));
    setTitles(m, QStringLiteral("付款单录入"), QStringLiteral("其它费用单据查看"), QStringLiteral("其它费用支出"));
    setDirection(m, false);
    m.summaryLead = QStringLiteral("费用支出到:");
    // b_1 is already the subject button from outsideTrade(), so the partner picker is b_2. Other
    // income names no partner button.
    m.partnerButton = QStringLiteral("b_2");
    // In the order of ViewPlaces: width, height, form, 确定, frame, 退出. The other three members keep
    // the default places.
    m.viewPlaces = {2862, 1224, {59, 80, 2693, 716}, {955, 924, 347, 104}, {37, 32, 2784, 812}, {1518, 924, 347, 104}};
    // The one member whose dialog and list log under different subjects.
    setLogs(m, QStringLiteral("其它费用支出维护"), QStringLiteral("其它费用维护"), QStringLiteral("其它费用删除成功"));
    m.listPlace = {23, 300, 3502, 1324};
    setPrint(m, QStringLiteral("d_qtfk_print"), QStringLiteral("   付   款   单  "));
    return m;
}

} // namespace

const std::vector<CashMember>& cashMembers()
{
    // Built once, on the first call. Windows and their factories keep references and pointers to
    // the entries, so the vector must not be rebuilt or grown afterwards.
    static const std::vector<CashMember> members{receipt(), payment(), otherIncome(), otherExpense()};
    return members;
}

const CashMember* cashMemberOf(const QString& className)
{
    for (const CashMember& member : cashMembers()) {
        // Only the three window names are compared: "W_ADDFKD_V" finds the payment through its
        // view, while a query window such as "w_cx_sk" finds nothing.
        for (const QString* name : {&member.list, &member.dialog, &member.view}) {
            if (name->compare(className, Qt::CaseInsensitive) == 0)
                return &member;
        }
    }
    return nullptr;
}

} // namespace documents::cash
