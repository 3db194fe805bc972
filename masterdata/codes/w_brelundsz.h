#pragma once

#include "code_tables_window.h"

namespace masterdata {

// 基础信息设置: the five general code lists, each on its code-list page: units, payment
// methods, regions, partner categories and industries. Every page reads its rows when the
// window opens; closing by the close box drops unsaved rows without a question.
class w_brelundsz : public CodeTablesWindow {
    Q_OBJECT

public:
    w_brelundsz();

protected:
    explicit w_brelundsz(rt::WindowKind kind);
};

} // namespace masterdata
