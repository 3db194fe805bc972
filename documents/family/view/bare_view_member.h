#pragma once

#include <QString>

namespace documents {

class BareDocumentView;
struct DocumentNumberRule;

// What one read-only document view gives of its own: its class and title, the three lists
// the document's entry window also shows, the captions of its frames and of its query
// button, the pick list its look-up opens, the number it shows for a document it cannot find,
// and its print.
struct BareViewMember {
    QString className;            // "w_xsd_v"
    QString title;                // "销售单查看"
    QString headerList;           // dw_1, retrieved by the number
    QString lineList;             // dw_2, retrieved by the number
    QString cashList;             // dw_3, retrieved by the number
    QString headerCaption;        // gb_1
    QString linesCaption;         // gb_2
    QString queryCaption;         // cb_8, which stays disabled
    QString pickList;             // b_dh "查单据" opens it without a parameter
    QString partnerPicker;        // b_1 opens it without a parameter
    const DocumentNumberRule& numberRule;   // the stand-in number of a document not found
    void (*print)(BareDocumentView& view);      // cb_7 "打印[&P]"
};

} // namespace documents
