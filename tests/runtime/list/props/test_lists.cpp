/*
 * Gives the list tests one definition library, filled in the constructor with the definition
 * folders under SOURCE_ROOT; open() makes a list instance from it by name.
 */
#include "test_lists.h"

#include "../def/test_functions.h"

#include <gtest/gtest.h>

namespace rt::list::test {

// The library holds the address of m_functions, so that member must stay declared before
// m_library.
TestLists::TestLists() : m_library(&m_functions)
{
    addSystemFunctions(m_functions);
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/sales/window"));
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/family/cash_part"));   // the receipt form
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/products/plain"));   // the product drop-down
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/masterdata"), true);   // the warehouse and account drop-downs
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/props/data"));
}

std::unique_ptr<ListInstance> TestLists::open(const QString& name)
{
    QString error;
    std::unique_ptr<ListInstance> list = ListInstance::create(m_library, name, &error);
    // A failed load is recorded without ending the test, and the null pointer goes back to the
    // caller.
    EXPECT_TRUE(list) << error.toStdString();
    return list;
}

} // namespace rt::list::test
