#pragma once

#include "list/def/nested_report.h"
#include "value/value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace rt {
class Transaction;
}

namespace rt::list {

class DefinitionLibrary;
class ListDefinition;
class ListStore;

// Where the rows of nested reports come from. A nested report is retrieved with the
// arguments its definition computes from the parent row, once for each set of
// arguments; or its rows are a store the caller retrieved itself (GetChild), which
// then shows whatever the parent row.
class NestedReportRows {
public:
    using Retriever = std::function<std::unique_ptr<ListStore>(const NestedReport& report,
                                                               const QList<rt::Value>& arguments, QString* error)>;

    NestedReportRows() = default;
    // Children read from `library` and retrieved through `transaction`.
    NestedReportRows(DefinitionLibrary& library, rt::Transaction* transaction);
    explicit NestedReportRows(Retriever retriever) : m_retriever(std::move(retriever)) {}
    ~NestedReportRows();

    // The rows of nested report `object` are `store`'s; it must outlive the reports made.
    void setChild(const QString& object, const ListStore* store);
    const ListStore* child(const QString& object) const;

    // The rows of `report` in a row of `parent` whose arguments are `arguments`; null
    // when there are none to be had (the reason in lastError()), and the report shows nothing.
    const ListStore* rows(const ListDefinition& parent, const NestedReport& report, const QList<rt::Value>& arguments);
    // Forgets what was retrieved, so that the next report retrieves again.
    void clear();
    const QString& lastError() const { return m_lastError; }

private:
    Retriever m_retriever;
    QHash<QString, const ListStore*> m_children;
    std::map<QString, std::unique_ptr<ListStore>> m_retrieved;   // null: the retrieval failed
    QString m_lastError;
};

} // namespace rt::list
