#pragma once

#include "documents/family/line_entry/line_rules.h"

#include "value/value.h"

#include <QString>

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents {
class DocumentWindow;
}

namespace documents::exchange {

// The rules one side of an exchange enters its lines by.
struct ExchangeSide {
    // The new side warns of a handset already sold (a stored kind-2 line of the serial).
    bool warnsSold;
    // The old side: a serial's product gives the current price qtje as well, and every price
    // or product entered gives the difference ysje = qtje - round(zkdj * sl, 2). The new
    // side: a product entered gives the amount ysje = round(zkdj * sl, 2) + qtje.
    bool pricesDifference;
};

inline constexpr ExchangeSide kOldHandsets{.warnsSold = false, .pricesDifference = true};
inline constexpr ExchangeSide kNewHandsets{.warnsSold = true, .pricesDifference = false};

// The price difference of an old handset: qtje - round(zkdj * sl, 2); null when any is null.
rt::Value priceDifference(const rt::Value& zkdj, const rt::Value& sl, const rt::Value& qtje);

// The line entry of one side of an exchange: the itemchanged of its line list, which it binds
// itself. Every edit marks the exchange changed; no value is ever refused, every message is a
// warning. By the edited column:
//   ywdjmx_wb1  the one stored serial the text stands for (any part of it, % and _ plain
//               characters; a text of several serials is none): its product, the product's
//               sale price into zkdj (and qtje on the old side) and through zk into dj, its
//               name, model and unit; then the completion (`complete`) writes the full serial
//               and the serial's cost. Not found: "手机串号:" + text + "未入库,请检查" and the
//               line keeps what it had. Blanks only change nothing.
//   spdm        the product's sale price into zkdj and dj, the cost (the highest stock cost,
//               else the purchase price), name, model and unit, then ysje by the side's rule.
//   zkdj        dj from the typed price (as an exact decimal); on the old side also ysje.
//   qtje        (old side) ysje.
class ExchangeLineEntry : public LineRules {
public:
    // `complete` runs the window's completion of the serial found (uo_ch or uo_ch1), after
    // the window's crow has been set to the line.
    ExchangeLineEntry(DocumentWindow& window, rt::list::ListControl& lines, const ExchangeSide& side,
                      std::function<void(const QString&)> complete);

    // The completion of line crow: the full serial `ch` and its cost, the highest purchase or
    // opening-stock price of it (0 when none). Nothing for a line that is not there or an
    // empty serial.
    void complete(const QString& ch);

private:
    long serialEntered(int row, const QString& typed);
    long productEntered(int row, const QString& spdm);
    void oldPriceEntered(int row, const rt::Value& zkdj);

    DocumentWindow& m_window;
    const ExchangeSide m_side;
    std::function<void(const QString&)> m_complete;
};

} // namespace documents::exchange
