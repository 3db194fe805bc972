#pragma once

// Qt's headers first: moc reads this header and trips over <compare> read before them.
#include <QObject>

#include "child_lists.h"
#include "display_index.h"
#include "one_off_query.h"
#include "list/expr/property_expression.h"
#include "list/props/list_properties.h"
#include "value/value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace rt {
class Transaction;
}

namespace rt::list {

class DefinitionLibrary;
class ListStore;

// A list as a window holds it: the definition it shows (its DataObject, which may
// change at run time), the data store of its rows, the properties its views render,
// and its child lists (drop-downs and nested reports). Describe and Modify, the
// statement at run time and GetChild go through it.
//
// Every operation answers 1 (or a count) on success and -1 on failure with the
// reason in lastError(); Modify answers the empty text or the reason, as the scripts
// expect. Before a DataObject is set there is no store and every operation fails.
class ListInstance : public QObject {
    Q_OBJECT

public:
    // Whether binding the list to a transaction binds and retrieves its drop-down
    // lists too: so for a list of a window or a nested report; not for a drop-down
    // list, whose own drop-downs nobody shows.
    enum class DropDowns { BoundWithList, Unbound };

    explicit ListInstance(DefinitionLibrary& library, DropDowns dropDowns = DropDowns::BoundWithList,
                          QObject* parent = nullptr);
    ~ListInstance() override;

    // A list on the definition `name`; null, with the reason, when it does not load.
    static std::unique_ptr<ListInstance> create(DefinitionLibrary& library, const QString& name, QString* error);

    // Takes the definition `name` (a DataObject switch): the rows, the filter, the
    // sort, every Modify and the child lists start over from it; the transaction
    // stays bound. -1, and the list as it was, when it does not load.
    int setDataObject(const QString& name);
    QString dataObject() const;

    ListStore* store() const { return m_store.get(); }
    const ListProperties& properties() const { return m_properties; }

    // Binds the store (SetTransObject) and, for a list whose drop-downs are bound
    // with it, the drop-down lists, retrieving those still untouched.
    void setTransaction(rt::Transaction* transaction);
    rt::Transaction* transaction() const;

    int retrieve(const QList<rt::Value>& arguments = {});
    // The arguments retrieve() takes: the definition's, for a crosstab those its lines are
    // retrieved with (the pivot it shows names none). Empty before a DataObject is set.
    const std::vector<RetrievalArgument>& retrievalArguments() const;
    // One retrieval narrowed and ordered as `query` says; the statement the list
    // keeps is the same before and after, whatever the outcome.
    int retrieveOnce(const OneOffQuery& query, const QList<rt::Value>& arguments = {});
    // True once the rows were retrieved, reset, inserted, removed or changed.
    bool rowsTouched() const { return m_rowsTouched; }

    QString describe(const QString& request) const;
    // The empty text when every statement was taken, else the reason (and nothing taken).
    QString modify(const QString& text);
    // A property set as a script sets it through the list's object properties
    // ("t_1.text", "DataWindow.Zoom"): a null value leaves the property as it is.
    int setObjectProperty(const QString& object, const QString& property, const rt::Value& value);
    // The value of an object's attribute for `row`, a "default<tab>expression"
    // evaluated over the rows; null when the object does not set it.
    rt::Value propertyValue(const QString& object, const QString& property, int row) const;

    // GetSQLSelect: the SELECT the next retrieval reads; empty for a list without one.
    QString sqlSelect() const;
    // SetSQLSelect: a statement that does not pass the definition's checks or that
    // the database does not prepare is refused, and the list keeps its statement
    // and its rows.
    int setSqlSelect(const QString& sql);

    // GetChild: the drop-down list of a column or the list of a nested report.
    ListInstance* child(const QString& name);
    // The display texts of this list's rows by a data column, as a parent list whose
    // drop-down this is shows its cells (1-based columns); kept until the rows change, so
    // that a parent switching between definitions that share the drop-down reads it once.
    // Null when a column is missing.
    const DisplayIndex* displayIndexOfRows(int dataColumn, int displayColumn, const ColumnType& keyType) const;
    // The retrieval arguments of nested report `object` for parent row `row`.
    std::optional<QList<rt::Value>> reportArguments(const QString& object, int row);

    const QString& lastError() const { return m_lastError; }

signals:
    // The store is about to take `next` (a SetDataObject on a list already showing rows): a
    // view reading the rows by the columns of the definition it shows has to let go of them
    // first, unless `next` has the same columns.
    void dataObjectAboutToChange(const rt::list::ListDefinition& next);
    void dataObjectChanged();
    // Objects whose properties a Modify changed ("DataWindow" for the list's settings).
    void propertiesChanged(const QStringList& objects);

private:
    int fail(const QString& reason);
    bool needsStore();
    // A crosstab retrieves its lines into a store of its own and shows their pivot.
    int retrieveCrosstab(const QList<rt::Value>& arguments);
    void showPivot(std::shared_ptr<const ListDefinition> pivot);
    void bindDropDowns();
    QString lookupDisplay(int row, int column) const;
    const DisplayIndex* displayIndex(int column) const;

    DefinitionLibrary& m_library;
    DropDowns m_dropDowns;
    std::unique_ptr<ListStore> m_store;
    // The DataObject when it is a crosstab; the store then holds the rows it shows.
    std::shared_ptr<const ListDefinition> m_crosstab;
    ListProperties m_properties;
    ChildLists m_children;
    rt::Transaction* m_transaction = nullptr;
    bool m_dropDownsBound = false;
    bool m_rowsTouched = false;
    mutable QHash<QString, rt::expr::PropertyExpression> m_expressions;   // by attribute text
    // What displayIndexOfRows() made, until the rows change.
    struct KeptIndex {
        int dataColumn;
        int displayColumn;
        ColumnType keyType;
        DisplayIndex index;
    };
    mutable std::vector<std::unique_ptr<KeptIndex>> m_indexesOfRows;
    QString m_lastError;
};

} // namespace rt::list
