#pragma once

#include "ui/unit_rect.h"

#include <QDate>
#include <QString>

#include <array>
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
    bool cashSavedLogWithNumber = false;   // the document's number follows cashSavedLog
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
    // The line amount the save totals into the header's je.
    const char* lineAmountColumn = "ysje";
    // Whether the document started at opening gets its first, empty line at once; without it
    // the first line comes when the lines get the focus.
    bool firstLineAtOpening = true;
    // The due date qx of the document started at opening, from the working date; without it
    // the working date itself. 增加 always gives the working date.
    QDate (*dueDateAtOpening)(const QDate& workingDay) = nullptr;
    // The navigation buttons by what they do: to the oldest, one older, one newer, the newest.
    std::array<const char*, 4> stepButtons{"cb_10", "cb_11", "cb_12", "cb_13"};
};

} // namespace documents
