#include "entry_dialog.h"

#include "code_in_use.h"
#include "entry_form.h"
#include "store_writes.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/modify_right.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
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
#include "widgets/group_box.h"

#include <any>
#include <utility>

namespace masterdata {

namespace {

const QString kBox = QStringLiteral("提示框");

} // namespace

EntryDialogLook recordDialogLook(const QString& table, const QString& keyColumn, const QString& definition,
                                 const QString& designTitle, const QString& logSubject)
{
    EntryDialogLook look;
    look.table = table;
    look.keyColumn = keyColumn;
    look.keyField = common::RecordKey::Field::Id;
    look.definition = definition;
    look.designTitle = designTitle;
    look.logSubject = logSubject;
    look.failureLog = FailureLog::Plain;
    return look;
}

EntryDialog::EntryDialog(EntryDialogLook look)
    : Window(rt::WindowKind::Response)
    , m_look(std::move(look))
{
    setTitle(m_look.designTitle);
    setControlMenu(false);
    setSize(m_look.width, m_look.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    if (m_look.frame)
        gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), *m_look.frame), 0);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), m_look.form), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), m_look.definition);
    const auto button = [&](const char* name, const QString& caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), caption, place), tabOrder);
        cb->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
        return cb;
    };
    cb_1 = button("cb_1", m_look.okCaption, m_look.okButton, 20);
    cb_2 = button("cb_2", m_look.leaveCaption, m_look.leaveButton, 30);

    on("dw_1", "itemchanged", [this] { return itemChanged(); });
    // A field typed into and a form button clicked at once: the typed text is taken first (a
    // refusal told, the field back to its value), so that what the button's picker writes into
    // the form is not overwritten by it when the field is left.
    on("dw_1", "buttonclicked", [this] {
        dw_1->acceptTextOrRevert();
        return buttonClicked();
    });
    // As the list control has it, an emptied cell keeps its old value without a message.
    on("dw_1", "itemerror", [this] {
        if (std::exchange(m_refusedQuietly, false))
            return 1L;
        return dw_1->eventArgs().data.isEmpty() ? 3L : 0L;
    });
    on("dw_1", "dberror", [this] { return reportCodeInUse(dw_1->eventArgs()); });
    on("cb_1", "clicked", [this] { save(); });
    on("cb_2", "clicked", [this] { leave(); });
}

long EntryDialog::open()
{
    common::centreOnScreen(*this);
    m_mode = common::openingRequest().lx;
    if (m_mode != 1 && m_mode != 2)
        return 0;   // unbound and empty, under the design title
    dw_1->setTransaction(&rt::sqlca());
    common::startEntryDialog(*this, *dw_1, {m_look.keyField, m_look.keyColumn}, m_look.receivedKey);
    if (m_mode == 1) {
        if (m_look.keepsDesignTitleWhenAdding)
            setTitle(m_look.designTitle);
        startNewRecord();
    }
    dw_1->setFocus();
    return 0;
}

// A code already stored, the row's own included, is refused; the list control then shows
// its own message about the refused value and keeps the focus in the field.
long EntryDialog::itemChanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (m_look.duplicateMessage.isEmpty() || args.objectName.compare(m_look.keyColumn, Qt::CaseInsensitive) != 0)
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

int EntryDialog::clickedRow(QStringView button) const
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    const bool onARow = args.row >= 1 && dw_1->store() && args.row <= dw_1->store()->rowCount();
    return onARow && args.objectName == button ? args.row : 0;
}

st_return EntryDialog::formKey(short lx) const
{
    st_return result;
    result.lx = lx;
    const rt::list::ListStore* store = dw_1->store();
    const int row = dw_1->getRow();
    if (m_look.keyField == common::RecordKey::Field::Id) {
        if (store && row >= 1 && row <= store->rowCount())
            result.id = store->item(row, m_look.keyColumn).toInteger();
    } else {
        result.bh = formCode(*dw_1, m_look.keyColumn);
    }
    return result;
}

bool EntryDialog::save()
{
    if (m_look.keyField != common::RecordKey::Field::Id) {
        if (!confirmEntry(*dw_1, m_look.keyColumn, m_look.logSubject, m_look.failureLog))
            return false;
        closeWithFormCode(*this, *dw_1, m_look.keyColumn, 1);
        return true;
    }
    return saveRecord();
}

bool EntryDialog::saveRecord()
{
    dw_1->acceptTextOrRevert();
    rt::list::ListStore& form = *dw_1->store();
    if (m_mode == 2 && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return false;
    if (refusedForAMissingValue(*dw_1, m_look.required))
        return false;
    if (!prepareWrite(form))
        return false;
    const rt::CauseToldBySave toldHere;
    const bool written = writeAndCommit(form, [&] { return completeUnderLock(form); });
    if (written)
        rt::messageBox(kBox, QStringLiteral("存盘成功!"));
    else
        tellRefusedWrite(form, kBox, QStringLiteral("存盘失败!"));
    const common::AppGlobals& globals = common::globals();
    const QString subject = written || m_look.failureLogSubject.isEmpty() ? m_look.logSubject : m_look.failureLogSubject;
    common::f_log(rt::sqlca(), globals.uname, maintenanceLogText(subject, written, m_look.failureLog));
    // A refused write keeps the dialog open with the input and its pending change.
    if (!written)
        return false;
    switch (m_look.afterSave) {
    case AfterSave::CloseSaved:
        rt::closeWithReturn(this, std::any(formKey(1)));
        break;
    case AfterSave::CloseWithMode:
        rt::closeWithReturn(this, std::any(formKey(m_mode)));
        break;
    case AfterSave::StayOpen: {
        // Read again by the saved row's key: a record number may be shared, and a re-read by it
        // could show, and a further save overwrite, another record.
        st_appstyle again;
        again.lx = 2;
        again.id = formKey(0).id.value_or(0);
        if (dw_1->instance())
            common::retrieveRequestedRecord(*dw_1->instance(), again, {m_look.keyField, m_look.keyColumn});
        m_mode = 2;   // the saved record is a stored row now, changed only with the right
        afterSaved();
        break;
    }
    }
    return true;
}

void EntryDialog::leave()
{
    if (m_look.keyField != common::RecordKey::Field::Id) {
        closeWithFormCode(*this, *dw_1, m_look.keyColumn, 4);
        return;
    }
    rt::closeWithReturn(this, std::any(formKey(4)));
}

} // namespace masterdata
