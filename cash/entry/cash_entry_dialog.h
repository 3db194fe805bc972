#pragma once

#include "cash/shape/cash_member.h"

#include "ui/window.h"

#include <QDate>
#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
class ListStore;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace documents::cash {

// The modal dialog in which one cash row of a member is entered or corrected: opened by the
// member's list in add (lx 1) or modify (lx 2) mode, it stays open over several rows (new,
// stepped to from the list, saved) until 退出[&W] hands an st_return (lx 4, the row's id)
// back. A save writes the row and the outstanding amounts of the documents it settles and
// left in one transaction; a failed save keeps the input and the dialog open.
class CashEntryDialog : public rt::Window {
    Q_OBJECT

public:
    CashEntryDialog(const CashMember& member, const rt::Clock& clock);

    // 增加[&N], > and <, for a member that settles documents; none for the other kinds.
    rt::widgets::CommandButton* cb_7 = nullptr;
    rt::widgets::CommandButton* cb_6 = nullptr;
    rt::widgets::CommandButton* cb_5 = nullptr;
    common::uo_dwsort* dw_cx_qd = nullptr;   // the voucher's lines, when dw_2 reads them
    common::uo_dwsort* dw_2;                 // the voucher's query, or its lines
    // 打印[&P]: the control cb_4 of a member that settles documents, cb_3 of the other kinds.
    rt::widgets::CommandButton* cb_4;
    rt::widgets::CommandButton* cb_3 = nullptr;   // 查看, for a member that settles a document
    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_2;   // 退出[&W]
    rt::widgets::CommandButton* cb_1;   // 保存[&S]
    rt::widgets::GroupBox* gb_1;

    bool if_changed = false;
    bool if_add = false;

    // The save of 保存[&S]; true when the row was written.
    bool save();

protected:
    long open() override;
    long close() override;

private:
    long itemchanged();
    long buttonclicked();
    void pickPartner();
    void pickDocument();
    void startNewRow();
    void step(int by);
    void view();
    void leave();
    void print();
    bool refusesWhilePending(const QString& title, const QString& text);
    bool renumber(const QDate& date);
    bool retrieveByNumber(const QString& number);
    // The summary naming the partner, read under the save's lock; false when it cannot be read.
    bool writePartnerSummary(rt::list::ListStore& form) const;
    rt::list::ListControl* memberList() const;

    const CashMember& m_member;
    const rt::Clock& m_clock;
};

} // namespace documents::cash
