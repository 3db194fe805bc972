#pragma once

#include "list/def/definition_library.h"
#include "list/expr/function_registry.h"
#include "list/instance/list_instance.h"

#include <QString>

#include <memory>

namespace rt::list::test {

// The definitions of the list tests (the sales lists and those of this folder),
// with the system's global functions.
class TestLists {
public:
    TestLists();

    DefinitionLibrary& library() { return m_library; }
    // A list on `name`; fails the test when it does not load.
    std::unique_ptr<ListInstance> open(const QString& name);

private:
    rt::expr::FunctionRegistry m_functions;
    DefinitionLibrary m_library;
};

} // namespace rt::list::test
