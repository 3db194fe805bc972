#pragma once

#include "ledger_control.h"
#include "stock_ledger.h"

#include "common/autosize/w_autosize.h"

#include <QStringList>

#include <span>

namespace common {
class uo_dwsort;
}
namespace rt {
class SqlParams;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CheckBox;
class CommandButton;
class EditMask;
class GroupBox;
class Line;
class SingleLineEdit;
class StaticText;
}

namespace reports {

// What the two stock ledgers share: the period, the product code with 查商品, 检索, 单据查看,
// 打印 and 退出 over the ledger of document lines with the product's stock after each. A
// retrieval reads the lines of the console's conditions, makes them ledger rows and runs the
// balances from the opening quantity; a failed statement shows no ledger. Members give their
// own controls, their conditions, the opening's warehouses and the kinds they count.
class LedgerWindow : public common::w_autosize {
    Q_OBJECT

public:
    // Builds `controls` in their order; the group boxes lie beneath the rest.
    LedgerWindow(rt::WindowKind kind, const QString& title, const ledger::LedgerKinds& kinds,
                 std::span<const LedgerControl> controls);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_3;
    rt::widgets::EditMask* em_2;
    rt::widgets::SingleLineEdit* sle_1;   // product code
    rt::widgets::CommandButton* cb_2;   // 查商品
    rt::widgets::CommandButton* cb_3;   // 检索[&F]
    rt::widgets::CommandButton* cb_1;   // 单据查看[&V]
    rt::widgets::CommandButton* cb_4;   // 打印[&P]
    rt::widgets::CommandButton* cb_5;   // 退出[&W]
    rt::widgets::StaticText* st_1;
    rt::widgets::CheckBox* cbx_1;   // hidden, always checked
    rt::widgets::Line* ln_5;
    common::uo_dwsort* dw_cx;
    rt::list::ListControl* dw_1;   // the lines, hidden
    rt::list::ListControl* dw_3;   // hidden; the balances are worked out by statement

protected:
    // Binds the lists; the members set the console first.
    void bindLists();
    // The product's condition on the lines, and the member's own.
    virtual void addConditions(QStringList& conditions, rt::SqlParams& values) const = 0;
    virtual ledger::OpeningScope openingScope() const = 0;

    static bool isDateText(const QString& text);
    void retrieve();

private:
    void makeControls(std::span<const LedgerControl> controls);
    // Reads the lines of the console's conditions into dw_1; a read the database refuses is
    // told by the list as it fails and leaves dw_1 without lines.
    void retrieveLines();
    void viewCurrent();
    void print();

    const ledger::LedgerKinds& m_kinds;
};

} // namespace reports
