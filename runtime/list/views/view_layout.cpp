/*
 * Reads a list's definition and properties into the cells, other objects, headings and tab order
 * its views draw from. The constructor does this once: readObject reads each named object and
 * passes cells on to readCellProperties, and unplacedColumn makes cells from the declared columns
 * when no detail cell was found. Cells are sorted before headings and tab order are worked out,
 * because both hold indexes into the sorted vector. The remaining methods are const lookups and
 * unit conversions, and the pointers they return point into the layout's own vectors.
 */
#include "view_layout.h"

#include "list/props/object_kind.h"
#include "ui/units.h"
#include "widgets/color_code.h"
#include "widgets/declared_font.h"

#include <algorithm>

namespace rt::list {
namespace {

// Case and outer spaces don't matter, so " Yes " counts as yes; an empty value or any other word
// is no.
bool isYes(const QString& value)
{
    const QString v = value.trimmed().toLower();
    return v == u"yes" || v == u"1" || v == u"true" || v == u"y";
}

// The default part of an attribute that may be "default\texpression".
QString defaultOf(const QString& value)
{
    // For "100\tif(a > 1, 50, 100)" this gives "100"; a value without a tab is returned whole.
    const qsizetype tab = value.indexOf(u'\t');
    return tab < 0 ? value : value.left(tab);
}

// Texts of the system break lines with "~r~n" (or "~n").
QString shownText(QString text)
{
    // The longer mark goes first: replacing "~n" first would leave no "~r~n" to find, and a stray
    // "~r" would show before each line break.
    text.replace(QLatin1String("~r~n"), QLatin1String("\n"));
    text.replace(QLatin1String("~n"), QLatin1String("\n"));
    return text;
}

std::optional<Qt::Alignment> alignmentOf(const QString& value)
{
    // No value is kept apart from left, so that callers can choose their own default; "0" or text
    // that is no number ends as left.
    if (value.trimmed().isEmpty())
        return std::nullopt;
    switch (value.trimmed().toInt()) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

ViewLayout::ViewLayout(const ListDefinition& definition, const ListProperties& properties)
    : m_definition(&definition), m_properties(&properties)
{
    // Any other value, or none, means layout units. This is set before the cells are made, since
    // unplacedColumn measures by it.
    m_pixels = definition.properties.value(u"units", QString()).trimmed().compare(u"pixels", Qt::CaseInsensitive) == 0;
    if (const std::optional<QString> color = definition.properties.value(u"color")) {
        bool ok = false;
        // Text that is no whole number leaves the background an invalid colour, the same as none
        // set.
        const qint64 code = color->trimmed().toLongLong(&ok);
        if (ok)
            m_background = rt::widgets::ColorCode(code).color();
    }

    const QStringList names = properties.objectNames();
    for (int order = 0; order < names.size(); ++order) {
        const std::optional<ListProperties::Object> object = properties.object(names[order]);
        if (!object)
            continue;
        ViewObject read = readObject(*object, order);
        // A computed field outside the detail band, such as a total in a footer, goes with the
        // other objects and gets neither a heading nor a tab stop.
        if (read.isCell() && read.band == u"detail")
            m_cells.push_back(std::move(read));
        else
            m_others.push_back(std::move(read));
    }
    // One cell in the detail band, even a computed field, is enough to keep this from running.
    if (m_cells.empty()) {
        int x = 9;
        for (int column = 0; column < int(definition.columns.size()); ++column) {
            m_cells.push_back(unplacedColumn(column, x));
            // Numbered on from the named objects: with 3 names, the first column gets order 3, so
            // no order is used twice.
            m_cells.back().order = int(names.size()) + column;
            // Columns stand 5 units apart: widths of 100 and 60 put the first at 9, the second at
            // 114 and a third at 179.
            x += m_cells.back().rect.width + 5;
        }
    }
    // Left to right, as a grid shows them; a form places them by their own coordinates.
    std::stable_sort(m_cells.begin(), m_cells.end(), [](const ViewObject& a, const ViewObject& b) {
        // Cells at the same x keep the order they were read in, as the sort is stable.
        return a.rect.x < b.rect.x;
    });

    // A cell named "qty" takes the header object "qty_t", in any case of letters; the first match
    // wins and -1 stays where there is none. The indexes hold because m_others no longer grows.
    m_headings.assign(m_cells.size(), -1);
    for (size_t cell = 0; cell < m_cells.size(); ++cell) {
        const QString name = m_cells[cell].name + QStringLiteral("_t");
        for (size_t other = 0; other < m_others.size(); ++other) {
            if (m_others[other].band == u"header" && m_others[other].name.compare(name, Qt::CaseInsensitive) == 0) {
                m_headings[cell] = int(other);
                m_cells[cell].headingObject = m_others[other].name;
                break;
            }
        }
    }

    // A column that never shows is never current either, whatever its tab order.
    for (size_t cell = 0; cell < m_cells.size(); ++cell)
        if (m_cells[cell].tabOrder > 0 && !m_cells[cell].isAlwaysHidden())
            m_tabCells.push_back(int(cell));
    // Sorts indexes, not cells: tab orders 20, 10, 10 for cells 0, 1, 2 give 1, 2, 0.
    std::stable_sort(m_tabCells.begin(), m_tabCells.end(),
                     [this](int a, int b) { return m_cells[a].tabOrder < m_cells[b].tabOrder; });
}

std::optional<QString> ViewLayout::attribute(const ListProperties::Object* object, QStringView key) const
{
    // A null object has no attributes, so a column without an object of its own gets the callers'
    // fallbacks.
    return object ? m_properties->attribute(*object, key) : std::nullopt;
}

ViewObject ViewLayout::readObject(const ListProperties::Object& object, int order) const
{
    const ListDefinition& definition = *m_definition;
    auto value = [&](QStringView key, const QString& fallback = QString()) {
        return attribute(&object, key).value_or(fallback);
    };
    auto number = [&](QStringView key, int fallback) {
        bool ok = false;
        // Only the part before a tab is read as a number; a missing or unreadable one gives the
        // fallback.
        const int read = defaultOf(value(key)).trimmed().toInt(&ok);
        return ok ? read : fallback;
    };
    ViewObject read;
    read.name = object.name;
    read.kind = object.column >= 0 ? QStringLiteral("column")
        : object.compute >= 0     ? QStringLiteral("compute")
                                  : layoutWordOf(object.kind);
    read.band = m_properties->band(object);
    read.order = order;
    read.column = object.column;
    read.compute = object.compute;
    read.rect = {number(u"x", 0), number(u"y", 0), number(u"width", 0), number(u"height", 0)};
    read.x1 = number(u"x1", 0);
    read.y1 = number(u"y1", 0);
    read.x2 = number(u"x2", 0);
    read.y2 = number(u"y2", 0);

    auto property = [&](QStringView key) -> std::optional<rt::expr::PropertyExpression> {
        const std::optional<QString> written = attribute(&object, key);
        if (!written)
            return std::nullopt;
        // An expression that doesn't parse is dropped, and the object then shows as if the
        // property had not been written.
        auto parsed = rt::expr::PropertyExpression::parse(*written, definition.names(), definition.functions);
        if (!parsed.ok())
            return std::nullopt;
        return parsed.value();
    };
    // A transparent object gets no background at all, even when it names a colour.
    if (value(u"background.mode").trimmed().compare(u"transparent", Qt::CaseInsensitive) != 0
        && value(u"background.mode").trimmed() != u"1")
        read.background = property(u"background.color");
    read.textColor = property(u"color");
    read.visible = property(u"visible");
    // Place, width and text get an expression only when a tab follows the default; a plain value
    // is already held in rect or text.
    if (value(u"x").contains(u'\t'))
        read.xExpression = property(u"x");
    if (value(u"y").contains(u'\t'))
        read.yExpression = property(u"y");
    if (value(u"width").contains(u'\t'))
        read.widthExpression = property(u"width");
    read.text = shownText(defaultOf(value(u"text")));
    if (value(u"text").contains(u'\t'))
        read.textExpression = property(u"text");
    read.pictureName = value(u"filename");
    read.border = value(u"border").trimmed().toInt();
    read.font = rt::widgets::declaredFont([&](QStringView key) { return attribute(&object, key); });
    // An object that says nothing is enabled; one that gives the attribute must give a yes.
    read.enabled = !attribute(&object, u"enabled") || isYes(value(u"enabled"));
    std::optional<Qt::Alignment> aligned = alignmentOf(value(u"alignment"));
    // A text that gives no alignment stands left, in a heading as elsewhere and as on paper.
    read.alignment = aligned.value_or(Qt::AlignLeft | Qt::AlignVCenter);
    // Comes after the general alignment is set, because a cell that gives none has it replaced
    // here by one that suits its type.
    if (read.isCell())
        readCellProperties(read, &object);
    return read;
}

// Fills in what only cells have, for placed and unplaced ones alike. The cell's column or compute
// must be set beforehand, as it picks the declaration to read; `object` may be null, which leaves
// the declaration and the fallbacks.
void ViewLayout::readCellProperties(ViewObject& cell, const ListProperties::Object* object) const
{
    const ListDefinition& definition = *m_definition;
    auto value = [&](QStringView key, const QString& fallback = QString()) {
        return attribute(object, key).value_or(fallback);
    };
    auto number = [&](QStringView key, int fallback) {
        bool ok = false;
        const int read = defaultOf(value(key)).trimmed().toInt(&ok);
        return ok ? read : fallback;
    };
    const ColumnType* type = nullptr;
    if (cell.column >= 0) {
        const ListColumn& column = definition.columns[cell.column];
        type = &column.type;
        cell.format = value(u"format");
        cell.editMask = value(u"editmask");
        cell.editStyle = column.editStyle;
        // A plain edit that has a mask is treated as an edit mask, which also lets the mask serve
        // as display format below.
        if (cell.editStyle == u"edit" && !cell.editMask.isEmpty())
            cell.editStyle = QStringLiteral("editmask");
        cell.tabOrder = column.tabOrder;
        cell.displayOnly = column.displayOnly;
        if (column.dropDown)
            cell.allowEdit = column.dropDown->allowEdit;
        // The object's own visible wins; the column's is parsed only when the object gave none and
        // it is not the plain "1", which needs no property.
        if (!cell.visible && column.visible != u"1") {
            auto parsed = rt::expr::PropertyExpression::parse(column.visible, definition.names(), definition.functions);
            if (parsed.ok())
                cell.visible = parsed.value();
        }
    } else {
        const ComputedField& field = definition.computes[cell.compute];
        type = &field.type;
        cell.format = value(u"format", field.format);
        cell.editStyle = QStringLiteral("edit");
    }
    // An edit mask shows the value as it edits it, unless a display format says otherwise.
    if (cell.format.isEmpty() && cell.editStyle == u"editmask")
        cell.format = cell.editMask;
    cell.spin = isYes(value(u"editmask.spin"));
    cell.spinRange = value(u"editmask.spinrange");
    cell.checkboxText = shownText(value(u"checkbox.text"));
    // The short name wins over the "edit." one, and 0 stands when neither holds a number.
    cell.limit = number(u"limit", number(u"edit.limit", 0));
    if (cell.isColumn() && type->isText())
        cell.byteLimit = type->size();
    cell.password = isYes(value(u"password", value(u"edit.password")));
    cell.multiline = isYes(value(u"multiline", value(u"edit.multiline")));
    // Only an attribute that is present overrides what the column's drop-down said; without this
    // test a missing one would read as no.
    if (attribute(object, u"allowedit") || attribute(object, u"ddlb.allowedit"))
        cell.allowEdit = isYes(value(u"allowedit", value(u"ddlb.allowedit")));
    cell.picture = isYes(value(u"picture"));
    // Numbers stand right, except in the two drop-down styles, which stand left like text.
    if (!alignmentOf(value(u"alignment")))
        cell.alignment = type->isNumeric() && cell.editStyle != u"ddlb" && cell.editStyle != u"dddw"
                             ? Qt::AlignRight | Qt::AlignVCenter
                             : Qt::AlignLeft | Qt::AlignVCenter;
}

// Makes a cell for a declared column at `x`, 16 pixels or 64 layout units high. Colours and font
// are not read here.
ViewObject ViewLayout::unplacedColumn(int column, int x) const
{
    const ListColumn& declared = m_definition->columns[column];
    ViewObject cell;
    cell.name = declared.name;
    cell.kind = QStringLiteral("column");
    cell.column = column;
    const int pixels = declared.unplacedWidthPixels();
    cell.rect = {x, 4, m_pixels ? pixels : rt::units::xFromPixels(pixels), m_pixels ? 16 : 64};
    const std::optional<ListProperties::Object> object = m_properties->object(declared.name);
    // The column may still have an object among the properties, whose attributes then count;
    // otherwise null is passed.
    readCellProperties(cell, object ? &*object : nullptr);
    return cell;
}

int ViewLayout::cellIndex(QStringView name) const
{
    // When two cells share a name, the leftmost is found.
    for (size_t cell = 0; cell < m_cells.size(); ++cell)
        if (m_cells[cell].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(cell);
    return -1;
}

int ViewLayout::cellOfColumn(int column) const
{
    // Computed cells hold a negative column, so a column of 0 or more never finds one.
    for (size_t cell = 0; cell < m_cells.size(); ++cell)
        if (m_cells[cell].column == column)
            return int(cell);
    return -1;
}

const ViewObject* ViewLayout::heading(int cell) const
{
    // Also takes a cell out of range, such as the -1 of cellIndex, and gives null for it.
    if (cell < 0 || cell >= int(m_headings.size()) || m_headings[cell] < 0)
        return nullptr;
    return &m_others[m_headings[cell]];
}

bool ViewLayout::isHeadingOnly(int cell) const
{
    const ViewObject* shown = heading(cell);
    // A heading that is not null proves `cell` is in range, so it has to be tested before m_cells
    // is indexed.
    return shown && shown->isSaidVisible() && m_cells[cell].isAlwaysHidden();
}

std::vector<const ViewObject*> ViewLayout::objects(QStringView band) const
{
    std::vector<const ViewObject*> found;
    for (const ViewObject& object : m_others)
        if (object.band.compare(band, Qt::CaseInsensitive) == 0)
            found.push_back(&object);
    return found;
}

const ViewObject* ViewLayout::object(QStringView name) const
{
    // Cells are searched first, so a cell hides another object of the same name.
    if (const int cell = cellIndex(name); cell >= 0)
        return &m_cells[cell];
    for (const ViewObject& object : m_others)
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    return nullptr;
}

int ViewLayout::bandHeight(QStringView band) const
{
    const Band* found = m_definition->band(band);
    return found ? found->height : 0;
}

int ViewLayout::xToPixels(int x) const { return m_pixels ? x : rt::units::xToPixels(x); }
int ViewLayout::yToPixels(int y) const { return m_pixels ? y : rt::units::yToPixels(y); }
int ViewLayout::xFromPixels(int x) const { return m_pixels ? x : rt::units::xFromPixels(x); }
int ViewLayout::yFromPixels(int y) const { return m_pixels ? y : rt::units::yFromPixels(y); }

QRect ViewLayout::toPixels(const UnitRect& rect) const
{
    // Sizes are converted by themselves, not from the far edge; a negative one becomes 0, while x
    // and y may stay negative.
    return QRect(xToPixels(rect.x), yToPixels(rect.y), std::max(0, xToPixels(rect.width)),
                 std::max(0, yToPixels(rect.height)));
}

bool ViewLayout::readsOnlyRows(bool currentRowToo) const
{
    const auto readsRows = [currentRowToo](const ViewObject& object) { return object.readsOnlyRows(currentRowToo); };
    // `currentRowToo` eases the test for the objects' properties only; the computed fields are
    // asked without it.
    return m_definition->computesReadOnlyRows() && std::all_of(m_cells.begin(), m_cells.end(), readsRows)
        && std::all_of(m_others.begin(), m_others.end(), readsRows);
}

} // namespace rt::list
