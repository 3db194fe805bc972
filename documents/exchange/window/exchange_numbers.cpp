#include "exchange_numbers.h"

namespace documents::exchange {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("HJ-", "yyMMdd", 3, false, "HJ");
    return rule;
}

} // namespace documents::exchange
