#pragma once

#include "entry_form.h"
#include "store_writes.h"

#include "common/records/entry_dialog_protocol.h"

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

#include <optional>
#include <vector>

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListStore;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace masterdata {

// What an entry dialog does once its save is written: close handing back lx 1, close handing
// back the mode it was opened with (1 or 2), or stay open with the record read again by its key.
enum class AfterSave { CloseSaved, CloseWithMode, StayOpen };

// What tells one entry dialog of a code table from another: the table and its key, the
// form, the window's title and places, and its texts. The fields after `logSubject` hold the
// code tables' behaviour by default; the record dialogs, keyed by a row identity, set them.
struct EntryDialogLook {
    QString table;                  // "ckxx"
    QString keyColumn;              // "ckdm"
    common::ReceivedKey receivedKey = common::ReceivedKey::Trimmed;
    QString definition;             // "d_ckxxlr"
    QString designTitle;            // kept when the dialog is opened in neither mode
    int width = 0;
    int height = 0;
    rt::UnitRect form;
    rt::UnitRect okButton;          // cb_1 "确定[&C]"
    QString leaveCaption;           // cb_2: "返回[&W]" or "退出[&W]"
    rt::UnitRect leaveButton;
    QString duplicateMessage;       // "该仓库代码已存在"; "" when codes are not tested
    QString logSubject;             // "仓库信息": logs "仓库信息维护成功" and "…维护失败"

    common::RecordKey::Field keyField = common::RecordKey::Field::Bh;
    QString okCaption = QStringLiteral("确定[&C]");
    std::optional<rt::UnitRect> frame = {};          // gb_1 around the form
    std::vector<RequiredField> required = {};        // none: the code, "代码不能为空!"
    QString failureLogSubject = {};                  // "" : logSubject
    FailureLog failureLog = FailureLog::WithReason;  // "…维护失败" followed by errtext
    AfterSave afterSave = AfterSave::CloseSaved;
    bool keepsDesignTitleWhenAdding = false;
};

// The start of a record dialog's look: its table, the form's row identity column, the form,
// its design title and what its log names; the member adds its places, buttons and checks.
EntryDialogLook recordDialogLook(const QString& table, const QString& keyColumn, const QString& definition,
                                 const QString& designTitle, const QString& logSubject);

// The modal dialog that adds (lx 1) or changes (lx 2) one row and hands back st_return.
// A code table's dialog hands back lx 1 and the stored code after a save, lx 4 and the code
// the form holds when left; a typed code that is already stored is refused at once, an empty
// or blank one at 确定, and the code is stored exactly as typed. A record dialog (keyed by
// id) refuses a save of a stored row without the modify right, tests its required fields in
// order, and keeps its input on screen when the write fails; it hands back the row's id.
class EntryDialog : public rt::Window {
    Q_OBJECT

public:
    explicit EntryDialog(EntryDialogLook look);

    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::GroupBox* gb_1 = nullptr;

protected:
    long open() override;

    // A member's own steps: a new record's values, what the form takes on a change, the
    // form's buttons, the values set just before the write (false stops the save), and what
    // follows a successful save.
    virtual void startNewRecord() {}
    virtual long itemChanged();
    virtual long buttonClicked() { return 0; }
    virtual bool prepareWrite(rt::list::ListStore&) { return true; }
    // What the form takes from stored rows (a name in its summary), read under the write's
    // lock just before the write; false (a reading failed) fails the save as a refused write.
    virtual bool completeUnderLock(rt::list::ListStore&) { return true; }
    virtual void afterSaved() {}

    bool save();
    void leave();
    // The answer of an item change that refuses the value after telling the operator why
    // (or on purpose without a word): the list control adds no message of its own.
    long refuseQuietly()
    {
        m_refusedQuietly = true;
        return 1;
    }
    short mode() const { return m_mode; }
    const EntryDialogLook& look() const { return m_look; }
    // In buttonClicked: the form's row whose button `button` was clicked; 0 for another button.
    int clickedRow(QStringView button) const;
    // The key of the form's current row; 0 (or "") when there is none.
    st_return formKey(short lx) const;

private:
    bool saveRecord();

    EntryDialogLook m_look;
    short m_mode = 0;
    bool m_refusedQuietly = false;
};

} // namespace masterdata
