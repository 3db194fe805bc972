#pragma once

#include "purchase_amount_rules.h"

#include <QString>

namespace rt {
class Value;
}

namespace documents {
class DocumentWindow;
struct StoredSerialRefusal;
}

namespace documents::purchase {

// The line entry of a purchase receipt: the itemchanged of its line list dw_2 (the plain
// layout d_ysdmx or the tax-inclusive d_ysdmx_hs), uo_setch and the serial test wf_checkch of
// the save. It binds dw_2's itemchanged itself; the window owns it and forwards uo_setch and
// wf_checkch to it.
//
// Every edit of a line marks the receipt changed. By the edited column:
//   ywdjmx_wb1  a serial equal to the one on the line above is a double scan: it is told,
//               emptied and the cursor moves on; a serial that any stored purchase line (kind
//               1) holds is refused as received; otherwise it is taken as typed
//   spdm        the product's purchase price yssj2 into zkdj, dj and yfje, its names; the
//               cursor goes to sl
//   zkdj, zk    the price before tax dj and the amount payable yfje
//   sl, qtje    the amount payable yfje (PurchaseAmountRules)
class PurchaseLineEntry : public PurchaseAmountRules {
public:
    explicit PurchaseLineEntry(DocumentWindow& window);

    // Empties the serial of line `row` (emptySerial).
    void uo_setch(int row);
    // 1 when the serials may be saved, -1 (after telling why) when a serial repeats within
    // the receipt or, in a receipt never saved, one was received before.
    int wf_checkch();

private:
    long serialEntered(int row, const QString& typed);
    long productEntered(int row, const QString& spdm);

    DocumentWindow& m_window;
};

// A handset a purchase line already took in, refused in a receipt never saved: before the
// save and again inside its write.
const StoredSerialRefusal& receivedSerials();

} // namespace documents::purchase
