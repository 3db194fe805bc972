#pragma once

#include "documents/family/line_entry/line_rules.h"

#include "value/value.h"

#include <QString>

#include <optional>

namespace documents {
class DocumentWindow;
}

namespace documents::purchase_return {

// The product of a stored serial equal to the typed text trimmed of blanks (the stored one
// taken as it is) on a line of any kind; none when no line holds it, or lines of several
// products do.
std::optional<QString> productOfSerial(const QString& typed);

// The price a handset goes back to its supplier at: the zkdj of the last purchase line (kind
// 1) carrying the serial (the typed text trimmed, as productOfSerial matches it), else the
// product's purchase price yssj2.
rt::Value returnPriceOfSerial(const QString& typed, const QString& spdm);

// The line entry of a purchase return: the itemchanged of its line list dw_2. It binds it
// itself; the window owns it.
//
// Every edit of a line marks the return changed. By the edited column:
//   ywdjmx_wb1  a stored serial fills the product and names, zkdj and dj its return price,
//               yfje, the cursor on sl; the cell keeps the text as typed. An unknown serial
//               is reported and accepted.
//   spdm        the product's purchase price yssj2 into zkdj, dj and cbdj, its names; the
//               cursor goes to sl
//   sl, zkdj, zk, qtje  dj and yfje
// No edit is refused.
class PurchaseReturnLineEntry : public LineRules {
public:
    explicit PurchaseReturnLineEntry(DocumentWindow& window);

private:
    long serialEntered(int row, const QString& typed);
    rt::Value typed(const QString& column, const QString& data) const;
};

} // namespace documents::purchase_return
