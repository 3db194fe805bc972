#pragma once

#include "db/transaction.h"
#include "list/def/definition_library.h"
#include "list/expr/function_registry.h"

#include <QString>
#include <QTemporaryDir>

namespace rt::list::test {

// A database on the program's schema with the master rows the sales lists join and show
// (two products, two warehouses, two handlers, two partners) and one sales document XS001
// with three lines; the definitions of the list test data and of this folder's data.
class ViewsDatabase {
public:
    ViewsDatabase();

    rt::Transaction& sqlca() { return m_transaction; }
    DefinitionLibrary& library() { return m_library; }
    // The global functions the definitions call; add to them before a definition calling one is read.
    rt::expr::FunctionRegistry& functions() { return m_functions; }

    // Runs SQL text and commits.
    void exec(const QString& sql);

private:
    QTemporaryDir m_folder;
    rt::Transaction m_transaction;
    rt::expr::FunctionRegistry m_functions;
    DefinitionLibrary m_library;
};

} // namespace rt::list::test
