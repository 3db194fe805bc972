/*
 * Finds the rows a nested report prints for one parent row. A store set by the caller wins;
 * otherwise the retriever runs once per key of parent, object and arguments, and its result is
 * kept until clear().
 */
#include "nested_report_rows.h"

#include "list/def/definition_library.h"
#include "list/store/list_store.h"

namespace rt::list {
namespace {

// Arguments equal as the retrieval sees them give one key: kind and text of each.
QString argumentsKey(const ListDefinition& parent, const NestedReport& report, const QList<rt::Value>& arguments)
{
    // Object names are lowercased here as in setChild, so case never splits an entry. Object
    // "Lines" of parent "orders" with one argument of kind 2 and text "7" gives "orders/lines",
    // the separator, then "2:7".
    QString key = parent.name + u'/' + report.object.toLower();
    for (const rt::Value& argument : arguments)
        key += u'\x1f' + QString::number(int(argument.kind())) + u':' + argument.toString();
    return key;
}

} // namespace

// The library is captured by reference and the transaction as a bare pointer, so both must stay
// valid while rows may still be retrieved.
NestedReportRows::NestedReportRows(DefinitionLibrary& library, rt::Transaction* transaction)
    : m_retriever([&library, transaction](const NestedReport& report, const QList<rt::Value>& arguments,
                                          QString* error) -> std::unique_ptr<ListStore> {
          std::unique_ptr<ListStore> store = ListStore::create(library, report.definition, error);
          if (!store)
              return nullptr;
          store->setTransaction(transaction);
          // Only a negative result is a failure; zero rows still give a store.
          if (store->retrieve(arguments) < 0) {
              *error = store->lastError();
              return nullptr;
          }
          return store;
      })
{
}

NestedReportRows::~NestedReportRows() = default;

void NestedReportRows::setChild(const QString& object, const ListStore* store)
{
    if (store)
        m_children.insert(object.toLower(), store);
    else
        m_children.remove(object.toLower());
}

const ListStore* NestedReportRows::child(const QString& object) const
{
    return m_children.value(object.toLower(), nullptr);
}

const ListStore* NestedReportRows::rows(const ListDefinition& parent, const NestedReport& report,
                                        const QList<rt::Value>& arguments)
{
    if (const ListStore* own = child(report.object))
        return own;
    if (!m_retriever) {
        m_lastError = "nested report " + report.object + ": no rows given and nothing to retrieve them with";
        return nullptr;
    }
    const QString key = argumentsKey(parent, report, arguments);
    const auto found = m_retrieved.find(key);
    // A kept null is returned too, so a failed retrieval is not tried again before clear().
    if (found != m_retrieved.end())
        return found->second.get();
    QString error;
    std::unique_ptr<ListStore> store = m_retriever(report, arguments, &error);
    if (!store)
        m_lastError = "nested report " + report.object + ": " + error;
    // Taken before the move below, which empties `store`.
    const ListStore* result = store.get();
    m_retrieved.emplace(key, std::move(store));
    return result;
}

void NestedReportRows::clear()
{
    // Destroys the retrieved stores, so pointers rows() gave to them dangle; the caller's own
    // children stay set.
    m_retrieved.clear();
    m_lastError.clear();
}

} // namespace rt::list
