#pragma once

#include "common/preview/preview_window.h"

namespace rt::list {
class ListControl;
}

namespace common {

// The print preview of a list in which the operator chooses the columns that print: beside
// the pages, every column of the layout that has a heading and shows is listed with a tick;
// clearing a tick hides the column and its heading in the preview at once. It shares the
// caller's rows and reads nothing from the database.
class w_preview_selcol : public PreviewWindow {
    Q_OBJECT
public:
    w_preview_selcol();

    rt::list::ListControl* dw_p = nullptr;
    rt::list::ListControl* dw_col = nullptr;
    rt::widgets::CommandButton* cb_99 = nullptr;

    // Shows and hides the layout's columns as the column list says.
    void uo_selecol();

protected:
    void prepare() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void buildColumnList();
    void tickAll(int isprint);
};

} // namespace common
