#include "entry_dialog.h"

#include "code_in_use.h"
#include "entry_form.h"

#include "common/lists/uo_dwsort.h"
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
#include "widgets/font_faces.h"

namespace masterdata {

EntryDialog::EntryDialog(EntryDialogLook look)
    : Window(rt::WindowKind::Response)
    , m_look(std::move(look))
{
    setTitle(m_look.designTitle);
    setControlMenu(false);
    setSize(m_look.width, m_look.height);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), m_look.form), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), m_look.definition);
    const auto button = [&](const char* name, const QString& caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), caption, place), tabOrder);
        cb->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
        return cb;
    };
    cb_1 = button("cb_1", QStringLiteral("确定[&C]"), m_look.okButton, 20);
    cb_2 = button("cb_2", m_look.leaveCaption, m_look.leaveButton, 30);

    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    on("dw_1", "dberror", [this] { return reportCodeInUse(dw_1->eventArgs()); });
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
}

long EntryDialog::open()
{
    common::centreOnScreen(*this);
    const short mode = common::openingRequest().lx;
    if (mode != 1 && mode != 2)
        return 0;   // unbound and empty, under the design title
    dw_1->setTransaction(&rt::sqlca());
    common::startEntryDialog(*this, *dw_1, {common::RecordKey::Field::Bh, m_look.keyColumn}, m_look.receivedKey);
    dw_1->setFocus();
    return 0;
}

// A code already stored, the row's own included, is refused; the list control then shows
// its own message about the refused value and keeps the focus in the field.
long EntryDialog::dw_1_itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName.compare(m_look.keyColumn, Qt::CaseInsensitive) != 0)
        return 0;
    rt::SqlParams params;
    params.set(QStringLiteral("code"), args.data);
    rt::Value count;
    const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :code").arg(m_look.table, m_look.keyColumn);
    if (rt::sqlca().selectInto(sql, params, {&count}).failed() || count.isNull() || count.toInteger() == 0)
        return 0;
    rt::messageBox(QStringLiteral("请注意:"), m_look.duplicateMessage);
    return 1;
}

void EntryDialog::cb_1_clicked()
{
    if (confirmEntry(*dw_1, m_look.keyColumn, m_look.logSubject))
        closeWithFormCode(*this, *dw_1, m_look.keyColumn, 1);
}

void EntryDialog::cb_2_clicked()
{
    closeWithFormCode(*this, *dw_1, m_look.keyColumn, 4);
}

} // namespace masterdata
