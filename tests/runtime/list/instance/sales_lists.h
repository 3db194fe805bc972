#pragma once

#include "db/transaction.h"
#include "list/def/definition_library.h"
#include "list/expr/function_registry.h"
#include "list/instance/list_instance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace rt::list::test {

// A database of its own with the few tables the sales lists read (documents, their
// lines, warehouses, partners, products), some rows in them, the definitions of the
// list tests, and lists bound to its transaction.
class SalesLists : public ::testing::Test {
protected:
    SalesLists();

    // A list on `name`, bound to the transaction; fails the test when it does not load.
    std::unique_ptr<ListInstance> open(const QString& name);
    // The values of `column` in the primary rows of `list`, joined by ','.
    static QString column(const ListInstance& list, QStringView column);

    rt::Transaction& sqlca() { return m_transaction; }
    DefinitionLibrary& library() { return m_library; }

private:
    QTemporaryDir m_folder;
    rt::Transaction m_transaction;
    rt::expr::FunctionRegistry m_functions;
    DefinitionLibrary m_library;
};

} // namespace rt::list::test
