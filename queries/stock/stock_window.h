#pragma once

#include "queries/consoles/frame/query_console.h"

#include "ui/unit_rect.h"

#include <QString>

#include <memory>

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListInstance;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace queries {

// Where one stock window places its controls and what it shows.
struct StockWindowLook {
    QString title;
    QString list;
    QString printLayout;
    const char* filterCaption;
    rt::UnitRect cb_1, gb_1, st_1, ddlb_1, st_5, sle_3, cb_9, cb_5, cb_4, cb_2;
    rt::UnitRect st_4, sle_2, cb_8, tv_1, st_2, sle_1, cb_6, cb_7, dw_1;
    bool panelFollowsWidth = false;   // the quantity window widens gb_1 too
};

// The console member of a stock window of that look: its panel, list, tree, print and close.
ConsoleMember stockWindowMember(const StockWindowLook& look);

// The stock windows: every stock row of a quantity other than 0, read once when the window
// opens and narrowed on the rows held by warehouse, product name, category (typed, or chosen
// in the tree) and maker; the filter dialog, print, and the stock rebuild's working lists.
// Each window works on its own controls, filter and maker code.
class StockWindow : public QueryConsole {
    Q_OBJECT

public:
    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::DropDownListBox* ddlb_1;   // warehouse
    rt::widgets::StaticText* st_5;
    rt::widgets::SingleLineEdit* sle_3;     // maker's name
    rt::widgets::CommandButton* cb_9;
    rt::widgets::CommandButton* cb_5;       // the filter dialog
    rt::widgets::CommandButton* cb_4;       // 打印[&P]
    rt::widgets::CommandButton* cb_2;       // 退出[&W]
    // 库存明细帐, hidden: showing it is all it takes to offer the ledger of the current row.
    rt::widgets::CommandButton* cb_1;
    rt::widgets::StaticText* st_4;
    rt::widgets::SingleLineEdit* sle_2;     // category
    rt::widgets::CommandButton* cb_8;
    rt::widgets::StaticText* st_2;
    rt::widgets::SingleLineEdit* sle_1;     // product name
    rt::widgets::CommandButton* cb_6;
    rt::widgets::CommandButton* cb_7;       // 检索
    common::uo_dwsort* dw_1;

    // The maker code of the last pick, which the maker condition compares.
    const QString& makerCode() const { return ls_orderno; }
    // The stock rebuilt from the history (not offered by any control): spkc replaced in one
    // unit of work, the list read anew. False, with spkc as it was, on a failure.
    bool wf_kcbd();

protected:
    // `member` is stockWindowMember(look), made once for the window's class.
    StockWindow(const ConsoleMember& member, const StockWindowLook& look);
    ~StockWindow() override;

    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void cb_1_clicked();
    void cb_7_clicked();
    void cb_9_clicked();
    void cb_5_clicked();

    const StockWindowLook& m_look;
    // The stock rebuild's working lists dw_jh, dw_ck, dw_dbrk and dw_cbdj, never shown: made
    // when the rebuild runs.
    std::unique_ptr<rt::list::ListInstance> dw_jh, dw_ck, dw_dbrk, dw_cbdj;
    QString ls_orderno;
};

} // namespace queries
