#include "program_definitions.h"

#include "list/expr/program_functions.h"

namespace rt::list {

DefinitionLibrary& programDefinitions()
{
    // Never destroyed: definitions handed out point into the function registry, which
    // static destruction could free first.
    static DefinitionLibrary* library = [] {
        auto* created = new DefinitionLibrary(&rt::expr::programFunctions());
        created->addResources();
        return created;
    }();
    return *library;
}

} // namespace rt::list
