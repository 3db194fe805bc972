#include "exchange_numbers.h"

namespace documents::exchange {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("HJ-", "yyMMdd");
    return rule;
}

} // namespace documents::exchange
