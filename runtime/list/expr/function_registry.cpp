/*
 * Registers global functions under lower-cased names and finds them again. The deque owns the
 * entries and the hash points into it.
 */
#include "function_registry.h"

#include "builtin_function.h"

namespace rt::expr {

bool FunctionRegistry::add(const QString& name, int minArgs, int maxArgs,
                           GlobalFunction::Body body)
{
    if (name.isEmpty() || minArgs < 0 || maxArgs < minArgs || !body)
        return false;
    if (BuiltinFunction::find(name))
        return false;
    const QString folded = name.toLower();
    // Assigning into the entry keeps its address, so bound calls run the new body from then on.
    if (GlobalFunction* existing = m_byFoldedName.value(folded)) {
        *existing = GlobalFunction{name, minArgs, maxArgs, std::move(body)};
        return true;
    }
    // Appending to a deque leaves the addresses of earlier entries valid; a vector could move
    // them.
    m_functions.push_back(GlobalFunction{name, minArgs, maxArgs, std::move(body)});
    m_byFoldedName.insert(folded, &m_functions.back());
    return true;
}

const GlobalFunction* FunctionRegistry::find(QStringView name) const
{
    return m_byFoldedName.value(name.toString().toLower());
}

} // namespace rt::expr
