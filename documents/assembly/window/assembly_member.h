#pragma once

#include "common/product_lines/product_line_rule.h"

#include <span>

namespace documents {
struct DocumentNumberRule;
}

namespace documents::assembly {

// What tells the assembly window from the split window: its class and captions, its lists
// (the line kinds are in the lists), its number rule, its save texts and its pick list.
struct AssemblyMember {
    const char* className;
    const char* title;
    const char* headerCaption;    // gb_1
    const char* productsCaption;  // gb_3, around dw_2
    const char* partsCaption;     // gb_2, around dw_4
    const char* headerList;
    const char* productList;
    const char* partsList;
    const DocumentNumberRule& numberRule;
    const char* summaryPrefix;    // zy: prefix + warehouse name + "]"
    const char* savedLog;
    const char* pickList;         // 单据修改 and 查单据
    // The read-only view of the same documents.
    const char* viewClassName;
    const DocumentNumberRule& viewNumberRule;   // the stand-in number of a document not found
    bool viewLooksUp;                           // the view's 查单据 acts
    // How a product chosen in a picker goes into the products dw_2 and the parts dw_4.
    std::span<const common::ProductLineRule> productLines;
};

namespace members {
const AssemblyMember& split();      // w_cpcf 成品拆分
const AssemblyMember& assembly();   // w_cpzz 成品组装
} // namespace members

} // namespace documents::assembly
