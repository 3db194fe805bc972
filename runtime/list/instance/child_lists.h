#pragma once

#include <QString>

#include <map>
#include <memory>

namespace rt {
class Transaction;
}

namespace rt::list {

class DefinitionLibrary;
class ListDefinition;
class ListInstance;

// The child lists of a list: the drop-down list of each drop-down column and the
// list of each nested report, each a list of its own on its child definition, made
// the first time it is asked for and kept until the parent takes another definition.
// Then only a drop-down list that the new definition gives the same column, on the same
// child definition, stays as it is, with its rows: switching between two layouts of one
// list (the plain and the tax-inclusive lines of a document) does not read every product
// again.
class ChildLists {
public:
    explicit ChildLists(DefinitionLibrary& library);
    ~ChildLists();

    void clear();
    // For a parent that takes the definition `next`: keeps each drop-down list whose
    // column `next` has with a drop-down on the same child definition, drops every other
    // child.
    void keepDropDownsFor(const ListDefinition& next);

    // The child named `name` (a drop-down column or a nested report object) of a
    // list on `parent`; null, with the reason in `error`, when there is none or its
    // definition does not load.
    ListInstance* child(const ListDefinition& parent, const QString& name, QString* error);
    // The drop-down list of column `column` (0-based) when it was made, else null.
    ListInstance* madeDropDown(const ListDefinition& parent, int column) const;

    // Binds the drop-down lists of every drop-down column to `transaction` (making
    // them), and retrieves each one nobody has retrieved or filled yet whose
    // definition reads a SELECT without arguments.
    void bindDropDowns(const ListDefinition& parent, rt::Transaction* transaction);

private:
    DefinitionLibrary& m_library;
    std::map<QString, std::unique_ptr<ListInstance>> m_children;    // by folded name
};

} // namespace rt::list
