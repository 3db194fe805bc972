/*
 * Lets the operator enter one member of staff in a form and closes with the code and an outcome.
 * startEntryDialog prepares the form and returns the request, whose lx decides whether a code is
 * proposed or the form just takes the focus. A typed code is checked in dw_1_itemchanged; a
 * refusal there returns 1 and sets m_codeRefused, which dw_1_itemerror then reads and clears.
 * Confirming closes the dialog only when the entry has been written.
 */
#include "w_ywyxxlr.h"

#include "masterdata/keyed/entry_form.h"

#include "common/functions/next_code.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"

namespace masterdata {

namespace {

const QString kCode = QStringLiteral("ywydm");
const QString kNotice = QStringLiteral("请注意:");

} // namespace

w_ywyxxlr::w_ywyxxlr()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("业务员信息"));
    // With the control menu off, the dialog is left through its two buttons, which both return the
    // code in the form.
    setControlMenu(false);
    setSize(1883, 880);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {37, 32, 1800, 600}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_ywyxxlr"));
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&C]"),
                                                    {1051, 680, 361, 100}),
                     20);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&W]"),
                                                    {1440, 680, 361, 100}),
                     30);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    // Leaving returns 4 as the outcome, where a successful save in cb_1_clicked returns 1.
    on("cb_2", "clicked", [this] { closeWithFormCode(*this, *dw_1, kCode, 4); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    on("dw_1", "itemerror", [this] { return dw_1_itemerror(); });
}

long w_ywyxxlr::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    const st_appstyle request =
        common::startEntryDialog(*this, *dw_1, {common::RecordKey::Field::Bh, QStringLiteral("ywydm")});
    // proposeCode writes into row 1, so it can run only after startEntryDialog has prepared the
    // form.
    if (request.lx == 1)
        proposeCode();
    else if (request.lx == 2)
        dw_1->setFocus();
    return 0;
}

void w_ywyxxlr::proposeCode()
{
    // With 001 and 007 stored the proposal is 008. With 999 stored no three-digit code is left:
    // the proposal is empty and exhausted, and the operator has to type a free code.
    const common::CodeProposal proposal =
        common::nextCode(rt::sqlca(), u"SELECT ywydm FROM ywyxx", {}, common::CodeRule{3, 3, {}});
    if (!proposal.code.isEmpty())
        (void)dw_1->store()->setItem(1, u"ywydm", proposal.code);   // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    else if (proposal.exhausted)
        rt::messageBox(kNotice, QStringLiteral("员工代码已超过999,请自行输入员工代码!"), rt::MessageIcon::Exclamation);
    (void)dw_1->setColumn(u"ywydm");
    // The cursor ends on the code whether or not one was proposed, so a proposal can be typed
    // over.
    dw_1->setFocus();
}

long w_ywyxxlr::dw_1_itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName != u"ywydm")
        return 0;
    // The length is checked first, so a code such as 12 is refused without a query, while 012 goes
    // on to the count.
    if (args.data.size() != 3) {
        rt::messageBox(kNotice, QStringLiteral("员工代码应为3位码,\"###\""));
        m_codeRefused = true;
        return 1;
    }
    // The code is looked up in the table by the new text from the event. A count other than 0
    // means that it is taken.
    rt::Value count;
    rt::sqlca().selectInto(u"SELECT count(*) FROM ywyxx WHERE ywydm = :code", {{QStringLiteral("code"), args.data}},
                           {&count});
    if (count.toInteger() != 0) {
        rt::messageBox(kNotice, QStringLiteral("该员工代码已存在"));
        m_codeRefused = true;
        return 1;
    }
    return 0;
}

long w_ywyxxlr::dw_1_itemerror()
{
    // A code refused above is not reported twice: it is refused quietly and the focus stays.
    if (!m_codeRefused)
        return -1;
    // Cleared as soon as it is used, so that one refused code does not silence a later error of
    // another kind.
    m_codeRefused = false;
    return 1;
}

void w_ywyxxlr::cb_1_clicked()
{
    // A refused code has been reported; the row keeps the code it held before. A refused
    // write keeps the dialog open with the entry, to be corrected or left.
    if (confirmEntry(*dw_1, kCode, QStringLiteral("员工信息"), FailureLog::Plain))
        closeWithFormCode(*this, *dw_1, kCode, 1);
}

} // namespace masterdata
