#pragma once

#include "documents/family/line_entry/line_rules.h"

#include "value/value.h"

#include <QString>

#include <functional>

namespace documents {
class DocumentWindow;
}

namespace documents::transfer {

// The itemchanged of a transfer's in-lines dw_2 (d_ckdbmx_rk), which it binds itself; the
// window owns it. Every edit marks the transfer changed. By the edited column:
//   ywdjmx_wb1  a stored serial fills the product and names, zkdj and cbdj its purchase
//               price yssj2, dj with the rate zk divided off, yfje, the cursor on sl. A serial
//               on no line is told "手机串号:…未入库,请检查" and stays as typed.
//   spdm        the purchase price into zkdj, dj with the rate divided off, the names and
//               yfje; cbdj stays; the cursor on sl
//   sl, zkdj, qtje  yfje = round(zkdj × sl, 2) + qtje (dj follows zkdj)
// The entry looks a serial up as typed and refuses one equal to the line above's: the
// refusal is told, `emptySerial` empties the cell and the edit is refused (2); both look-ups
// write the size spxx_gg. The view looks a serial up trimmed of blanks, has no such refusal,
// and its look-ups leave the size as it was.
class TransferLineEntry : public LineRules {
public:
    enum class Serials { AsTyped, Trimmed };

    // `emptySerial` (the window's uo_setch) is needed with AsTyped only.
    TransferLineEntry(DocumentWindow& window, Serials serials, std::function<void(int)> emptySerial = {});

private:
    bool writesSize() const;
    bool scannedTwice(int row, const QString& typed) const;
    long serialEntered(int row, const QString& typed);
    long productEntered(int row, const QString& spdm);

    Serials m_serials;
    std::function<void(int)> m_emptySerial;
};

} // namespace documents::transfer
