/*
 * Turns a list definition into bands and compiled objects that a report can be laid out from. The
 * constructor adds the declared bands, compiles each object into its band and lastly places the
 * columns itself when the layout places none. With properties given, objectsOf() first merges what
 * Modify set with the layout and the declarations, and compile() then reads that merged copy.
 * Objects name their band, and bands their objects, by index, so neither vector may be reordered.
 * withObjectsRead() makes a changed copy by compiling a few objects again, or returns null when
 * only a new layout will do.
 */
#include "report_layout.h"

#include "list/def/list_definition.h"
#include "list/props/list_properties.h"
#include "ui/units.h"
#include "widgets/declared_font.h"

#include <algorithm>
#include <array>

namespace rt::list {
namespace {

// The match is exact and case-sensitive; a word not listed here becomes a text object.
ReportObject::Kind kindOf(const QString& kind)
{
    using Kind = ReportObject::Kind;
    if (kind == u"column")
        return Kind::Column;
    if (kind == u"compute")
        return Kind::Compute;
    if (kind == u"line")
        return Kind::Line;
    if (kind == u"rectangle")
        return Kind::Rectangle;
    if (kind == u"ellipse")
        return Kind::Ellipse;
    if (kind == u"picture")
        return Kind::Picture;
    if (kind == u"groupbox")
        return Kind::GroupBox;
    if (kind == u"button")
        return Kind::Button;
    if (kind == u"report")
        return Kind::Report;
    if (kind == u"graph")
        return Kind::Graph;
    return Kind::Text;
}

bool isYes(const std::optional<QString>& text)
{
    if (!text)
        return false;
    const QString folded = text->trimmed().toLower();
    return folded == u"yes" || folded == u"1" || folded == u"true";
}

// Absent text and text that is not a whole number both give nullopt rather than 0: " 12 " gives
// 12, "1.5" gives nothing.
std::optional<int> integerOf(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Nothing is returned for an absent or unknown value, so that it stays distinct from left:
// placeUnplacedColumns() centres a heading only when no alignment was given.
std::optional<ReportPrimitive::Align> alignOf(const std::optional<QString>& text)
{
    using Align = ReportPrimitive::Align;
    if (!text)
        return std::nullopt;
    const QString folded = text->trimmed().toLower();
    if (folded == u"0" || folded == u"left")
        return Align::Left;
    if (folded == u"1" || folded == u"right")
        return Align::Right;
    if (folded == u"2" || folded == u"center" || folded == u"centre")
        return Align::Center;
    if (folded == u"3" || folded == u"justify")
        return Align::Justify;
    return std::nullopt;
}

// Border codes of the definitions: 0 none, 4 underline; shadow box, box, resize and the
// 3-D borders all print as a box.
ReportPrimitive::Border borderOf(const std::optional<QString>& text)
{
    const std::optional<int> code = integerOf(text);
    // A border that does not read as an integer prints like code 0, with no border.
    if (!code || *code == 0)
        return ReportPrimitive::Border::None;
    return *code == 4 ? ReportPrimitive::Border::Underline : ReportPrimitive::Border::Box;
}

// Every attribute a report reads of an object.
constexpr std::array<QStringView, 27> kReadAttributes{
    u"x", u"y", u"width", u"height", u"x1", u"y1", u"x2", u"y2", u"text", u"visible", u"color",
    u"background.color", u"background.mode", u"brush.color", u"pen.color", u"pen.width", u"filename",
    u"picture", u"alignment", u"border", u"font.face", u"font.height", u"font.weight", u"font.italic",
    u"font.underline", u"format", u"definition",
};

// Filters what objectOf() copies from Modify and from the declarations. An attribute that
// compile() is made to read needs its name in kReadAttributes too, or values from those two
// sources never reach it.
bool isReadAttribute(QStringView key)
{
    return std::any_of(kReadAttributes.begin(), kReadAttributes.end(),
                       [key](QStringView read) { return read.compare(key, Qt::CaseInsensitive) == 0; });
}

// An object as the list's properties hold it, with the attributes a report reads: each as
// Modify set it, else as the layout writes it, else as a column's or computed field's
// declaration writes it.
LayoutObject objectOf(const ListProperties& properties, const ListProperties::Object& found)
{
    // Works on a copy, so the definition's own object keeps its attributes. The caller has checked
    // that found.layout is not null.
    LayoutObject object = *found.layout;
    object.band = properties.band(found);
    // Values from Modify are written over those of the layout, while the declaration below only
    // fills keys still missing; swapping the two steps would let a declared value hide one that
    // Modify set.
    if (const AttributeList* set = properties.setAttributes(found))
        for (const auto& [key, value] : set->items())
            if (isReadAttribute(key))
                object.attributes.set(key, value);
    const ListDefinition& definition = *properties.definition();
    const AttributeList* declared = found.column >= 0 ? &definition.columns[size_t(found.column)].attributes
        : found.compute >= 0                          ? &definition.computes[size_t(found.compute)].attributes
                                                      : nullptr;
    if (declared)
        for (const auto& [key, value] : declared->items())
            if (isReadAttribute(key) && !object.attributes.contains(key))
                object.attributes.append(key, value);
    return object;
}

// The objects as the list's properties hold them.
std::vector<LayoutObject> objectsOf(const ListProperties& properties)
{
    std::vector<LayoutObject> objects;
    for (const QString& name : properties.objectNames()) {
        const std::optional<ListProperties::Object> found = properties.object(name);
        // A name without a layout object, such as a column the layout leaves out, has nothing to
        // print.
        if (!found || !found->layout)
            continue;
        objects.push_back(objectOf(properties, *found));
    }
    return objects;
}

} // namespace

// Keeps a pointer to the definition, which must outlive the layout and its copies. The unit is
// read first because unitsY() depends on it for the band heights.
ReportLayout::ReportLayout(const ListDefinition& definition, const ListProperties* properties)
    : m_definition(&definition)
{
    m_pixels = definition.properties.value(u"units", QString()).trimmed().compare(u"pixels", Qt::CaseInsensitive) == 0;
    for (const Band& band : definition.bands) {
        const int index = addBand(band.name);
        m_bands[size_t(index)].height = unitsY(band.height);
    }
    const std::vector<LayoutObject> changed = properties ? objectsOf(*properties) : std::vector<LayoutObject>{};
    for (const LayoutObject& object : properties ? changed : definition.objects) {
        ReportObject compiled = compile(object);
        // addBand() grows m_bands only for a name not yet there, so a larger count afterwards
        // means that this object brought the band in.
        const size_t bands = m_bands.size();
        compiled.band = addBand(object.band.isEmpty() ? QStringLiteral("detail") : object.band);
        if (m_bands.size() > bands)
            m_bands.back().declared = false;
        // Taken after addBand(), whose push_back may move the bands and leave an earlier reference
        // dangling.
        ReportBand& band = m_bands[size_t(compiled.band)];
        const int index = int(m_objects.size());
        band.objects.push_back(index);
        if (compiled.kind == ReportObject::Kind::Report)
            band.reports.push_back(index);
        // A band the definition does not declare is as tall as its objects reach.
        if (!band.declared) {
            // With one object at y 20 and height 60 and another at y 100 and height 16, the band
            // grows to 80 and then to 116. A line reaches as far as the lower of its two ends.
            const int bottom = compiled.kind == ReportObject::Kind::Line
                ? unitsY(std::max(compiled.y1.defaultInteger(0), compiled.y2.defaultInteger(0)))
                : unitsY(compiled.y.defaultInteger(0) + compiled.height.defaultInteger(0));
            band.height = std::max(band.height, bottom);
        }
        m_objects.push_back(std::move(compiled));
    }
    // Runs last, because it looks through the finished objects for placed columns and for
    // headings.
    placeUnplacedColumns();
}

// A list that places none of its columns prints every shown column left to right,
// under its heading, at the widths the grid gives them; a graph prints none.
void ReportLayout::placeUnplacedColumns()
{
    // A graph draws its rows as its chart.
    if (m_definition->style == u"graph")
        return;
    // One placed column or computed field is enough to leave the whole layout as it was designed.
    for (const ReportObject& object : m_objects)
        if (object.kind == ReportObject::Kind::Column || object.kind == ReportObject::Kind::Compute)
            return;
    const ListDefinition& definition = *m_definition;
    // Set even if every column turns out hidden; from here on withObjectsRead() refuses to patch
    // this layout.
    m_placedColumns = true;
    // A detail band added here stays marked as declared, so its height is the one set below and
    // does not follow its objects.
    const int detail = addBand(QStringLiteral("detail"));
    if (m_bands[size_t(detail)].height == 0)
        m_bands[size_t(detail)].height = 76;   // the grid's row
    // Lengths are worked out in pixels and written in the definition's own units.
    auto across = [this](int pixels) { return QString::number(m_pixels ? pixels : rt::units::xFromPixels(pixels)); };
    auto down = [this](int pixels) { return QString::number(m_pixels ? pixels : rt::units::yFromPixels(pixels)); };
    auto fixed = [&definition](const QString& value) { return RowProperty::of(value, definition); };
    // Starts at 2 pixels and leaves 5 between columns: widths of 80 and 50 put the columns at 2
    // and 87, and the next one at 142. Hidden columns are skipped before x moves and leave no gap.
    int x = 2;
    for (const ListColumn& column : definition.columns) {
        if (column.visible.trimmed() == u"0")
            continue;
        const int width = column.unplacedWidthPixels();
        LayoutObject placed;
        placed.name = column.name;
        placed.kind = QStringLiteral("column");
        placed.band = QStringLiteral("detail");
        placed.attributes.append(QStringLiteral("x"), across(x));
        placed.attributes.append(QStringLiteral("y"), down(1));
        placed.attributes.append(QStringLiteral("width"), across(width));
        placed.attributes.append(QStringLiteral("height"), down(16));
        // Compiled like an object of the layout, so the column's own format, code table and
        // visibility apply to it as well.
        ReportObject compiled = compile(placed);
        compiled.band = detail;
        m_bands[size_t(detail)].objects.push_back(int(m_objects.size()));
        m_objects.push_back(std::move(compiled));
        // Its heading, when the definition gives one without a place of its own.
        const int heading = objectIndex(QString(column.name + QStringLiteral("_t")));
        // A heading that has an x keeps its place, size and alignment. One without takes the
        // column's x and width, and its band is made at least 80 units tall.
        if (heading >= 0 && !m_objects[size_t(heading)].x.isSet()) {
            ReportObject& text = m_objects[size_t(heading)];
            text.x = fixed(across(x));
            text.y = fixed(down(2));
            text.width = fixed(across(width));
            text.height = fixed(down(16));
            text.align = text.align.value_or(ReportPrimitive::Align::Center);
            ReportBand& band = m_bands[size_t(text.band)];
            band.height = std::max(band.height, 80);
        }
        x += width + 5;
    }
}

// Returns a patched copy or null, and null tells the caller to build the layout anew. Each check
// below rules out a change that would touch more than the object itself.
std::shared_ptr<const ReportLayout> ReportLayout::withObjectsRead(const ListProperties& properties,
                                                                 const QStringList& objects) const
{
    // The columns and headings got their geometry from placeUnplacedColumns(), which compiling a
    // single object again would not restore.
    if (m_placedColumns)
        return nullptr;
    // The copy takes the changes, so whoever still holds this layout sees no difference.
    auto read = std::make_shared<ReportLayout>(*this);
    for (const QString& name : objects) {
        const std::optional<ListProperties::Object> found = properties.object(name);
        const int index = objectIndex(name);
        if (!found)
            return nullptr;
        if (!found->layout) {
            // A column or computed field the layout leaves out has no object to read.
            if (index >= 0)
                return nullptr;
            continue;
        }
        // The object exists in the properties but not here, so it was created since and would need
        // a place in its band.
        if (index < 0)
            return nullptr;
        // objectIndex() finds the first of several objects with one name, so with a second one it
        // is not certain which of them was read.
        for (size_t other = size_t(index) + 1; other < m_objects.size(); ++other)
            if (m_objects[other].name.compare(name, Qt::CaseInsensitive) == 0)
                return nullptr;
        const LayoutObject object = objectOf(properties, *found);
        const ReportObject& was = m_objects[size_t(index)];
        const ReportBand& band = m_bands[size_t(was.band)];
        const QString bandName = object.band.isEmpty() ? QStringLiteral("detail") : object.band;
        // Only a declared band has a height that does not depend on its objects. An empty band
        // name means detail here just as in the constructor, so such an object does not count as
        // moved.
        if (!band.declared || band.name.compare(bandName, Qt::CaseInsensitive) != 0)
            return nullptr;
        ReportObject compiled = compile(object);
        // The band's list of nested reports was built from the kinds, and so was the choice
        // whether to place columns.
        if (compiled.kind != was.kind)
            return nullptr;
        // compile() leaves band at -1; the index stays valid because the copy has the same bands
        // in the same order.
        compiled.band = was.band;
        read->m_objects[size_t(index)] = std::move(compiled);
    }
    return read;
}

// Returns the existing band for a name in any letter case, so that no two bands share a name.
// Adding one may move m_bands, which ends references into it.
int ReportLayout::addBand(const QString& name)
{
    const int found = bandIndex(name);
    if (found >= 0)
        return found;
    ReportBand band;
    band.name = name.toLower();
    m_bands.push_back(std::move(band));
    return int(m_bands.size()) - 1;
}

int ReportLayout::bandIndex(QStringView name) const
{
    for (size_t i = 0; i < m_bands.size(); ++i)
        if (m_bands[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int ReportLayout::objectIndex(QStringView name) const
{
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Group bands are found by their numbered name: level 2 looks for "header.2", and -1 comes back
// when the definition has none.
int ReportLayout::groupHeader(int level) const
{
    return bandIndex(QString(QStringLiteral("header.") + QString::number(level)));
}

int ReportLayout::groupTrailer(int level) const
{
    return bandIndex(QString(QStringLiteral("trailer.") + QString::number(level)));
}

int ReportLayout::flowBand(rt::expr::FlowBand::Kind kind, int level) const
{
    using Kind = rt::expr::FlowBand::Kind;
    switch (kind) {
    case Kind::GroupHeader: return groupHeader(level);
    case Kind::GroupTrailer: return groupTrailer(level);
    case Kind::Summary: return summary();
    case Kind::Detail: break;
    }
    // The detail kind leaves the switch by its break and ends here.
    return detail();
}

// Measures from the left edge to the farthest right end, using default values since no row is at
// hand. An object at 100 with width 300 reaches 400, and a line from 500 back to 20 reaches 500.
// With no shown objects the result is 0.
int ReportLayout::width() const
{
    int right = 0;
    for (const ReportObject& object : m_objects) {
        if (!object.visible.defaultFlag(true))
            continue;
        // Added up in 64 bits and converted once as a sum; a negative width counts as 0, so it
        // cannot pull the reach left of x.
        const qint64 reach = object.kind == ReportObject::Kind::Line
            ? std::max(object.x1.defaultInteger(0), object.x2.defaultInteger(0))
            : object.x.defaultInteger(0) + std::max<qint64>(0, object.width.defaultInteger(0));
        right = std::max(right, unitsX(reach));
    }
    return right;
}

int ReportLayout::unitsX(qint64 length) const
{
    return m_pixels ? rt::units::xFromPixels(int(length)) : int(length);
}

int ReportLayout::unitsY(qint64 length) const
{
    return m_pixels ? rt::units::yFromPixels(int(length)) : int(length);
}

// Fills in everything but the band, which the caller sets. Lengths stay in the definition's units
// here; unitsX() and unitsY() convert them when they are used.
ReportObject ReportLayout::compile(const LayoutObject& object) const
{
    const ListDefinition& definition = *m_definition;
    const AttributeList& a = object.attributes;
    auto property = [&](QStringView key) { return RowProperty::of(a.value(key), definition); };

    ReportObject compiled;
    compiled.name = object.name;
    compiled.kind = kindOf(object.kind);
    compiled.x = property(u"x");
    compiled.y = property(u"y");
    compiled.width = property(u"width");
    compiled.height = property(u"height");
    compiled.x1 = property(u"x1");
    compiled.y1 = property(u"y1");
    compiled.x2 = property(u"x2");
    compiled.y2 = property(u"y2");
    compiled.text = property(u"text");
    compiled.textColor = property(u"color");
    // Rectangles and ellipses take their fill from the brush, other kinds from the background
    // colour.
    compiled.fillColor = property(compiled.kind == ReportObject::Kind::Rectangle || compiled.kind == ReportObject::Kind::Ellipse
                                      ? u"brush.color"
                                      : u"background.color");
    compiled.penColor = property(u"pen.color");
    compiled.penWidth = property(u"pen.width");
    const QString mode = a.value(u"background.mode", QString()).trimmed().toLower();
    compiled.transparent = mode == u"transparent" || mode == u"1";
    compiled.filename = a.value(u"filename", QString());
    compiled.showsPicture = isYes(a.value(u"picture"));
    compiled.align = alignOf(a.value(u"alignment"));
    compiled.border = borderOf(a.value(u"border"));

    compiled.font = rt::widgets::declaredFont([&a](QStringView key) { return a.value(key); })
                        .value_or(rt::widgets::ControlFont{});

    // Kept as an optional so that a value on the object itself wins; only when it is absent does
    // the column's declaration decide, for a column or for its heading.
    std::optional<QString> visible = a.value(u"visible");
    if (compiled.kind == ReportObject::Kind::Column) {
        const int column = definition.columnIndex(object.name);
        const ListColumn& declared = definition.columns[size_t(column)];
        compiled.column = column;
        // The object's own format comes first, then the column's declared one, then an empty
        // string.
        compiled.format = a.value(u"format", declared.attributes.value(u"format", QString()));
        compiled.showsCode = !declared.codeTable.isEmpty() || declared.dropDown.has_value();
        if (!visible)
            visible = declared.visible;
    } else if (compiled.kind == ReportObject::Kind::Compute) {
        const int compute = definition.computeIndex(object.name);
        // Computed fields are numbered after the columns: with 5 columns, the computed field at
        // index 1 gets number 6.
        compiled.column = int(definition.columns.size()) + compute;
        compiled.format = a.value(u"format", definition.computes[size_t(compute)].format);
    } else if (compiled.kind == ReportObject::Kind::Text && !visible && object.name.endsWith(u"_t")) {
        // The heading of a hidden column is hidden with it.
        const int column = definition.columnIndex(QStringView(object.name).chopped(2));
        if (column >= 0 && definition.columns[size_t(column)].visible.trimmed() == u"0")
            visible = QStringLiteral("0");
    } else if (compiled.kind == ReportObject::Kind::Report) {
        for (size_t i = 0; i < definition.reports.size(); ++i)
            if (definition.reports[i].object.compare(object.name, Qt::CaseInsensitive) == 0)
                compiled.report = int(i);
    }
    compiled.visible = RowProperty::of(visible, definition);
    // The format is parsed once here and shared by copies of the object, instead of being parsed
    // for each row.
    if (compiled.column >= 0)
        compiled.display = std::make_shared<const rt::text::DisplayFormat>(compiled.format);
    return compiled;
}

// A single object that reads something else makes this false; a layout without objects gives true.
bool ReportLayout::readsOnlyRows() const
{
    return std::all_of(m_objects.begin(), m_objects.end(), [](const ReportObject& object) { return object.readsOnlyRows(); });
}

} // namespace rt::list
