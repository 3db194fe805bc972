#pragma once

#include "db/transaction.h"
#include "list/def/definition_library.h"
#include "list/expr/function_registry.h"
#include "list/store/list_store.h"
#include "list/store/update_statement.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace rt::list::test {

// A database file on the program's schema with the master tables the sales
// definitions join (spxx, yhda and the drop-down tables, in the few columns used),
// the definitions of the test data folder, and the statements stores send.
class SalesDatabase {
public:
    SalesDatabase();

    rt::Transaction& sqlca() { return m_transaction; }
    DefinitionLibrary& library() { return m_library; }
    const rt::expr::FunctionRegistry& functions() const { return m_functions; }

    // A store on `name`, bound to the transaction, its update statements logged.
    std::unique_ptr<ListStore> store(const QString& name);

    // Runs SQL text and commits.
    void exec(const QString& sql);
    // The rows of `sql` as "a|b|c" texts, null as NULL, read in the open transaction.
    QStringList rows(const QString& sql);

    // "INSERT INTO ywdjmx (djhm, …) VALUES (?, …)" for every statement logged, in order.
    QStringList& log() { return m_log; }
    // The values each logged statement bound, as "v1|v2|…".
    QStringList& loggedValues() { return m_values; }

private:
    QTemporaryDir m_folder;
    rt::Transaction m_transaction;
    rt::expr::FunctionRegistry m_functions;
    DefinitionLibrary m_library;
    QStringList m_log;
    QStringList m_values;
};

} // namespace rt::list::test
