#pragma once

#include "ui/window.h"

class QTabWidget;

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class PictureControl;
class StaticText;
}

namespace masterdata {

// 商品类别设置, opened from the partner entry dialog's "+": the major categories on one page,
// and a double-click on a category appends its name to the partner's main business (hkdz).
// Add proposes the next code after writing what is pending; a category that products or
// minor categories use is not deleted. Closing reloads the category drop-downs of an open
// product entry dialog.
class w_sel_splbsz : public rt::Window {
    Q_OBJECT

public:
    w_sel_splbsz();

    rt::widgets::StaticText* st_1;
    rt::widgets::GroupBox* gb_1;
    QTabWidget* tab_1;
    QWidget* tabpage_3;
    common::uo_dwsort* dw_3;
    rt::widgets::PictureControl* p_1;
    rt::widgets::GroupBox* gb_4;
    rt::widgets::CommandButton* cb_9;
    rt::widgets::CommandButton* cb_10;
    rt::widgets::CommandButton* cb_11;
    rt::widgets::CommandButton* cb_21;
    rt::widgets::CommandButton* cb_12;

protected:
    long open() override;
    long close() override;

private:
    void cb_9_clicked();
    void cb_10_clicked();
    void cb_12_clicked();
    void cb_21_clicked();
    void dw_3_doubleclicked();
    long dw_3_itemchanged();
    // Writes the list and commits; a refusal rolls back, says "数据保存失败!" and keeps the rows.
    bool wf_save(bool reportSuccess);
};

} // namespace masterdata
