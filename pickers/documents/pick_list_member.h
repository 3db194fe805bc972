#pragma once

#include "ui/unit_rect.h"

#include <QString>

#include <vector>

namespace pickers {

// The three shapes of a document pick list. With date search it has the start date em_1
// (label st_2) and its 检索 button cb_3; without, its list is read once at open; number
// only, it has no search-mode radio buttons either and always searches the number.
enum class PickListShape { WithDateSearch, WithoutDateSearch, NumberOnly };

// What a pick list makes of the text it is opened with.
enum class PickListParameter {
    None,
    // A partner code: only that partner's documents are listed, whatever is typed.
    PartnerCode,
    // A partner code that filters the rows read to that partner's documents, through a quoted
    // literal; the search box replaces the filter as the operator types, so typing then
    // searches the documents of every partner.
    PartnerFilter,
    // A LIKE pattern on the header's warehouse code, the list's retrieval argument; "" counts
    // as "%%".
    WarehousePattern,
};

// Where a pick list's controls stand, in layout units. A control its shape lacks is not
// built, and its place is not read.
struct PickListLayout {
    rt::UnitRect st_1;
    rt::UnitRect sle_1;
    rt::UnitRect rb_1;
    rt::UnitRect rb_2;
    rt::UnitRect st_2;
    rt::UnitRect em_1;
    rt::UnitRect cb_3;
    rt::UnitRect cb_1;
    rt::UnitRect cb_2;
    rt::UnitRect dw_1;
    rt::UnitRect gb_1;
};

// One member of the pick-list family: all that tells one pick list from another.
struct PickListMember {
    QString className;
    QString title;
    int width = 0;
    int height = 0;
    QString definition;
    PickListShape shape = PickListShape::WithoutDateSearch;
    PickListParameter parameter = PickListParameter::None;
    QString searchCaption = QStringLiteral("检索(按单号):");
    QString rb_2Caption;
    // The column the search box is bound to at open and by rb_1.
    QString searchColumn = QStringLiteral("ywdj_djhm");
    // The column whose value of the chosen row the pick list hands back.
    QString returnColumn = QStringLiteral("ywdj_djhm");
    // The column rb_2 binds the search box to; rb_1 and the opening bind the number.
    QString secondColumn = QStringLiteral("yhda_zjm");
    bool rb_1Preset = false;
    bool rb_2Visible = true;
    bool titleBar = true;
    PickListLayout layout;
};

// Every document pick list of the system, one entry each.
const std::vector<PickListMember>& documentPickLists();

// The pick lists of the materials store: the issue notes w_sel_ckd, the provisional receipts
// w_sel_zgd and the suppliers w_sle_gongyin, without title bars.
const std::vector<PickListMember>& materialPickLists();

} // namespace pickers
