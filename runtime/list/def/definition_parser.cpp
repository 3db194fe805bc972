/*
 * Turns the text of a definition into a ListDefinition, or into one message about the first
 * problem met. DefinitionParser::parse names an empty definition and hands it to a Reader, whose
 * read() walks the text once, follows the section headers and passes ordinary lines through
 * DefinitionLine to the method for their section. Query, procedure and stored-row lines are only
 * collected on the way and settled after the last line, because they depend on sections that may
 * stand anywhere. An error ends the reading, and the half-filled definition is dropped.
 */
#include "definition_parser.h"

#include <QHash>

#include <functional>

namespace rt::list {
namespace {

// None is the state before the first header, where only blank lines, comments and a section header
// are accepted.
enum class Section { None, List, Arguments, Query, Procedure, Columns, Computed, Groups, Bands, Layout, Rows };

// The keys are lower case; read() trims and folds a header's name before the lookup, so [Columns]
// and [ columns ] both match.
const QHash<QString, Section>& sectionNames()
{
    static const QHash<QString, Section> names{
        {QStringLiteral("list"), Section::List},       {QStringLiteral("arguments"), Section::Arguments},
        {QStringLiteral("query"), Section::Query},     {QStringLiteral("procedure"), Section::Procedure},
        {QStringLiteral("columns"), Section::Columns}, {QStringLiteral("computed"), Section::Computed},
        {QStringLiteral("groups"), Section::Groups},   {QStringLiteral("bands"), Section::Bands},
        {QStringLiteral("layout"), Section::Layout},   {QStringLiteral("rows"), Section::Rows},
    };
    return names;
}

// Any other text, misspellings included, counts as no, so a caller that must report a wrong text
// asks isYesOrNo() first.
bool isYes(const QString& text)
{
    const QString folded = text.toLower();
    return folded == u"yes" || folded == u"1" || folded == u"true";
}

bool isYesOrNo(const QString& text)
{
    const QString folded = text.toLower();
    return isYes(folded) || folded == u"no" || folded == u"0" || folded == u"false";
}

struct LineError {
    int line;
    QString reason;
};

// Serves one definition and one text: the collected blocks and the seen flags are never reset. The
// definition is held by reference and must outlive the reader.
class Reader {
public:
    Reader(ListDefinition& definition) : m_definition(definition) {}

    std::optional<LineError> read(QStringView text);

private:
    std::optional<LineError> readLine(Section section, const DefinitionLine& line);
    std::optional<QString> listProperty(const DefinitionLine& line);
    std::optional<QString> argument(const DefinitionLine& line);
    std::optional<QString> column(const DefinitionLine& line);
    std::optional<QString> computed(const DefinitionLine& line);
    std::optional<QString> group(const DefinitionLine& line);
    std::optional<QString> band(const DefinitionLine& line);
    std::optional<QString> layout(const DefinitionLine& line);
    std::optional<QString> storedRow(const DefinitionLine& line);

    std::optional<LineError> convertRows();

    ListDefinition& m_definition;
    QStringList m_query;
    QStringList m_procedure;
    bool m_seenQuery = false;
    bool m_seenProcedure = false;
    std::vector<std::pair<int, AttributeList>> m_rows;   // line and column=value texts
};

// Blank lines at both ends go, those in between stay. A section of nothing but blank lines thus
// gives an empty text, which read() refuses.
QString joinedBlock(QStringList lines)
{
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

// A text without any section is accepted and leaves an External definition with no columns.
std::optional<LineError> Reader::read(QStringView text)
{
    Section section = Section::None;
    QList<Section> seen;
    int number = 0;
    for (QStringView raw : text.split(u'\n')) {
        ++number;
        QStringView lineText = raw;
        // The split is at \n alone, so a file with \r\n line ends would otherwise pass a \r on to
        // DefinitionLine.
        if (lineText.endsWith(u'\r'))
            lineText.chop(1);
        const QStringView trimmed = lineText.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            const QString sectionName = trimmed.mid(1, trimmed.size() - 2).trimmed().toString().toLower();
            const auto found = sectionNames().constFind(sectionName);
            // Inside a query a bracketed line may be SQL; elsewhere it must be a section.
            if (found != sectionNames().constEnd()) {
                if (seen.contains(*found))
                    return LineError{number, "section [" + sectionName + "] appears twice"};
                seen.append(*found);
                // A known section name in brackets ends a query or procedure too, so such a line
                // cannot be part of the SQL.
                section = *found;
                if (section == Section::Query)
                    m_seenQuery = true;
                if (section == Section::Procedure)
                    m_seenProcedure = true;
                continue;
            }
            // Inside a query or procedure an unknown name is no error: control falls through to
            // the code below, and a line such as [price] is kept as SQL.
            if (section != Section::Query && section != Section::Procedure)
                return LineError{number, "unknown section [" + sectionName + "]"};
        }
        // Tested before the SQL is collected, so comment lines are left out of the query and
        // procedure texts as well.
        if (trimmed.startsWith(u'#'))
            continue;
        if (section == Section::Query || section == Section::Procedure) {
            // Indentation and blank lines of the SQL are kept, only blanks at a line's end are
            // cut. This has to come before the test for empty lines below, or blank lines inside
            // the SQL would vanish.
            QString kept = lineText.toString();
            while (!kept.isEmpty() && kept.back().isSpace())
                kept.chop(1);
            (section == Section::Query ? m_query : m_procedure).append(kept);
            continue;
        }
        if (trimmed.isEmpty())
            continue;
        if (section == Section::None)
            return LineError{number, QStringLiteral("text before the first section")};
        auto parsed = DefinitionLine::parse(lineText, number);
        // Index 1 of the variant holds the reason, index 0 the line that was read.
        if (parsed.index() == 1)
            return LineError{number, std::get<1>(parsed)};
        if (auto error = readLine(section, std::get<0>(parsed)))
            return error;
    }
    // Judged by the headers and not by the collected text, so an empty [procedure] beside a filled
    // [query] is refused too.
    if (m_seenQuery && m_seenProcedure)
        return LineError{0, QStringLiteral("a list has a query or a procedure, not both")};
    // The source leaves its default, External, only here, after the whole text has been read; the
    // order of the sections therefore does not matter.
    if (m_seenQuery) {
        m_definition.source = ListDefinition::Source::Query;
        m_definition.query = joinedBlock(m_query);
        if (m_definition.query.isEmpty())
            return LineError{0, QStringLiteral("the [query] section is empty")};
    } else if (m_seenProcedure) {
        m_definition.source = ListDefinition::Source::Procedure;
        m_definition.procedure = joinedBlock(m_procedure);
        if (m_definition.procedure.isEmpty())
            return LineError{0, QStringLiteral("the [procedure] section is empty")};
    }
    // Relies on the source settled just above. The error points at the first stored row.
    if (!m_rows.empty() && m_definition.source != ListDefinition::Source::External)
        return LineError{m_rows.front().first, QStringLiteral("stored rows belong to a list without a query or procedure")};
    return convertRows();
}

// The section methods return a bare reason; the line number is added here for all of them.
std::optional<LineError> Reader::readLine(Section section, const DefinitionLine& line)
{
    std::optional<QString> error;
    switch (section) {
    case Section::List: error = listProperty(line); break;
    case Section::Arguments: error = argument(line); break;
    case Section::Columns: error = column(line); break;
    case Section::Computed: error = computed(line); break;
    case Section::Groups: error = group(line); break;
    case Section::Bands: error = band(line); break;
    case Section::Layout: error = layout(line); break;
    case Section::Rows: error = storedRow(line); break;
    // read() handles the lines of these sections itself and does not pass them on.
    case Section::None:
    case Section::Query:
    case Section::Procedure: break;
    }
    if (error)
        return LineError{line.number, *error};
    return std::nullopt;
}

// A [list] value may be quoted to keep blanks at its ends.
QString unquotedTail(const QString& tail)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (tail.size() >= 2 && (tail.front() == u'"' || tail.front() == u'\'') && tail.back() == tail.front()) {
        auto parsed = DefinitionLine::parse(tail, 0);
        if (parsed.index() == 0) {
            const DefinitionLine& line = std::get<0>(parsed);
            // A tail such as "a" "b" also begins and ends with a quote but yields two words, so it
            // is returned unchanged. The tail " x " yields one word and comes back without its
            // quotes, blanks kept.
            if (line.words.size() == 1 && line.attributes.isEmpty())
                return line.words.front();
        }
    }
    return tail;
}

// The blanks around the = matter: "sort = a" gives one word and a tail, while "sort=a" is read as
// an attribute and refused.
std::optional<QString> Reader::listProperty(const DefinitionLine& line)
{
    if (line.words.size() != 1 || !line.attributes.isEmpty() || !line.tail)
        return QStringLiteral("expected: key = value");
    const QString key = line.words.front().toLower();
    const QString value = unquotedTail(*line.tail);
    if (m_definition.properties.contains(key))
        return "'" + key + "' is set twice";
    // A key not handled below is stored as well and raises no error; the handled ones are checked
    // or also fill a field of their own.
    m_definition.properties.append(key, value);
    if (key == u"name") {
        // parse() sets the definition's name before the reading starts, so it is there to compare
        // with. Only upper and lower case may differ.
        if (value.compare(m_definition.name, Qt::CaseInsensitive) != 0)
            return "the list is named '" + value + "' but its file '" + m_definition.name + "'";
    } else if (key == u"style") {
        static const QStringList styles{"grid", "form", "tabular", "report", "label", "crosstab", "graph"};
        if (!styles.contains(value.toLower()))
            return "unknown style '" + value + "'";
        m_definition.style = value.toLower();
    } else if (key == u"update") {
        m_definition.updateTable = value;
    } else if (key == u"sort") {
        m_definition.sort = value;
    } else if (key == u"filter") {
        m_definition.filter = value;
    }
    return std::nullopt;
}

std::optional<QString> Reader::argument(const DefinitionLine& line)
{
    if (line.words.size() != 2 || !line.attributes.isEmpty() || line.tail)
        return QStringLiteral("expected: name type");
    // Searches the arguments read so far, before the new one is added. argumentIndex() ignores
    // case, so ID after id is declared twice.
    if (m_definition.argumentIndex(line.words[0]) >= 0)
        return "argument '" + line.words[0] + "' is declared twice";
    auto argument = RetrievalArgument::make(line.words[0], line.words[1]);
    if (!argument)
        return "unknown argument type '" + line.words[1] + "' (string, long, number, date, datetime, time)";
    m_definition.arguments.push_back(*argument);
    return std::nullopt;
}

// Takes the first two words by position, name and type, and the rest as flags in any order. The
// type has to be parsed before the attributes, because the initial value and the code table are
// converted with it. The column joins the definition only after every check has passed.
std::optional<QString> Reader::column(const DefinitionLine& line)
{
    // An attribute missing from this list is refused further down, so a new one has to be added
    // here before any code can read it.
    static const QStringList known{"db", "tab", "visible", "heading", "initial", "values", "edit",
                                   "dddw", "dddw.display", "dddw.data", "dddw.width", "dddw.allowedit",
                                   "checkbox.on", "checkbox.off", "update", "format", "editmask",
                                   "validation.message"};
    if (line.words.size() < 2 || line.tail)
        return QStringLiteral("expected: name type flags attributes");
    ListColumn column;
    column.name = line.words[0];
    column.line = line.number;
    column.attributes = line.attributes;
    auto type = ColumnType::parse(line.words[1]);
    if (!type)
        return "column " + column.name + ": unknown type '" + line.words[1] + "'";
    column.type = *type;
    for (int i = 2; i < line.words.size(); ++i) {
        const QString flag = line.words[i].toLower();
        if (flag == u"key")
            column.key = true;
        else if (flag == u"identity")
            column.identity = true;
        else if (flag == u"displayonly")
            column.displayOnly = true;
        else
            return "column " + column.name + ": unknown flag '" + line.words[i] + "'";
    }
    for (const auto& [key, value] : line.attributes.items()) {
        if (!known.contains(key.toLower()))
            return "column " + column.name + ": unknown attribute '" + key + "'";
    }
    const AttributeList& a = line.attributes;
    column.dbName = a.value(u"db", QString());
    if (auto tab = a.value(u"tab")) {
        bool ok = false;
        // toInt() gives 0 on failure, which is also a valid tab order, so ok must be tested as
        // well: tab=0 passes, tab=x and tab=-1 do not.
        column.tabOrder = tab->toInt(&ok);
        if (!ok || column.tabOrder < 0)
            return "column " + column.name + ": tab order '" + *tab + "' is no number";
    }
    column.visible = a.value(u"visible", QStringLiteral("1"));
    column.heading = a.value(u"heading", QString());
    column.validationMessage = a.value(u"validation.message", QString());
    if (auto initial = a.value(u"initial")) {
        // coerce() gives no value when the text does not fit the type. Without the attribute,
        // initial stays empty and nothing is reported.
        column.initial = column.type.coerce(rt::Value(*initial));
        if (!column.initial)
            return "column " + column.name + ": initial value '" + *initial + "' is no " + column.type.text();
    }
    if (auto values = a.value(u"values")) {
        auto table = CodeTable::parse(*values, column.type);
        if (!table)
            return "column " + column.name + ": code table '" + *values + "' holds a value that is no "
                + column.type.text();
        column.codeTable = *table;
    }
    // The dddw.* details are read only when dddw itself names a definition.
    if (auto child = a.value(u"dddw")) {
        DropDownChild dropDown;
        dropDown.definition = *child;
        dropDown.displayColumn = a.value(u"dddw.display", QString());
        dropDown.dataColumn = a.value(u"dddw.data", QString());
        if (dropDown.displayColumn.isEmpty() || dropDown.dataColumn.isEmpty())
            return "column " + column.name + ": a drop-down needs dddw.display and dddw.data";
        if (auto width = a.value(u"dddw.width")) {
            bool ok = false;
            // Without dddw.width the default of 100 stays. There is no upper limit, so 150 is
            // accepted, while 0 is refused.
            dropDown.widthPercent = width->toInt(&ok);
            if (!ok || dropDown.widthPercent <= 0)
                return "column " + column.name + ": dddw.width '" + *width + "' is no percentage";
        }
        if (auto allowEdit = a.value(u"dddw.allowedit")) {
            if (!isYesOrNo(*allowEdit))
                return "column " + column.name + ": dddw.allowedit is yes or no";
            dropDown.allowEdit = isYes(*allowEdit);
        }
        column.dropDown = dropDown;
    }
    column.checkedValue = a.value(u"checkbox.on", QString());
    column.uncheckedValue = a.value(u"checkbox.off", QString());
    // Only the spelling is checked here. The text stays in column.attributes, and column.updatable
    // keeps its default.
    if (auto update = a.value(u"update"); update && !isYesOrNo(*update))
        return "column " + column.name + ": update is yes or no";

    static const QStringList editStyles{"edit", "editmask", "ddlb", "dddw", "checkbox", "radiobuttons"};
    // A written edit style wins. Otherwise the first match decides, in the order dddw,
    // checkbox.on, code table, editmask: a column with both values and editmask becomes a ddlb.
    if (auto edit = a.value(u"edit")) {
        column.editStyle = edit->toLower();
        if (!editStyles.contains(column.editStyle))
            return "column " + column.name + ": unknown edit style '" + *edit + "'";
    } else if (column.dropDown) {
        column.editStyle = QStringLiteral("dddw");
    } else if (a.contains(u"checkbox.on")) {
        column.editStyle = QStringLiteral("checkbox");
    } else if (!column.codeTable.isEmpty()) {
        column.editStyle = QStringLiteral("ddlb");
    } else if (a.contains(u"editmask")) {
        column.editStyle = QStringLiteral("editmask");
    } else {
        column.editStyle = QStringLiteral("edit");
    }
    // These two checks follow the choice above so that they cover written and derived styles
    // alike: edit=dddw without a dddw attribute, and checkbox.on without checkbox.off.
    if (column.editStyle == u"dddw" && !column.dropDown)
        return "column " + column.name + ": edit style dddw needs dddw=<definition>";
    if (column.editStyle == u"checkbox" && (!a.contains(u"checkbox.on") || !a.contains(u"checkbox.off")))
        return "column " + column.name + ": a check box needs checkbox.on and checkbox.off";
    m_definition.columns.push_back(std::move(column));
    return std::nullopt;
}

// The expression is stored as text and not compiled here. Unlike in column(), attribute names are
// not compared with a list of known ones.
std::optional<QString> Reader::computed(const DefinitionLine& line)
{
    if (line.words.size() != 2 || !line.tail || line.tail->isEmpty())
        return QStringLiteral("expected: name type attributes = expression");
    ComputedField field;
    field.name = line.words[0];
    field.line = line.number;
    auto type = ColumnType::parse(line.words[1]);
    if (!type)
        return field.name + ": unknown type '" + line.words[1] + "'";
    field.type = *type;
    field.expression = *line.tail;
    field.format = line.attributes.value(u"format", QString());
    field.attributes = line.attributes;
    m_definition.computes.push_back(std::move(field));
    return std::nullopt;
}

std::optional<QString> Reader::group(const DefinitionLine& line)
{
    if (line.words.isEmpty() || !line.tail || line.tail->isEmpty())
        return QStringLiteral("expected: level flags = key expression");
    GroupLevel group;
    bool ok = false;
    group.level = line.words[0].toInt(&ok);
    // Levels must be written in order and without gaps: after one group only level 2 is accepted.
    // A word that is no number gets the same message.
    if (!ok || group.level != int(m_definition.groups.size()) + 1)
        return "group level '" + line.words[0] + "' should be " + QString::number(m_definition.groups.size() + 1);
    for (int i = 1; i < line.words.size(); ++i) {
        const QString flag = line.words[i].toLower();
        if (flag == u"newpage")
            group.newPage = true;
        else if (flag == u"resetpagecount")
            group.resetPageCount = true;
        else
            return "group " + line.words[0] + ": unknown flag '" + line.words[i] + "'";
    }
    group.key = *line.tail;
    group.attributes = line.attributes;
    group.line = line.number;
    m_definition.groups.push_back(std::move(group));
    return std::nullopt;
}

std::optional<QString> Reader::band(const DefinitionLine& line)
{
    if (line.words.size() != 1 || line.tail)
        return QStringLiteral("expected: band attributes");
    Band band;
    band.name = line.words[0].toLower();
    band.line = line.number;
    band.attributes = line.attributes;
    // Compares without regard to case, and only with the bands read before this one, as the new
    // band is not appended yet.
    if (m_definition.band(band.name))
        return "band " + band.name + " is given twice";
    // A band without a height attribute keeps the default height of Band.
    if (auto height = line.attributes.value(u"height")) {
        bool ok = false;
        band.height = height->toInt(&ok);
        if (!ok || band.height < 0)
            return "band " + band.name + ": height '" + *height + "' is no number";
    }
    m_definition.bands.push_back(std::move(band));
    return std::nullopt;
}

std::optional<QString> Reader::layout(const DefinitionLine& line)
{
    if (line.words.isEmpty() || line.words.size() > 2 || line.tail)
        return QStringLiteral("expected: object [kind] attributes");
    LayoutObject object;
    object.name = line.words[0];
    // With a single word the kind stays empty.
    if (line.words.size() == 2)
        object.kind = line.words[1].toLower();
    // Empty when the attribute is missing. Whether a band of this name exists is not checked here.
    object.band = line.attributes.value(u"band", QString()).toLower();
    object.attributes = line.attributes;
    object.line = line.number;
    if (m_definition.objectIndex(object.name) >= 0)
        return "object " + object.name + " is placed twice";
    m_definition.objects.push_back(std::move(object));
    return std::nullopt;
}

std::optional<QString> Reader::storedRow(const DefinitionLine& line)
{
    // Each cell must be named by its column, so a bare word or a tail is refused.
    if (!line.words.isEmpty() || line.tail)
        return QStringLiteral("expected: column=value …");
    // Converted once every column is known: [rows] may come before [columns].
    m_rows.emplace_back(line.number, line.attributes);
    return std::nullopt;
}

std::optional<LineError> Reader::convertRows()
{
    // columnIndex() searches an index that appending to columns does not update, so it must be
    // rebuilt before the first lookup.
    m_definition.reindex();
    for (const auto& [number, texts] : m_rows) {
        // One cell per column, in column order. A column the line does not mention keeps a
        // default-constructed value; its initial value is not applied.
        std::vector<rt::Value> row(m_definition.columns.size());
        for (const auto& [key, text] : texts.items()) {
            // A column may also be given by its qualified database name, since reindex() adds
            // those as aliases. The name of a computed field gives -1 here and is refused.
            const int column = m_definition.columnIndex(key);
            if (column < 0)
                return LineError{number, "stored row: unknown column '" + key + "'"};
            auto value = m_definition.columns[column].type.coerce(rt::Value(text));
            if (!value)
                return LineError{number, "stored row: '" + text + "' is no "
                                             + m_definition.columns[column].type.text() + " for " + key};
            row[column] = *value;
        }
        m_definition.rows.push_back(std::move(row));
    }
    return std::nullopt;
}

} // namespace

std::variant<ListDefinition, QString> DefinitionParser::parse(const QString& name, QStringView text,
                                                             const QString& origin)
{
    ListDefinition definition;
    // Must be set before read(), which compares a name line of the [list] section with it.
    definition.name = name;
    definition.origin = origin;
    Reader reader(definition);
    if (auto error = reader.read(text)) {
        QString where = name;
        if (error->line > 0)
            where += ", line " + QString::number(error->line);
        return where + ": " + error->reason;
    }
    definition.reindex();
    return definition;
}

} // namespace rt::list
