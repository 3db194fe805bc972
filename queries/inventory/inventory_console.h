#pragma once

#include "queries/consoles/base/console_base.h"
#include "queries/criteria/criteria_table.h"

namespace rt::widgets {
class CheckBox;
class CommandButton;
class DropDownListBox;
class GroupBox;
class RadioButton;
class SingleLineEdit;
class StaticText;
}

class QTreeWidget;

namespace queries {

class ConsoleCategoryTree;

// What one inventory console is: its document kind's lists, prints, captions and criteria.
struct InventoryConsoleMember {
    QString className;
    QString title;
    QString detailList;
    QString groupedList;          // empty: one view only
    QString detailPrint;
    QString groupedPrint;
    QString printTitle;           // after the company name
    QString departmentCaption;    // ddlb_name
    QString departmentList;       // what fills ddlb_name: d_bmxx (departments) or d_sel_khxx (partners)
    QString departmentColumn;
    QString warehouseCaption;     // ddlb_1
    QString handlerCaption;       // ddlb_2
    QString numberCaption;        // sle_5
    QString serialCaption;        // sle_2; empty: no label
    QString groupedCaption;       // rb_2
    // The opening stock: the department, document number, serial number and view buttons are
    // there but hidden, the list keeps its one view, and the model row closes up to the left.
    bool detailOnly = false;
    const CriteriaTable& (*criteria)() = nullptr;
};

// The criteria of a search, in the order they join: those of the stock-in and material issue
// consoles, and those of the opening stock console.
const CriteriaTable& inventoryLineCriteria();
const CriteriaTable& openingStockCriteria();

// The other stock-in, material issue and opening stock queries: a console over the lines of
// one document kind of v_cx_ywdj, by date range, department, warehouse, product name (equal,
// or contained with "模糊查询"), model, serial, document number and handler; in the detail
// view one row a line, in the grouped view one row a department and product name. It writes
// nothing.
class InventoryConsole : public ConsoleBase {
    Q_OBJECT

public:
    InventoryConsole(const InventoryConsoleMember& member, const rt::Clock& clock);

    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_name;             // department (opening stock: partner)
    rt::widgets::CommandButton* cb_4;                    // 查单位, hidden
    rt::widgets::StaticText* st_5;
    rt::widgets::SingleLineEdit* sle_1;                  // product name
    rt::widgets::CommandButton* cb_5;                    // 查商品
    rt::widgets::StaticText* st_7;
    rt::widgets::DropDownListBox* ddlb_1;                // warehouse
    rt::widgets::StaticText* st_66;
    rt::widgets::DropDownListBox* ddlb_2;                // handler
    rt::widgets::StaticText* st_8;
    rt::widgets::SingleLineEdit* sle_5;                  // document number
    rt::widgets::CommandButton* cb_10;                   // ..., hidden
    rt::widgets::StaticText* st_4;
    rt::widgets::SingleLineEdit* sle_3;                  // model
    rt::widgets::CommandButton* cb_8;                    // ....
    rt::widgets::StaticText* st_13 = nullptr;
    rt::widgets::SingleLineEdit* sle_2;                  // serial
    rt::widgets::StaticText* st_12 = nullptr;            // the hidden category box and its tree
    rt::widgets::SingleLineEdit* sle_4;
    rt::widgets::StaticText* st_6;
    rt::widgets::CommandButton* cb_9;
    QTreeWidget* tv_1;
    rt::widgets::StaticText* st_9;                       // packaging and brand, hidden
    rt::widgets::DropDownListBox* ddlb_baoz;
    rt::widgets::StaticText* st_10;
    rt::widgets::DropDownListBox* ddlb_sb;
    rt::widgets::CommandButton* cb_6;                    // 高级查询
    rt::widgets::CommandButton* cb_7;                    // 排序
    rt::widgets::CheckBox* cbx_1;                        // 模糊查询
    rt::widgets::GroupBox* gb_2;
    rt::widgets::RadioButton* rb_1;                      // 按明细
    rt::widgets::RadioButton* rb_2;
    rt::widgets::CommandButton* cb_1;                    // 检 索(&F)
    rt::widgets::CommandButton* cb_3;                    // 打印(&P)
    rt::widgets::CommandButton* cb_2;                    // 返 回(&W)

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    bool grouped() const;
    void cb_1_clicked();
    void cb_3_clicked();
    void switchView();
    void cb_4_clicked();

    const InventoryConsoleMember& m_member;
    ConsoleCategoryTree* m_tree = nullptr;
};

} // namespace queries
