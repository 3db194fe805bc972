#pragma once

#include "documents/family/line_entry/line_rules.h"

#include <QString>

namespace rt {
class Value;
}
namespace rt::list {
class ListStore;
}

namespace documents {
class DocumentWindow;
struct ProductForSale;
}

namespace documents::quotation {

// The line entry of a quotation: the itemchanged of its line list dw_2 (d_xsdmx_bjd), which it
// binds itself. Every edit of a line marks the quotation changed; it never refuses a value. The
// price is the product's sale price through the line's discount factor zk (1 is no discount),
// zkdj = round(zk * dj, 2), and the amount ysje = round(zkdj * sl, 2) + qtje. By the edited
// column:
//   spdm  the product's sale price yssj1 into dj, its name, model and unit, then zkdj and ysje;
//         the factor stays as the line has it and the cursor goes to sl. A code of no product
//         gives the price 0 and empty names, so the amount is the other amount.
//   sl    ysje from the typed quantity.
//   dj    zkdj and ysje from the typed price.
//   zk    zkdj and ysje from the typed factor.
//   qtje  ysje = round(zkdj * sl + qtje, 2), the whole sum rounded.
// Typed numbers are taken as the exact decimals typed; a null operand gives null.
// `product` in line `row` of a quotation's lines: its sale price into dj, through the line's
// factor into zkdj, its name, and the amount ysje. The model and unit are left as they are.
[[nodiscard]] bool fillQuotedProduct(rt::list::ListStore& rows, int row, const ProductForSale& product);

class QuotationLineEntry : public LineRules {
public:
    explicit QuotationLineEntry(DocumentWindow& window);

private:
    long productEntered(int row, const QString& spdm);
    // The line's value of `name`, the typed one for the edited column.
    rt::Value typed(const LineEdit& edit, const char16_t* name) const;
    // ysje = round(zkdj * sl, 2) + qtje.
};

} // namespace documents::quotation
