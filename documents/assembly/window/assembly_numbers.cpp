/*
 * Makes the four numbering rules, each on its first call, and keeps it until the program ends, so
 * the references stored in the AssemblyMember records stay valid. Building them on demand also
 * spares those records any dependence on the order in which source files are initialised.
 */
#include "assembly_numbers.h"

namespace documents::assembly {

const DocumentNumberRule& splitNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("CF", "yyyyMMdd");
    return rule;
}

const DocumentNumberRule& assemblyNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("ZZ", "yyyyMMdd");
    return rule;
}

const DocumentNumberRule& splitViewNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("CF", "yyyyMMdd", 0, true);
    return rule;
}

const DocumentNumberRule& assemblyViewNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("ZZ", "yyyyMMdd", 0, true);
    return rule;
}

} // namespace documents::assembly
