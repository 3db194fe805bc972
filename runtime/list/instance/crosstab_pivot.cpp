/*
 * Turns a crosstab definition and its retrieved lines into a plain grid definition that carries
 * its finished rows. pivot() reads the crosstab properties through settingsOf(), lets
 * shownRowsOf() group the lines and evaluate the cells, then builds columns, rows and layout
 * objects from the result. CellContext is what the expressions see meanwhile: the lines in sorted
 * order, plus the cell or row being worked out. The values of a row are pushed in the same order
 * as the columns, so the two sequences must be changed together.
 */
#include "crosstab_pivot.h"

#include "list/def/definition_checker.h"
#include "list/expr/value_arithmetic.h"
#include "list/expr/value_order.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <optional>

namespace rt::list {

namespace {

using rt::expr::RowRange;

// The fields are indexes, with -1 for not yet found. `key` counts through names(), which covers
// computed fields as well as columns, whereas `cell` counts through the computed fields alone.
struct Settings {
    std::vector<int> rows;          // columns
    int key = -1;                   // in names()
    int cell = -1;                  // computed field
    std::vector<int> suppress;      // columns, in the order of `rows`
};

// Commas, blanks or both separate names: "region, product" and "region product" give the same two,
// and a blank text gives none.
QStringList namesIn(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

// Stops at the first property that does not fit. `error` must not be null, which is why pivot()
// passes a string of its own.
std::optional<Settings> settingsOf(const ListDefinition& definition, QString* error)
{
    auto fail = [&](const QString& reason) {
        *error = definition.name + ": " + reason;
        return std::nullopt;
    };
    Settings settings;
    for (const QString& name : namesIn(definition.properties.value(u"crosstab.rows", QString()))) {
        const int column = definition.columnIndex(name);
        if (column < 0)
            return fail("the crosstab row " + name + " is no column");
        settings.rows.push_back(column);
    }
    if (settings.rows.empty())
        return fail(QStringLiteral("a crosstab names its row columns in crosstab.rows"));
    settings.key = definition.names().indexOf(definition.properties.value(u"crosstab.columns", QString()).trimmed());
    if (settings.key < 0)
        return fail(QStringLiteral("crosstab.columns names no column or computed field"));
    settings.cell = definition.computeIndex(definition.properties.value(u"crosstab.values", QString()).trimmed());
    if (settings.cell < 0)
        return fail(QStringLiteral("crosstab.values names no computed field"));
    // pivot() takes the cell's layout object by this index without a further check, since its x
    // and width set the spacing of the copies.
    if (definition.objectIndex(definition.computes[size_t(settings.cell)].name) < 0)
        return fail(QStringLiteral("the crosstab cell has no place in the layout"));
    for (const QString& name : namesIn(definition.properties.value(u"crosstab.suppress", QString()))) {
        const int column = definition.columnIndex(name);
        // An unknown name has column -1, which is never among the rows, so this test refuses it
        // too.
        if (std::find(settings.rows.begin(), settings.rows.end(), column) == settings.rows.end())
            return fail("the suppressed " + name + " is no crosstab row");
        settings.suppress.push_back(column);
    }
    // pivot() walks the row columns with one running index into `suppress`, which works when both
    // have the same order: rows a, b, c with suppress "c a" must become a, c.
    std::sort(settings.suppress.begin(), settings.suppress.end(), [&](int a, int b) {
        return std::find(settings.rows.begin(), settings.rows.end(), a)
               < std::find(settings.rows.begin(), settings.rows.end(), b);
    });
    return settings;
}

// The retrieved lines in the order of their shown row and key, with the cell whose lines
// "for crosstab" sums and the row whose cells crosstabsum(1) adds.
class CellContext : public rt::expr::EvalContext {
public:
    // `order` lists 1-based rows of `source`: position 0 holds the source row shown as row 1 here.
    // `source` is held by reference and must outlive this object.
    CellContext(const rt::expr::EvalContext& source, std::vector<int> order)
        : m_source(source), m_order(std::move(order))
    {
    }

    int rowCount() const override { return int(m_order.size()); }
    rt::Value value(int row, int column) const override
    {
        return row >= 1 && row <= rowCount() ? m_source.value(m_order[size_t(row - 1)], column) : rt::Value();
    }
    const rt::expr::ColumnNames& columns() const override { return m_source.columns(); }
    std::optional<RowRange> crosstabRange(int) const override { return m_cell; }
    rt::Value crosstabSum(int level, int) const override { return level == 1 ? m_rowSum : rt::Value(); }
    const rt::expr::FunctionRegistry* functions() const override { return m_source.functions(); }
    QDateTime currentDateTime() const override { return m_source.currentDateTime(); }

    // First and last line of the current cell, both included, as 1-based rows of this context and
    // not of the source. shownRowsOf() sets it before each evaluation.
    RowRange m_cell;
    rt::Value m_rowSum;

private:
    const rt::expr::EvalContext& m_source;
    std::vector<int> m_order;
};

// Tells from the expression's text whether a field depends on the crosstab's lines. Such a field
// is worked out once per shown row while the lines are at hand, and stored as a column; the others
// are evaluated over the shown rows.
bool readsCrosstab(const QString& expression)
{
    static const QRegularExpression crosstab(QStringLiteral("\\bfor\\s+crosstab\\b|\\bcrosstabsum\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    return crosstab.match(expression).hasMatch();
}

// Replaces whole words in any case. An underscore counts as part of a word, so renaming amount to
// amount_1 leaves amount_total alone.
QString renamed(QString expression, const QString& from, const QString& to)
{
    const QRegularExpression word("\\b" + QRegularExpression::escape(from) + "\\b",
                                  QRegularExpression::CaseInsensitiveOption);
    return expression.replace(word, to);
}

// An attribute may hold a fixed value, a tab and an expression; the fixed part counts, so
// "120\tif(a=1,0,120)" gives 120. A missing or non-numeric attribute gives 0.
int numberOf(const LayoutObject& object, QStringView key)
{
    QString text = object.attributes.value(key, QStringLiteral("0"));
    if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0)
        text.truncate(tab);
    return text.trimmed().toInt();
}

// The name of the copy for key `index`; a heading <name>_t stays the heading of its copy.
QString suffixed(const QString& name, int index)
{
    // The first copy keeps the plain name. For three keys, amt becomes amt, amt_1 and amt_2, and
    // its heading amt_t becomes amt_t, amt_1_t and amt_2_t.
    if (index == 0)
        return name;
    const QString suffix = u'_' + QString::number(index);
    return name.endsWith(u"_t") ? name.chopped(2) + suffix + QStringLiteral("_t") : name + suffix;
}

// The shown rows: per distinct row combination the row values, its cells and the
// detail fields worked out over its lines.
struct ShownRows {
    // The distinct key values in ValueOrder order; position k here is position k in each row of
    // `cells`. The three vectors below run in parallel, one entry per shown row.
    std::vector<rt::Value> keys;
    std::vector<std::vector<rt::Value>> rowValues;
    std::vector<std::vector<rt::Value>> cells;          // [row][key]
    std::vector<std::vector<rt::Value>> detailFields;   // [row][field]
};

// Appends a text that tells two values of one column apart, for grouping lines by hash; a
// text value is appended as it stands, without a copy made for it.
void appendGroupingText(QString& to, const rt::Value& value)
{
    if (value.isNull()) {
        to += u'\x01';
        return;
    }
    // The leading mark keeps a null apart from a text with no characters.
    to += u'\x02';
    if (const QString* text = value.textIf())
        to += *text;
    else
        to += value.toString();
}

// Works in three passes: group the lines and number their keys, sort groups and keys, then walk
// the sorted lines and evaluate each cell and detail field over its range.
ShownRows shownRowsOf(const ListDefinition& crosstab, const Settings& settings,
                      const std::vector<int>& detailFields, const rt::expr::EvalContext& source)
{
    // The lines grouped by their row combination and numbered by their key, each read once.
    const int count = source.rowCount();
    QHash<QString, int> groupOf;
    std::vector<int> groupFirst;
    std::vector<std::vector<int>> groupLines;
    QHash<QString, int> keyOf;
    std::vector<rt::Value> keyValues;
    // Indexed by the 1-based source row, so slot 0 stays unused.
    std::vector<int> lineKey(static_cast<size_t>(count) + 1);
    // Made again in the same two texts line after line: a line of a known group or key
    // allocates nothing.
    QString combination;
    QString keyText;
    for (int row = 1; row <= count; ++row) {
        // resize(0) keeps the buffer for the next line, which clear() would let go.
        combination.resize(0);
        for (int column : settings.rows) {
            appendGroupingText(combination, source.value(row, column));
            // Ends each value, so that "ab" with "c" and "a" with "bc" make different
            // combinations.
            combination += u'\x1f';
        }
        auto group = groupOf.find(combination);
        if (group == groupOf.end()) {
            group = groupOf.insert(combination, int(groupLines.size()));
            // The first line stands for the group: its row values are used for sorting and for
            // display.
            groupFirst.push_back(row);
            groupLines.emplace_back();
        }
        groupLines[size_t(*group)].push_back(row);
        const rt::Value key = source.value(row, settings.key);
        keyText.resize(0);
        appendGroupingText(keyText, key);
        auto known = keyOf.find(keyText);
        if (known == keyOf.end()) {
            known = keyOf.insert(keyText, int(keyValues.size()));
            keyValues.push_back(key);
        }
        // Keys are numbered here in order of appearance; `rank` below turns that number into the
        // sorted position.
        lineKey[size_t(row)] = *known;
    }
    auto less = [](const rt::Value& a, const rt::Value& b) { return rt::expr::ValueOrder::compare(a, b) < 0; };
    std::vector<int> groupOrder(groupLines.size());
    std::iota(groupOrder.begin(), groupOrder.end(), 0);
    std::sort(groupOrder.begin(), groupOrder.end(), [&](int a, int b) {
        for (int column : settings.rows) {
            const int c = rt::expr::ValueOrder::compare(source.value(groupFirst[size_t(a)], column),
                                                        source.value(groupFirst[size_t(b)], column));
            if (c != 0)
                return c < 0;
        }
        // Groups that compare equal must give false both ways, as std::sort requires of its
        // ordering.
        return false;
    });
    std::vector<int> keyOrder(keyValues.size());
    std::iota(keyOrder.begin(), keyOrder.end(), 0);
    std::sort(keyOrder.begin(), keyOrder.end(), [&](int a, int b) { return less(keyValues[size_t(a)], keyValues[size_t(b)]); });
    // The inverse of keyOrder. Keys met as C, A, B give keyOrder 1, 2, 0, and rank 2, 0, 1: the
    // first one met is shown last.
    std::vector<int> rank(keyValues.size());
    ShownRows shown;
    for (size_t k = 0; k < keyOrder.size(); ++k) {
        rank[size_t(keyOrder[k])] = int(k);
        shown.keys.push_back(keyValues[size_t(keyOrder[k])]);
    }

    // The lines in the order of their shown row and key, those of one cell in their own order.
    std::vector<int> order;
    order.reserve(size_t(count));
    for (int group : groupOrder) {
        std::vector<int>& lines = groupLines[size_t(group)];
        // Sorting by key rank brings the lines of one cell together, which the run search below
        // relies on. A stable sort is needed to leave them in retrieved order.
        std::stable_sort(lines.begin(), lines.end(),
                         [&](int a, int b) { return rank[size_t(lineKey[size_t(a)])] < rank[size_t(lineKey[size_t(b)])]; });
        order.insert(order.end(), lines.begin(), lines.end());
    }
    // The context gets its own copy of `order`; rankAt() below goes on reading the local one.
    CellContext cells(source, order);
    // The computed fields must already be compiled, as the expression is dereferenced here
    // directly.
    const rt::expr::Expression& cell = *crosstab.computes[size_t(settings.cell)].compiled;
    // The groups lie end to end in `order`: groups of 3 and 2 lines take the sorted rows 1 to 3
    // and 4 to 5.
    int first = 1;
    for (int group : groupOrder) {
        const int last = first + int(groupLines[size_t(group)].size()) - 1;
        std::vector<rt::Value> values;
        for (int column : settings.rows)
            values.push_back(source.value(groupFirst[size_t(group)], column));
        // Starts with a null for each key, and a key without lines in this group keeps it.
        std::vector<rt::Value> rowCells(shown.keys.size());
        rt::Value sum;
        auto rankAt = [&](int sorted) { return rank[size_t(lineKey[size_t(order[size_t(sorted - 1)])])]; };
        // Each turn takes one run of equal rank as a cell. Ranks 0, 0, 2 fill cell 0 from two
        // lines and cell 2 from one, and leave cell 1 null.
        for (int from = first; from <= last;) {
            const int k = rankAt(from);
            int to = from;
            while (to < last && rankAt(to + 1) == k)
                ++to;
            cells.m_cell = {from, to};
            rowCells[size_t(k)] = cell.evaluate(cells, from);
            // Only numbers enter the sum: add() would join a text to it, and a null would make it
            // null. The first number starts the sum, so a row without numeric cells has a null sum
            // rather than 0.
            if (rt::expr::ValueArithmetic::isArithmetic(rowCells[size_t(k)]))
                sum = sum.isNull() ? rowCells[size_t(k)] : rt::expr::ValueArithmetic::add(sum, rowCells[size_t(k)]);
            from = to + 1;
        }
        // The detail fields see the whole group as their crosstab range and the finished row sum,
        // so both are set after the last cell and before the fields are evaluated.
        cells.m_cell = {first, last};
        cells.m_rowSum = sum;
        std::vector<rt::Value> fields;
        for (int field : detailFields)
            fields.push_back(crosstab.computes[size_t(field)].compiled->evaluate(cells, first));
        shown.rowValues.push_back(std::move(values));
        shown.cells.push_back(std::move(rowCells));
        shown.detailFields.push_back(std::move(fields));
        first = last + 1;
    }
    return shown;
}

ListColumn storedColumn(const QString& name, const ColumnType& type)
{
    ListColumn column;
    column.name = name;
    column.type = type;
    return column;
}

rt::Value stored(const ColumnType& type, const rt::Value& value)
{
    // A value that the column's type cannot take is stored as null.
    return value.isNull() ? value : type.coerce(value).value_or(rt::Value());
}

} // namespace

std::shared_ptr<const ListDefinition> CrosstabPivot::pivot(const ListDefinition& crosstab,
                                                           const rt::expr::EvalContext& source, QString* error)
{
    // The caller may pass no `error`, but settingsOf() always writes to the one it gets.
    QString reason;
    const std::optional<Settings> settings = settingsOf(crosstab, &reason);
    if (!settings) {
        if (error)
            *error = reason;
        return nullptr;
    }
    const ComputedField& cellField = crosstab.computes[size_t(settings->cell)];
    const LayoutObject& cellObject = crosstab.objects[size_t(crosstab.objectIndex(cellField.name))];
    const int cellX = numberOf(cellObject, u"x");
    // A width of at least 1 keeps the span tested by overCell from being empty and moves each copy
    // to the right of the one before.
    const int cellWidth = std::max(1, numberOf(cellObject, u"width"));

    std::vector<int> detailFields;
    for (int i = 0; i < int(crosstab.computes.size()); ++i) {
        // The cell itself is left out, as it gets one column per key instead of one per row.
        if (i != settings->cell && readsCrosstab(crosstab.computes[size_t(i)].expression))
            detailFields.push_back(i);
    }
    const ShownRows shown = shownRowsOf(crosstab, *settings, detailFields, source);
    const int keyCount = int(shown.keys.size());

    auto result = std::make_shared<ListDefinition>();
    result->name = crosstab.name;
    result->origin = crosstab.origin;
    result->style = QStringLiteral("grid");
    result->properties = crosstab.properties;
    result->bands = crosstab.bands;
    result->functions = crosstab.functions;
    // The rows are put into the definition below, so it has no query of its own.
    result->source = ListDefinition::Source::External;

    for (int column : settings->rows) {
        ListColumn kept = crosstab.columns[size_t(column)];
        // A shown row may stand for several lines and identifies none of them, so its columns lose
        // the marks used for updating.
        kept.key = kept.identity = kept.updatable = false;
        kept.dropDown.reset();
        result->columns.push_back(std::move(kept));
    }
    // Columns follow as cells by key, detail fields, then suppress flags; the row loop below
    // pushes its values in this order.
    for (int k = 0; k < keyCount; ++k)
        result->columns.push_back(storedColumn(suffixed(cellField.name, k), cellField.type));
    for (int field : detailFields)
        result->columns.push_back(storedColumn(crosstab.computes[size_t(field)].name, crosstab.computes[size_t(field)].type));
    for (int column : settings->suppress)
        result->columns.push_back(storedColumn("suppress_" + crosstab.columns[size_t(column)].name,
                                               ColumnType(ColumnType::Kind::Long)));

    for (size_t r = 0; r < shown.rowValues.size(); ++r) {
        std::vector<rt::Value> values = shown.rowValues[r];
        for (int k = 0; k < keyCount; ++k)
            values.push_back(stored(cellField.type, shown.cells[r][size_t(k)]));
        for (size_t f = 0; f < detailFields.size(); ++f)
            values.push_back(stored(crosstab.computes[size_t(detailFields[f])].type, shown.detailFields[r][f]));
        // A suppressed column shows where it, or a row column before it, changes.
        bool changed = r == 0;
        for (size_t i = 0, s = 0; i < settings->rows.size(); ++i) {
            // Once true, `changed` stays true for the later columns of the row. After (North, A),
            // the row (North, B) gives flag 1 for North and 0 for B. In row 0 it starts true, so
            // row r - 1 is not read.
            changed = changed || rt::expr::ValueOrder::compare(shown.rowValues[r][i], shown.rowValues[r - 1][i]) != 0;
            if (s < settings->suppress.size() && settings->suppress[s] == settings->rows[i]) {
                values.push_back(rt::Value(qint64(changed ? 0 : 1)));
                ++s;
            }
        }
        result->rows.push_back(std::move(values));
    }

    // The computed fields evaluated over the shown rows: those over the cell's width once
    // per key, reading their own column.
    auto shownColumn = [&](const QString& name) {
        // Searches the list of columns itself, as reindex() has not run on the result yet.
        return std::any_of(result->columns.begin(), result->columns.end(),
                           [&](const ListColumn& column) { return column.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    auto formatOf = [&](LayoutObject& object, int compute) {
        // A format set on the object wins over that of its computed field.
        if (compute >= 0 && !object.attributes.contains(u"format") && !crosstab.computes[size_t(compute)].format.isEmpty())
            object.attributes.set(QStringLiteral("format"), crosstab.computes[size_t(compute)].format);
    };
    auto place = [&](LayoutObject object, int x) {
        object.attributes.set(QStringLiteral("x"), QString::number(x));
        // The old kind may no longer hold: the cell, a computed field in the crosstab, is a stored
        // column in the result.
        if (object.kind == u"column" || object.kind == u"compute")
            object.kind.clear();
        result->objects.push_back(std::move(object));
    };
    const QString keyName = crosstab.names().name(settings->key);
    for (const LayoutObject& object : crosstab.objects) {
        const int x = numberOf(object, u"x");
        const int compute = crosstab.computeIndex(object.name);
        const int column = crosstab.columnIndex(object.name);
        const bool perRow = compute >= 0 && readsCrosstab(crosstab.computes[size_t(compute)].expression);
        // The span includes its left edge and excludes its right one: a cell at x 200 with width
        // 80 covers 200 to 279. Columns and per-row fields there are not repeated, as they have
        // one value per shown row.
        const bool overCell = x >= cellX && x < cellX + cellWidth && column < 0 && !perRow;
        if (compute == settings->cell || overCell) {
            for (int k = 0; k < keyCount; ++k) {
                LayoutObject copy = object;
                copy.name = suffixed(object.name, k);
                // A heading text "@quarter total" becomes "Q1 total" in the copy for key Q1.
                if (const std::optional<QString> text = copy.attributes.value(u"text"))
                    copy.attributes.set(QStringLiteral("text"),
                                        QString(*text).replace("@" + keyName, shown.keys[size_t(k)].toString(),
                                                               Qt::CaseInsensitive));
                formatOf(copy, compute);
                // The cell needs no computed field, since its values are stored. Any other field
                // is copied and pointed at the cell column of its key, so sum(amt for all) reads
                // amt_1 in the second copy; the old compiled form no longer matches and is
                // dropped.
                if (compute >= 0 && compute != settings->cell) {
                    ComputedField field = crosstab.computes[size_t(compute)];
                    field.name = copy.name;
                    field.expression = renamed(field.expression, cellField.name, suffixed(cellField.name, k));
                    field.compiled.reset();
                    result->computes.push_back(std::move(field));
                }
                // With x 200 and width 80, three keys put the copies at 200, 280 and 360.
                place(std::move(copy), x + k * cellWidth);
            }
            continue;
        }
        // What the shown rows do not hold is not shown: the key, the summed value, their headings.
        if ((column >= 0 && !shownColumn(object.name))
            || (object.name.endsWith(u"_t") && crosstab.columnIndex(object.name.chopped(2)) >= 0
                && !shownColumn(object.name.chopped(2))))
            continue;
        if (compute == settings->key - int(crosstab.columns.size()))
            continue;
        LayoutObject copy = object;
        formatOf(copy, compute);
        // Per-row fields are already stored as columns under their own names, so their objects
        // find the value there and no computed field is added.
        if (compute >= 0 && !perRow) {
            result->computes.push_back(crosstab.computes[size_t(compute)]);
            result->computes.back().compiled.reset();
        }
        // The fixed value 1 comes before the tab and the expression after it; the expression hides
        // the value in rows whose flag is 1.
        if (column >= 0 && std::find(settings->suppress.begin(), settings->suppress.end(), column) != settings->suppress.end())
            copy.attributes.set(QStringLiteral("visible"), "1\tif(suppress_" + object.name + "=1,0,1)");
        // Objects right of the cell make room for the extra copies: with width 80 and three keys,
        // one at 280 moves to 440, where the last copy ends. Without keys the factor is -1, which
        // closes the gap the cell leaves.
        place(std::move(copy), x >= cellX + cellWidth ? x + (keyCount - 1) * cellWidth : x);
    }
    // Comes after the last column, computed field and object is added, and before the check reads
    // the definition.
    result->reindex();
    if (const std::optional<QString> failed = DefinitionChecker::check(*result, {})) {
        if (error)
            *error = *failed;
        return nullptr;
    }
    return result;
}

} // namespace rt::list
