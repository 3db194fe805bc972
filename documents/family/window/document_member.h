#pragma once

#include "ui/unit_rect.h"

#include <QString>

#include <span>

namespace documents {

struct DocumentNumberRule;

// One control of a document window, as the member's design places it.
struct DocumentControl {
    enum class Kind {
        Button,
        GroupBox,
        Text,
        Lines,       // the line list: a sortable list whose headings do not sort
        List,        // a sortable list (header form, cash part)
        HiddenList,  // a plain list never shown (the document list, the scratch lines)
    };
    const char* name;
    Kind kind;
    const char* caption;  // a list's definition
    rt::UnitRect place;
    int tabOrder = 0;
    bool bold = true;
};

// The texts a member's save, delete and checks show and log.
struct DocumentTexts {
    const char* partnerMissing;    // the header has no partner
    const char* quantityMissing;   // a line's quantity is 0 or empty
    const char* accountMissing;    // a cash amount without account
    const char* summaryPrefix;     // the header's zy: prefix + partner name + "]"
    const char* savedLog;          // logged after a document save, followed by the number
    const char* deletedLog;        // logged after a delete, followed by the number
    const char* cashSavedLog;      // logged after a cash row saved alone
    const char* cashSaveFailed;    // shown when a cash row saved alone fails
};

// What a member of the document-window family gives the base: its class, controls and
// lists, its number rule, its texts and the column of its cash amount.
struct DocumentMember {
    const char* className;
    const char* title;
    int width;
    int height;
    std::span<const DocumentControl> controls;
    // The line layout an invoice kind kpqk shows the lines in (a member with one layout
    // gives it for every kind).
    QString (*lineListFor)(const QString& kpqk);
    const DocumentNumberRule& numberRule;
    DocumentTexts texts;
    // The cash part's amount: a cash row is written when it is not 0, and the document's
    // outstanding amount yk is je less the sum of it over the document's xjdj rows.
    const char* cashAmountColumn;
    const char* pickList;        // the pick list 单据修改 opens
    const char* productPicker;   // opened by 商品选择 and a double-click on the model or name
};

} // namespace documents
