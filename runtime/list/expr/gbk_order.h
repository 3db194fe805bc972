#pragma once

#include <QByteArray>
#include <QStringView>

namespace rt::expr {

// The order of texts by their GBK bytes (rt::text::compareGbk), decided one
// character at a time from a table of every character's GBK code, so that
// comparing and sorting never run the encoder per text. The table is read from
// rt::text::toGbk once, on first use.
class GbkOrder {
public:
    // <0, 0, >0 as compareGbk: 0 also for different texts with the same bytes.
    static int compare(QStringView left, QStringView right);
    // The GBK bytes of the text, as rt::text::toGbk gives them.
    static QByteArray bytes(QStringView text);
};

} // namespace rt::expr
