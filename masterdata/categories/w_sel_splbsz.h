#pragma once

#include "masterdata/codes/code_tables_window.h"

namespace rt::widgets {
class CommandButton;
class StaticText;
}

namespace masterdata {

class MajorCategoryPage;

// 商品类别设置, opened from the partner entry dialog's "+": the major categories on one page,
// and a double-click on a category appends its name to the partner's main business (hkdz).
// A deletion is written with the next save. Closing reloads the category drop-downs of an
// open product entry dialog.
class w_sel_splbsz : public CodeTablesWindow {
    Q_OBJECT

public:
    w_sel_splbsz();

    rt::widgets::StaticText* st_1;
    rt::widgets::CommandButton* cb_21;

protected:
    long open() override;
    long close() override;

private:
    void cb_21_clicked();
    void dw_3_doubleclicked();

    MajorCategoryPage* m_page;
};

} // namespace masterdata
