#pragma once

#include "list_properties.h"
#include "modify_script.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace rt::list {

class ListStore;

// What a Modify did: nothing and the reason of the first statement refused, or
// every statement, with the objects it changed ("DataWindow" for settings).
struct ModifyOutcome {
    QString error;
    QStringList changed;
    bool definitionRevised = false;     // the store holds a revised definition

    bool ok() const { return error.isEmpty(); }
};

// Carries out Modify strings on a list: settings and object properties go into
// its ListProperties, objects are created and destroyed there; a column's code
// table, a drop-down's allowedit and the SELECT become a revision of the store's
// definition (see definition_revision.h), the sort and the filter the store's
// (set, not applied). A string is taken whole or not at all. An object's property
// (not its code table or allowedit) set to the value it holds already changes
// nothing: the object is not among `changed`, and no view or report is told of it.
class ListModifier {
public:
    ListModifier(ListStore& store, ListProperties& properties) : m_store(store), m_properties(properties) {}

    ModifyOutcome modify(QStringView text);
    ModifyOutcome apply(const std::vector<ModifyStatement>& statements);

private:
    bool assign(const ModifyStatement& statement);
    bool assignSetting(const ModifyStatement& statement);
    bool create(const ModifyStatement& statement);
    bool destroy(const ModifyStatement& statement);
    bool fail(const ModifyStatement& statement, const QString& reason);
    ListDefinition& revision();
    void commit();

    ListStore& m_store;
    ListProperties& m_properties;
    ListProperties m_pending;
    std::shared_ptr<ListDefinition> m_revision;
    std::optional<QString> m_sort;
    std::optional<QString> m_filter;
    ModifyOutcome m_outcome;
};

} // namespace rt::list
