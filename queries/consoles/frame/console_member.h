#pragma once

#include "queries/consoles/kit/console_panel.h"

#include "queries/criteria/criteria_table.h"
#include "ui/unit_rect.h"
#include "ui/window_types.h"
#include "widgets/control_font.h"

#include <QString>

#include <optional>
#include <vector>

namespace queries {

class QueryConsole;

// What a picker button of a console does with the code its picker hands back.
enum class PickerAction {
    ProductName,         // w_sel_cpxx_1; the product's spmc into the target box
    ProductModel,        // w_sel_cpxx_1; its xh
    ProductCode,         // w_sel_cpxx_1; the code itself
    PartnerName,         // w_sel_khxx with the argument; the partner's unit into the box
    PartnerEntry,        // w_sel_khxx; the entry of the target drop-down beginning with the name
    PartnerEntryExact,   // w_sel_khxx; the entry equal to the name
    Subjects,            // w_sel_fykm, which is not modal and writes into the console itself
    CategoryTree,        // shows or hides the category tree
    // w_sel_khxx with the argument; the partner's unit of the code as the picker hands it back,
    // untrimmed, and a cancelled picker changes nothing:
    PartnerText,         // becomes the target's text, an edit's or a drop-down's, an entry or not
    PartnerItem,         // the target drop-down's entry of that text after its first
};

struct ConsolePicker {
    const char* button;
    PickerAction action;
    const char* target = "";
    const char* argument = "";
};

// A drop-down filled at opening through the hidden list dw_1.
struct ConsoleLookup {
    const char* dropDown;
    const char* definition;
    const char* column;
};

// A drop-down's entries given at creation.
struct ConsoleEntries {
    const char* dropDown;
    std::vector<const char*> items;
};

// A field of a console that narrows the rows held: the list's column, the field by name, and
// the check box under which the column need only contain the text ("": equal always).
struct HeldRowsField {
    const char* column;
    const char* field;
    const char* containsWhenTicked = "";
};

// One query console: every value the family's one window takes from its member. The
// criteria table turns the panel into the one-off condition of a search; the kind condition
// of the list's definition stays in force under it.
struct ConsoleMember {
    QString className;
    QString title;
    rt::WindowKind kind = rt::WindowKind::Popup;
    int width = 3735;
    int height = 2260;
    std::vector<PanelControl> panel;   // gb_1 first
    bool consoleFont = true;           // false: the panel keeps the controls' own font
    std::vector<ConsoleEntries> entries;
    QString listDefinition;
    rt::UnitRect listRect;
    int listTabOrder = 10;
    QString listName = QStringLiteral("dw_cx_qd");
    // A plain list in place of the sortable one: a heading click sorts up, the next click of
    // that heading down and the one after up again, with no arrow.
    bool plainList = false;
    bool listFollowsWindow = true;     // false: the list keeps its place and size
    std::vector<ConsoleLookup> lookups;
    int openingDaysBack = 7;           // -1: both dates stay empty
    std::vector<ConsolePicker> pickers;
    rt::UnitRect treeRect;             // no width: no category tree
    const char* treeBox = "sle_4";     // the category box the tree writes into
    int treeTabOrder = 0;
    std::optional<rt::widgets::ControlFont> treeFont = rt::widgets::ControlFont{QStringLiteral("Arial"), 9, 400};
    const char* searchButton = "cb_1";   // "": the console has no such button
    const char* printButton = "cb_3";
    const char* sortButton = "cb_7";
    const char* advancedButton = "cb_6";
    const char* closeButton = "cb_2";
    int widthMargin = 70;              // the list: the window's width less this
    int heightMargin = 250;            // and its height less gb_1's bottom less this
    QString printLayout;
    // A second view of the rows: while rb_2 is chosen the list shows groupedList and prints
    // groupedPrint; rb_1 and rb_2 switch the list between the two. Empty: one view.
    QString groupedList;
    QString groupedPrint;
    QString printTitle;
    QString preview = QStringLiteral("w_preview_selcol");
    QString doubleClickOpens;          // the view opened with the row's djhm; empty: nothing
    int doubleClickKind = 0;           // only rows of this lx open it; 0: every row
    bool locksWarehouse = false;       // a current warehouse uckmc presets ddlb_1 and locks it
    CriteriaTable (*criteria)(const QueryConsole&) = nullptr;
    // Not empty: the list reads every row once at opening, and 检索 narrows the rows it holds
    // by these fields in place of a retrieval under the criteria.
    std::vector<HeldRowsField> heldRowsFields;
    QString orderWhenNarrowed;         // the ordering of a search that a criterion narrows
    // The line criteria: the handler compared with = rather than like, and cbx_2 "只显示未销售串号".
    bool handlerExact = false;
    bool offersUnsoldSerials = false;
};

} // namespace queries
