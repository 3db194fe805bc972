#pragma once

#include "masterdata/codes/code_tables_window.h"

namespace masterdata {

// 商品类别设置 from the menu: the major categories, with the minor categories, industries,
// units and payment methods on pages built hidden. Closing reloads the category drop-downs
// of an open product entry dialog.
class w_splbsz : public CodeTablesWindow {
    Q_OBJECT

public:
    w_splbsz();

protected:
    explicit w_splbsz(rt::WindowKind kind);

    long close() override;
};

// The same window, modal, opened from the product entry dialogs' "类别".
class w_splbsz_sel : public w_splbsz {
    Q_OBJECT

public:
    w_splbsz_sel();
};

} // namespace masterdata
