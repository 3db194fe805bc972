#pragma once

#include "member_choices.h"

#include "common/product_lines/product_line_rule.h"

#include "ui/unit_rect.h"

#include <QDate>
#include <QString>

#include <array>
#include <span>

namespace rt::list {
class ListStore;
}

namespace documents {

struct CashRowMember;
struct DocumentNumberRule;
struct StoredSerialRefusal;

// One control of a document window, as the member's design places it.
struct DocumentControl {
    enum class Kind {
        Button,
        GroupBox,
        Text,
        Lines,       // the line list: a sortable list whose headings do not sort
        List,        // a sortable list (header form, cash part)
        HiddenList,  // a plain list never shown (the document list, the scratch lines)
    };
    const char* name;
    Kind kind;
    const char* caption;  // a list's definition
    rt::UnitRect place;
    int tabOrder = 0;
    bool bold = true;
    bool visible = true;   // a control of the template a member keeps hidden for good
};

// The texts a member's save, delete and checks show and log.
struct DocumentTexts {
    const char* partnerMissing;    // the header has no partner
    const char* quantityMissing;   // a line's quantity is 0 or empty
    const char* accountMissing;    // a cash amount without account
    const char* summaryPrefix;     // the header's zy: prefix + partner name + "]"
    const char* savedLog;          // logged after a document save, followed by the number
    const char* deletedLog;        // logged after a delete, followed by the number
    const char* cashSavedLog;      // logged after a cash row saved alone
    const char* cashSaveFailed;    // shown when a cash row saved alone fails
    // Left out (null), the family's own texts stand.
    const char* blankLine = nullptr;       // a line without product; "商品明细中有空行，请检查！"
    const char* deleteQuestion = nullptr;  // before a delete; "请确认是否删除当前记录?"
    bool cashSavedLogWithNumber = false;   // the document's number follows cashSavedLog
    // A cash row saved alone without account; left out, accountMissing.
    const char* cashAloneAccountMissing = nullptr;
    // The refusals of a save of a stored document and of a delete without the modify right;
    // left out, "你不具备修改数据权限" and "你不具备删除数据权限".
    const char* modifyRefused = nullptr;
    const char* deleteRefused = nullptr;
    // Those two refusals show the stop sign; otherwise the information icon of a notice.
    bool rightsRefusedWithStopSign = false;
    // The save's refusal shows the information icon even so, as every box of that save does.
    bool modifyRefusedAsNotice = false;
};

// A header column the save requires, and what it says when the column is empty.
struct RequiredHeaderColumn {
    const char* column;
    const char* refusal;
};

// What a member of the document-window family gives the base: its class, controls and
// lists, its number rule, its texts and the column of its cash amount.
struct DocumentMember {
    const char* className;
    const char* title;
    int width;
    int height;
    std::span<const DocumentControl> controls;
    // The line layout an invoice kind kpqk shows the lines in (a member with one layout
    // gives it for every kind).
    QString (*lineListFor)(const QString& kpqk);
    const DocumentNumberRule& numberRule;
    DocumentTexts texts;
    // The cash part's amount: a cash row is written when it is not 0, and the document's
    // outstanding amount yk is je less the sum of it over the document's xjdj rows.
    const char* cashAmountColumn;
    // What the save writes into the cash row (wf_fksj); none fills nothing.
    const CashRowMember& (*cashRow)() = nullptr;
    const char* pickList;        // the pick list 单据修改 opens
    const char* productPicker;   // opened by 商品选择 and a double-click on a product column
    // How a product chosen in a picker goes into each line list that takes one; none: the
    // pickers write nothing into this window (a view).
    std::span<const common::ProductLineRule> productLines = {};

    // What a member may set otherwise; the values given here are the sales document's, but for
    // the account a new cash row starts on, which the sale sets itself.
    // The header columns the save requires, in order; left empty: djhm, orderno and jsr, with
    // the partner's text. With a cash amount the account, the partner and jsr follow.
    std::span<const RequiredHeaderColumn> requiredHeader = {};
    const char* quickCopyButton = "cb_15";
    // Quick copy marks the document changed also when the dialog gave no copies.
    bool quickCopyMarksWithoutCopies = false;
    // The line columns a double-click on opens the product picker from.
    std::array<const char*, 2> productPickerColumns = {"spxx_xh", "spxx_spmc"};
    // The step buttons to the oldest, the next older, the next newer and the newest document.
    std::array<const char*, 4> stepButtons = kStepButtons;
    NewestStep newestStep = NewestStep::StopsOnTheNewDocument;
    bool firstLineAtOpen = true;        // open adds an empty first line
    LineEnter lineEnter = LineEnter::WalksColumns;
    const char* newLineColumn = "ywdjmx_wb1";   // where the cursor stands in a line 增行 adds
    const char* lineAmountColumn = "ysje";   // the line amount the header's je sums
    // The lines take the header's warehouse; otherwise the header takes the first line's.
    bool linesTakeHeaderWarehouse = false;
    // The save writes the member's own rows (DocumentWindow::writeOwnRows) after the lines;
    // otherwise between the header and the lines. The stock triggers book them in that order.
    bool ownRowsAfterLines = false;
    Outstanding outstanding = Outstanding::LessPaid;
    HeaderTotal headerTotal = HeaderTotal::FromLinesMarkingCash;
    SavedLines savedLines = SavedLines::DropsBlankLastChecksEvery;
    bool stampsSave = true;             // the save writes its time and operator into wb9
    // After the commit, its message and the log, the save reads the header back under the
    // number before the lines; otherwise the header keeps what the window holds.
    bool rereadsHeaderAfterSave = false;
    bool saveNeedsModifyRight = true;   // saving a stored document needs the modify right
    // A new document stays new once saved: saved again while it stays in the window, it needs
    // no modify right. Otherwise the save makes it a stored one.
    bool savedStaysNew = false;
    LineKinds lineKinds = {};
    NumberInLogs numberInLogs = NumberInLogs::SaveAndDelete;
    // The due date qx of the document started at opening, from the working date; without it
    // the working date itself. 增加 always gives the working date.
    QDate (*dueDateAtOpening)(const QDate& workingDay) = nullptr;
    // The new header a locked open starts for a number not stored carries the operator as its
    // handler jsr, as every new document does; otherwise its handler stays empty.
    bool handlerForUnknownNumber = true;
    HeaderWidth headerWidth = HeaderWidth::FrameWidens;
    // What the header entry gives the partner picker b_1, and whether the contact fields
    // wb1-wb3 follow the partner.
    const char* partnerKind = "kh";
    bool fillsPartnerContact = true;
    // The header column the partner button b_1 writes: orderno takes the partner's code, any
    // other column the partner's name unit.
    const char* partnerButtonColumn = "orderno";
    // The number rule as it stands when a new number is made, where it varies (the operator's
    // uid in the prefix); none: numberRule.
    DocumentNumberRule (*currentNumberRule)() = nullptr;
    // The document list dw_4 and the pick list of 单据修改 take the operator's warehouse as a
    // LIKE pattern of the header's ckdm ("%%" without one); otherwise the list takes its start
    // date (or nothing) and the pick list no parameter.
    bool listsByWarehouse = false;
    NewCashAccount newCashAccount = {};
    // The serials a document never saved may not carry once a stored line holds them. The
    // member's wf_checkch refuses them before the save; the save looks them up again inside
    // its write, under the lock, so that a handset another program stored meanwhile refuses it
    // too. None: no serial is refused for what is stored.
    const StoredSerialRefusal* storedSerialRefusal = nullptr;
    // Which switch of the step buttons also counts the document on screen as stored (clears
    // if_add): wf_buten as a step ends, wf_butdi before it loads, or neither.
    enum class StoredBySwitch { Enabling, Disabling, Neither };
    StoredBySwitch storedBySwitch = StoredBySwitch::Enabling;
};

// The due date of the members whose settlement falls on the 28th of the document's month.
inline QDate dueOnThe28th(const QDate& day)
{
    return QDate(day.year(), day.month(), 28);
}

} // namespace documents
