#pragma once

#include "documents/family/line_entry/line_rules.h"

#include "value/value.h"

#include <QString>

#include <optional>

namespace documents {
class DocumentWindow;
}

namespace documents::sales_return {

// The sale a returned handset came from: its product, the price it was sold at and the
// serial as the sale recorded it.
struct SoldSerial {
    QString spdm;
    rt::Value zkdj;
    QString serial;
};

// The one sale (a stored line of kind 2) whose serial contains the typed text, trimmed; % and
// _ in it are plain characters. Texts whose sales lines have several products or prices, or
// that are part of several recorded serials, count as not found, and so does an empty text.
std::optional<SoldSerial> findSoldSerial(const QString& typed);

// The line entry of a sales return: the itemchanged of its line list dw_2 and the serial
// completion uo_ch. It binds dw_2's itemchanged itself; the window owns it and forwards its
// uo_ch to it.
//
// Every edit of a line marks the return changed. By the edited column:
//   ywdjmx_wb1  the sale of the handset: its product and names, zkdj the price it was sold at,
//               dj from it, ysje, the cursor on sl; then uo_ch writes the full recorded serial
//               and the cost; a handset no sale holds is reported and the text stays
//   spdm        the product's sale price yssj1 into zkdj and dj, its purchase price into cbdj
//   sl, zkdj, zk, qtje  dj and ysje
// No edit is refused.
class SalesReturnLineEntry : public LineRules {
public:
    explicit SalesReturnLineEntry(DocumentWindow& window);

    // Writes `ch` into the serial of line crow and sets its cbdj to the highest purchase or
    // opening price of exactly that serial, 0 without one.
    void uo_ch(const QString& ch);

private:
    long serialEntered(int row, const QString& typed);
    rt::Value typed(const QString& column, const QString& data) const;

    DocumentWindow& m_window;
};

} // namespace documents::sales_return
