#include "repair_numbers.h"

namespace documents::repair {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("WX", "yyMMdd");
    return rule;
}

} // namespace documents::repair
