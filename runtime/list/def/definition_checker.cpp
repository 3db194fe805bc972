/*
 * Takes a parsed list definition, refuses it at the first rule it breaks and fills in, in place,
 * what it leaves out. `DefinitionChecker::check` builds a `Checker` on the definition, and `run`
 * calls the steps one after another. The steps share that one definition, so a later step works on
 * what an earlier one completed. A step answers with an empty `Outcome` to go on or with a
 * `Failure` to stop, which `check` turns into the message. A refused definition can be left half
 * completed and is not meant for use.
 */
#include "definition_checker.h"

#include "expression_columns.h"
#include "procedure_source.h"
#include "query_shape.h"
#include "list/expr/property_expression.h"
#include "list/expr/sort_spec.h"

#include <QRegularExpression>
#include <QSet>

namespace rt::list {
namespace {

// The whole text has to match, so an empty name, a leading digit or a dot is refused: `qty_2`
// passes, `2qty` and `a.b` do not.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

bool isYes(const QString& text)
{
    // Any other text counts as no, so `update=no` and an empty `update=` have the same effect.
    const QString folded = text.toLower();
    return folded == u"yes" || folded == u"1" || folded == u"true";
}

struct Failure {
    int line;
    QString reason;
};

using Outcome = std::optional<Failure>;

// Holds references only: the definition and the lookup belong to the caller and have to outlive
// the checker. The definition is changed while it is checked.
class Checker {
public:
    Checker(ListDefinition& definition, const DefinitionLookup& children)
        : m_definition(definition), m_children(children) {}

    Outcome run()
    {
        // The order matters. `names` comes first because later steps look things up by name.
        // `querySource` must precede `updateProperties`, which reads `dbName`, and `headings` must
        // precede `layout`, or the objects it adds would go unchecked.
        for (Outcome (Checker::*step)() : {&Checker::names, &Checker::querySource, &Checker::updateProperties,
                                           &Checker::headings, &Checker::computedFields, &Checker::groupKeys,
                                           &Checker::listExpressions, &Checker::dropDowns, &Checker::bands,
                                           &Checker::layout}) {
            if (Outcome failure = (this->*step)())
                return failure;
        }
        return std::nullopt;
    }

private:
    Outcome names();
    Outcome querySource();
    Outcome updateProperties();
    Outcome headings();
    Outcome computedFields();
    Outcome groupKeys();
    Outcome listExpressions();
    Outcome dropDowns();
    Outcome bands();
    Outcome layout();
    Outcome reportObject(const LayoutObject& object);
    Outcome propertyExpression(const QString& owner, const QString& key, const QString& value, int line);
    bool isBandName(const QString& band) const;
    std::shared_ptr<const ListDefinition> child(const QString& name, QString* error) const;

    ListDefinition& m_definition;
    const DefinitionLookup& m_children;
};

// Columns and computed fields share one set of names, compared without case, so a computed field
// `Total` clashes with a column `total`. Arguments are tested for their form alone and may share a
// name with a column.
Outcome Checker::names()
{
    QSet<QString> seen;
    auto claim = [&](const QString& name, int line, const QString& what) -> Outcome {
        if (!isIdentifier(name))
            return Failure{line, what + " name '" + name + "' is not a name"};
        if (seen.contains(name.toLower()))
            return Failure{line, "the name '" + name + "' is given twice"};
        seen.insert(name.toLower());
        return std::nullopt;
    };
    for (const RetrievalArgument& argument : m_definition.arguments) {
        if (!isIdentifier(argument.name))
            return Failure{0, "argument name '" + argument.name + "' is not a name"};
    }
    for (const ListColumn& column : m_definition.columns) {
        if (Outcome failure = claim(column.name, column.line, QStringLiteral("column")))
            return failure;
    }
    for (const ComputedField& field : m_definition.computes) {
        if (Outcome failure = claim(field.name, field.line, QStringLiteral("computed field")))
            return failure;
    }
    // Comes after the loops, so that the index is built from names already known to be well formed
    // and distinct.
    m_definition.reindex();
    return std::nullopt;
}

// Matches the columns by position with what the query selects, and gathers the placeholders that
// need a declared argument. That last test runs one way: a declared argument that no placeholder
// uses is accepted.
Outcome Checker::querySource()
{
    QStringList placeholders;
    if (m_definition.source == ListDefinition::Source::Query) {
        auto read = QueryShape::read(m_definition.query);
        if (read.index() == 1)
            return Failure{0, "query: " + std::get<1>(read)};
        const QueryShape& shape = std::get<0>(read);
        // Items and columns are paired by index below, so a differing count has to end the check
        // first.
        if (shape.items.size() != m_definition.columns.size())
            return Failure{0, "the query selects " + QString::number(shape.items.size()) + " items for "
                                  + QString::number(m_definition.columns.size()) + " columns"};
        for (size_t i = 0; i < shape.items.size(); ++i) {
            ListColumn& column = m_definition.columns[i];
            const QString& selected = shape.items[i].column;
            // An empty `dbName` takes the selected column. One already given has to agree with it
            // apart from case, so `Price` goes with a selected `PRICE`. Where the item names no
            // column, the given `dbName` stands.
            if (column.dbName.isEmpty())
                column.dbName = selected;
            else if (!selected.isEmpty() && column.dbName.compare(selected, Qt::CaseInsensitive) != 0)
                return Failure{column.line, "column " + column.name + " is db=" + column.dbName
                                                + " but the query selects " + selected + " in its place"};
        }
        placeholders = shape.placeholders;
    } else if (m_definition.source == ListDefinition::Source::Procedure) {
        auto read = ProcedureSource::read(m_definition.procedure);
        if (read.index() == 1)
            return Failure{0, "procedure: " + std::get<1>(read)};
        for (const ProcedureSource::Argument& argument : std::get<0>(read).arguments) {
            // Several parameters of a procedure can take the same argument; one entry, compared
            // without case, is enough for the test below.
            if (!placeholders.contains(argument.argument, Qt::CaseInsensitive))
                placeholders.append(argument.argument);
        }
    } else if (!m_definition.arguments.empty()) {
        return Failure{0, QStringLiteral("a list without a query or procedure takes no arguments")};
    }
    for (const QString& placeholder : placeholders) {
        if (m_definition.argumentIndex(placeholder) < 0)
            return Failure{0, "the query uses :" + placeholder + ", which is no argument"};
    }
    // The loop over the select items may have filled in `dbName`, so the index is built again.
    m_definition.reindex();
    return std::nullopt;
}

// Settles for each column whether it is written back. An explicit `update` attribute decides
// first; without one, a column is updatable when the list has an update table and the column
// belongs to it. The identity rule is applied after both.
Outcome Checker::updateProperties()
{
    const QString& table = m_definition.updateTable;
    if (!table.isEmpty() && m_definition.source == ListDefinition::Source::Query) {
        // The table has to occur as a whole word: `item` is found in `from item` and in `item.id`,
        // but not in `items` or `order_item`, because the underscore counts as a word character.
        // Escaping keeps a dot in the table name literal.
        const QRegularExpression word("\\b" + QRegularExpression::escape(table) + "\\b",
                                      QRegularExpression::CaseInsensitiveOption);
        if (!word.match(m_definition.query).hasMatch())
            return Failure{0, "update table " + table + " does not occur in the query"};
    }
    int identities = 0;
    for (ListColumn& column : m_definition.columns) {
        if (column.identity && ++identities > 1)
            return Failure{column.line, QStringLiteral("a list has at most one identity column")};
        // An external list has no select items to take the name from, so the column's own name
        // serves. This has to come before `ofTable`, which is false for an empty `dbName`.
        if (m_definition.source == ListDefinition::Source::External && column.dbName.isEmpty())
            column.dbName = column.name;
        // A database name without a table part counts as a column of the update table. With update
        // table `item`, an empty `dbTable()` or `ITEM` qualifies and `stock` does not.
        const bool ofTable = !column.dbName.isEmpty()
            && (column.dbTable().isEmpty() || column.dbTable().compare(table, Qt::CaseInsensitive) == 0);
        if (const auto update = column.attributes.value(u"update")) {
            column.updatable = isYes(*update);
            // `ofTable` is not asked here: an explicit yes may stand on a column of another table,
            // but it still needs a database column and an update table.
            if (column.updatable && (column.dbName.isEmpty() || table.isEmpty()))
                return Failure{column.line, "column " + column.name + " is update=yes but "
                                                + (table.isEmpty() ? "the list has no update table"
                                                                   : "names no database column")};
        } else {
            column.updatable = !table.isEmpty() && ofTable;
        }
        // Only an explicit yes is an error. An identity column that became updatable by default is
        // quietly switched off below.
        if (column.identity && column.updatable && column.attributes.contains(u"update"))
            return Failure{column.line, "identity column " + column.name + " is never written"};
        if (column.identity)
            column.updatable = false;
        if (!table.isEmpty() && column.key && !ofTable)
            return Failure{column.line, "key column " + column.name + " is no column of " + table};
    }
    // A list without an update table needs no key; with one, at least one key column is required.
    if (table.isEmpty())
        return std::nullopt;
    if (m_definition.keyColumns().empty())
        return Failure{0, "update table " + table + " has no key column"};
    return std::nullopt;
}

// Gives each column that has a heading a text object named after it, so `qty` gets `qty_t`. An
// object of that name already in the layout keeps what it sets; only a missing kind, band or text
// is filled in.
Outcome Checker::headings()
{
    for (const ListColumn& column : m_definition.columns) {
        if (column.heading.isEmpty())
            continue;
        const QString name = column.name + "_t";
        const int index = m_definition.objectIndex(name);
        if (index < 0) {
            LayoutObject heading;
            heading.name = name;
            heading.kind = QStringLiteral("text");
            heading.band = QStringLiteral("header");
            heading.attributes.append(QStringLiteral("text"), column.heading);
            // The new object has no line of its own, so a failure that `layout` finds in it points
            // at the column.
            heading.line = column.line;
            m_definition.objects.push_back(std::move(heading));
            continue;
        }
        LayoutObject& placed = m_definition.objects[index];
        if (placed.kind.isEmpty())
            placed.kind = QStringLiteral("text");
        if (placed.band.isEmpty())
            placed.band = QStringLiteral("header");
        if (!placed.attributes.contains(u"text"))
            placed.attributes.append(QStringLiteral("text"), column.heading);
    }
    return std::nullopt;
}

// Compiles the computed fields, then looks for circles among them. The first loop notes in
// `uses[i]` which computed fields field `i` reads; the second walks these links depth first.
Outcome Checker::computedFields()
{
    const int columnCount = int(m_definition.columns.size());
    const rt::expr::ColumnNames& names = m_definition.names();
    std::vector<std::set<int>> uses(m_definition.computes.size());
    for (size_t i = 0; i < m_definition.computes.size(); ++i) {
        ComputedField& field = m_definition.computes[i];
        auto compiled = rt::expr::Expression::compile(field.expression, names, m_definition.functions);
        if (!compiled.ok())
            return Failure{field.line, field.name + ": " + compiled.error().toString()};
        field.compiled = field.type.kind() == ColumnType::Kind::DateTime ? compiled.value().inDateTimeContext()
                                                                          : compiled.value();
        // Positions count the columns first and the computed fields after them: with 5 columns,
        // position 6 is `computes[1]`. Plain columns cannot close a circle and are left out.
        for (int used : columnsUsedBy(field.expression, names, m_definition.functions)) {
            if (used >= columnCount)
                uses[i].insert(used - columnCount);
        }
    }
    // A field that reaches itself through the fields it reads would never finish.
    std::vector<int> state(uses.size(), 0);   // 0 unvisited, 1 on the path, 2 done
    // Returns a field that lies on a circle, or -1. Meeting a field still on the path closes one:
    // if a reads b, b reads c and c reads b, the answer is b and not a, which merely leads there.
    // The lambda calls itself, which is why it is held in a `std::function`.
    std::function<int(int)> cycleFrom = [&](int field) -> int {
        state[field] = 1;
        for (int next : uses[field]) {
            if (state[next] == 1)
                return next;
            if (state[next] == 0) {
                if (const int found = cycleFrom(next); found >= 0)
                    return found;
            }
        }
        // A finished field is not walked again. Two fields that read the same third one are
        // therefore no circle, and each field is entered at most once.
        state[field] = 2;
        return -1;
    };
    // Fields may fall into groups with no link between them, so the walk starts anew from each one
    // not yet reached.
    for (size_t i = 0; i < uses.size(); ++i) {
        if (state[i] != 0)
            continue;
        if (const int found = cycleFrom(int(i)); found >= 0) {
            const ComputedField& field = m_definition.computes[found];
            return Failure{field.line, field.name + " depends on itself"};
        }
    }
    return std::nullopt;
}

Outcome Checker::groupKeys()
{
    for (GroupLevel& group : m_definition.groups) {
        // A key may read computed fields as well as columns. The compiled form stays with its
        // group.
        auto compiled = rt::expr::Expression::compile(group.key, m_definition.names(), m_definition.functions);
        if (!compiled.ok())
            return Failure{group.line, "group " + QString::number(group.level) + ": " + compiled.error().toString()};
        group.compiled = compiled.value();
    }
    return std::nullopt;
}

// The sort is parsed only to find errors and its result is dropped, whereas the filter is kept in
// compiled form. Of the columns, only the `visible` property is looked at here.
Outcome Checker::listExpressions()
{
    if (!m_definition.sort.isEmpty()) {
        auto sort = rt::expr::SortSpec::parse(m_definition.sort, m_definition.names(), m_definition.functions);
        if (!sort.ok())
            return Failure{0, "sort: " + sort.error().toString()};
    }
    // Cleared first, so that a definition with an empty filter does not keep a compiled one from
    // an earlier check.
    m_definition.compiledFilter.reset();
    if (!m_definition.filter.isEmpty()) {
        auto filter = rt::expr::Expression::compile(m_definition.filter, m_definition.names(), m_definition.functions);
        if (!filter.ok())
            return Failure{0, "filter: " + filter.error().toString()};
        m_definition.compiledFilter = filter.value();
    }
    for (const ListColumn& column : m_definition.columns) {
        if (Outcome failure = propertyExpression(column.name, QStringLiteral("visible"), column.visible, column.line))
            return failure;
    }
    return std::nullopt;
}

// Null without a reason also comes back when there is no lookup at all. Both callers test
// `m_children` beforehand, so that case is not reported as an unknown child.
std::shared_ptr<const ListDefinition> Checker::child(const QString& name, QString* error) const
{
    if (!m_children)
        return nullptr;
    return m_children(name, error);
}

Outcome Checker::dropDowns()
{
    if (!m_children)
        return std::nullopt;
    for (const ListColumn& column : m_definition.columns) {
        if (!column.dropDown)
            continue;
        const DropDownChild& dropDown = *column.dropDown;
        QString error;
        // With the library's lookup, the child can be a definition still under check, when two
        // lists refer to each other. Its `names` step has passed by then, because children are
        // asked for only in this step and in `layout`.
        const auto found = child(dropDown.definition, &error);
        if (!found)
            return Failure{column.line, "column " + column.name + ": unknown child definition '"
                                            + dropDown.definition + "'" + (error.isEmpty() ? "" : " (" + error + ")")};
        for (const QString& wanted : {dropDown.displayColumn, dropDown.dataColumn}) {
            if (found->columnIndex(wanted) < 0)
                return Failure{column.line, "column " + column.name + ": child " + dropDown.definition
                                                + " has no column '" + wanted + "'"};
        }
    }
    return std::nullopt;
}

// Accepts the fixed names exactly as spelled, then `header.n` and `trailer.n` where n runs from 1
// to the number of groups. With two groups `header.2` passes, while `header.0`, `trailer.3` and
// `header.x` do not.
bool Checker::isBandName(const QString& band) const
{
    static const QStringList fixed{"header", "detail", "summary", "footer", "foreground", "background"};
    if (fixed.contains(band))
        return true;
    for (const QString& prefix : {QStringLiteral("header."), QStringLiteral("trailer.")}) {
        if (band.startsWith(prefix)) {
            bool ok = false;
            const int level = band.mid(prefix.size()).toInt(&ok);
            return ok && level >= 1 && level <= int(m_definition.groups.size());
        }
    }
    return false;
}

Outcome Checker::bands()
{
    for (const Band& band : m_definition.bands) {
        if (!isBandName(band.name))
            return Failure{band.line, "unknown band '" + band.name + "'"};
        for (const auto& [key, value] : band.attributes.items()) {
            if (Outcome failure = propertyExpression(band.name, key, value, band.line))
                return failure;
        }
    }
    return std::nullopt;
}

// A tab marks the value as a property expression: `0\tqty * 2` has the default 0 and an expression
// after the tab. A value without a tab is a constant and passes unread. The parsed form is
// dropped, since only its validity counts here.
Outcome Checker::propertyExpression(const QString& owner, const QString& key, const QString& value, int line)
{
    if (!value.contains(u'\t'))
        return std::nullopt;
    auto parsed = rt::expr::PropertyExpression::parse(value, m_definition.names(), m_definition.functions);
    if (!parsed.ok())
        return Failure{line, owner + "." + key + ": " + parsed.error().toString()};
    return std::nullopt;
}

// The name of an object decides which rules apply: one that matches a column or computed field
// gets its kind from that, and any other has to state a kind from the list. Band and attributes
// are then tested alike for both.
Outcome Checker::layout()
{
    static const QStringList kinds{"text", "button", "line", "picture", "groupbox", "rectangle", "ellipse", "report", "graph"};
    static const QStringList numeric{"x", "y", "width", "height", "x1", "y1", "x2", "y2"};
    for (LayoutObject& object : m_definition.objects) {
        const bool isColumn = m_definition.columnIndex(object.name) >= 0;
        const bool isCompute = m_definition.computeIndex(object.name) >= 0;
        // After `names` no column shares its name with a computed field, so at most one of the
        // flags is set. The kind may be left out here, but one that is given has to agree.
        if (isColumn || isCompute) {
            const QString kind = isColumn ? QStringLiteral("column") : QStringLiteral("compute");
            if (!object.kind.isEmpty() && object.kind != kind)
                return Failure{object.line, object.name + " is a " + kind + ", not a " + object.kind};
            object.kind = kind;
            // An `editmask` attribute turns the plain `edit` style into `editmask`; a column with
            // another style keeps it.
            if (isColumn && object.attributes.contains(u"editmask")) {
                ListColumn& column = m_definition.columns[m_definition.columnIndex(object.name)];
                if (column.editStyle == u"edit")
                    column.editStyle = QStringLiteral("editmask");
            }
        } else if (object.kind.isEmpty()) {
            return Failure{object.line, "object " + object.name
                                            + " is no column or computed field: give its kind (text, button, line, picture, …)"};
        } else if (!kinds.contains(object.kind)) {
            // The comparison is exact, so `Text` is not accepted for `text`.
            return Failure{object.line, "object " + object.name + ": unknown kind '" + object.kind + "'"};
        } else if (!isIdentifier(object.name)) {
            return Failure{object.line, "object name '" + object.name + "' is not a name"};
        }
        // Has to come before the band test, which would refuse an empty name.
        if (object.band.isEmpty())
            object.band = QStringLiteral("detail");
        if (!isBandName(object.band))
            return Failure{object.line, "object " + object.name + ": unknown band '" + object.band + "'"};
        for (const auto& [key, value] : object.attributes.items()) {
            // A plain value has to be a whole number: `x=12` passes, `x=12.5` and an empty `x=`
            // are refused. A value with a tab is left to `propertyExpression` below.
            if (numeric.contains(key.toLower()) && !value.contains(u'\t')) {
                bool ok = false;
                value.toInt(&ok);
                if (!ok)
                    return Failure{object.line, object.name + "." + key + ": '" + value + "' is no number"};
            }
            if (Outcome failure = propertyExpression(object.name, key, value, object.line))
                return failure;
        }
        if (object.kind == u"report") {
            if (Outcome failure = reportObject(object))
                return failure;
        }
    }
    return std::nullopt;
}

// Turns a report object into a `NestedReport`, which joins the definition only after all its tests
// pass. The arguments are compiled against the names of the outer definition, so they read the
// outer row, and `compiledArguments` keeps the order of `arguments`.
Outcome Checker::reportObject(const LayoutObject& object)
{
    NestedReport report;
    report.object = object.name;
    report.definition = object.attributes.value(u"definition", QString());
    if (report.definition.isEmpty())
        return Failure{object.line, "report " + object.name + " needs definition=<child definition>"};
    report.arguments = object.attributes.values(u"arg");
    for (const QString& argument : report.arguments) {
        auto compiled = rt::expr::Expression::compile(argument, m_definition.names(), m_definition.functions);
        if (!compiled.ok())
            return Failure{object.line, "report " + object.name + " argument: " + compiled.error().toString()};
        report.compiledArguments.push_back(compiled.value());
    }
    if (m_children) {
        QString error;
        const auto found = child(report.definition, &error);
        if (!found)
            return Failure{object.line, "report " + object.name + ": unknown child definition '" + report.definition
                                            + "'" + (error.isEmpty() ? "" : " (" + error + ")")};
        // Only the number of arguments is compared, not their names or types.
        if (qsizetype(found->arguments.size()) != report.arguments.size())
            return Failure{object.line, "report " + object.name + " passes " + QString::number(report.arguments.size())
                                            + " arguments, " + report.definition + " takes "
                                            + QString::number(found->arguments.size())};
    }
    m_definition.reports.push_back(std::move(report));
    return std::nullopt;
}

} // namespace

std::optional<QString> DefinitionChecker::check(ListDefinition& definition, const DefinitionLookup& children)
{
    // `reportObject` appends, so without this a second check of the same definition would list
    // each report twice.
    definition.reports.clear();
    Checker checker(definition, children);
    const Outcome failure = checker.run();
    if (!failure)
        return std::nullopt;
    QString where = definition.name;
    if (failure->line > 0)
        where += ", line " + QString::number(failure->line);
    return where + ": " + failure->reason;
}

} // namespace rt::list
