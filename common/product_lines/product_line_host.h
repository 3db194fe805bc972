#pragma once

#include "product_line_rule.h"

#include <QStringView>

namespace common {

// A document window whose line lists a product picker writes into. The picker asks it for the
// rule of the list it writes, and tells it after every write, so that the document counts its
// lines as changed: they are saved, and a close asks first.
class ProductLineHost {
public:
    virtual ~ProductLineHost() = default;
    // The rule of the line list `lines`; null where that list takes no products.
    virtual const ProductLineRule* productLineRule(QStringView lines) const = 0;
    virtual void markLinesChanged() = 0;
};

} // namespace common
