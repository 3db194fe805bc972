/*
 * Shows one stored cash row in a form that takes no typing. The constructor builds the controls
 * from the member's names and places; open() then takes the cash number from the shared message,
 * connects the form to the database and reads the row. The partner picker uses the same message to
 * bring back its choice, which goes into the form's store only. Closing passes the current row's
 * id on through the common entry dialog protocol.
 */
#include "cash_view_dialog.h"

#include "common/lists/uo_dwsort.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

namespace documents::cash {

CashViewDialog::CashViewDialog(const CashMember& member)
    : Window(rt::WindowKind::Response)
    , m_member(member)
{
    setTitle(m_member.viewTitle);
    setControlMenu(false);
    setResizable(false);
    const CashMember::ViewPlaces& places = m_member.viewPlaces;
    setSize(places.width, places.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), places.form), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), m_member.form);
    const auto button = [&](const char* name, const QString& caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), caption, place), tabOrder);
        cb->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
        return cb;
    };
    cb_1 = button("cb_1", QStringLiteral("确定[&C]"), places.confirm, 20);
    cb_1->setEnabled(false);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), places.frame), 0);
    // The frame is created after the form and would lie over it; lowering it puts it behind the
    // form and the buttons.
    gb_1->lower();
    cb_2 = button("cb_2", QStringLiteral("退出[&W]"), places.exit, 30);

    on("dw_1", "buttonclicked", [this] { return buttonclicked(); });
    on("cb_2", "clicked", [this] { common::closeHandingCurrentRowBack(*this, *dw_1, u"id"); });
}

long CashViewDialog::open()
{
    common::centreOnScreen(*this);
    // Copied out before anything else is opened, because the message is shared and the next
    // exchange overwrites it.
    const QString number = rt::message().stringParm;
    dw_1->setTransaction(&rt::sqlca());
    dw_1->setReadOnly(true);
    // The number is passed as a parameter and not written into the condition's text. Without a
    // number nothing is read, and buttonclicked() later stops at its row count test.
    if (!number.isEmpty()) {
        rt::SqlParams values;
        values.set(QStringLiteral("cash_number"), rt::Value(number));
        dw_1->store()->retrieveWith(QStringLiteral("xjdj.xjdjhm = :cash_number"), values);
    }
    disablePartnerButton();
    dw_1->setFocus();
    return 0;
}

// A receipt or payment shows its partner as stored: the form's partner button is greyed.
void CashViewDialog::disablePartnerButton()
{
    if (!m_member.settlesDocument)
        return;
    // Greys each widget of that name, and does nothing when there is none. A member that settles a
    // document must name its button: with a null name findChildren() returns all children, and the
    // whole form would be disabled.
    for (QWidget* button : dw_1->findChildren<QWidget*>(m_member.partnerButton))
        button->setEnabled(false);
}

// Only the other expense's partner button acts in the view; what it picks is not stored.
long CashViewDialog::buttonclicked()
{
    // Other buttons of the form, such as the subject button b_1, end here too, and a row must
    // exist because the choice is written into row 1.
    if (m_member.settlesDocument || dw_1->eventArgs().objectName != m_member.partnerButton
        || dw_1->store()->rowCount() < 1)
        return 0;
    // Put in before the picker opens, so that a picker closed without a choice leaves "-1" and not
    // a text from an earlier exchange that would pass for a partner code.
    rt::message().stringParm = QStringLiteral("-1");
    if (rt::open(QStringLiteral("w_sel_khxx")) != 1)
        return 0;
    const QString orderno = rt::message().stringParm.trimmed();
    if (orderno == QLatin1String("-1") || orderno.isEmpty())
        return 0;
    // A partner code, a text; a refused text is told and keeps the cursor.
    (void)dw_1->store()->setItem(1, u"orderno", rt::Value(orderno));
    (void)dw_1->setColumn(u"jsr");
    return 0;
}

} // namespace documents::cash
