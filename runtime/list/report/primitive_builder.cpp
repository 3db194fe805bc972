/*
 * Evaluates a layout object for one row and appends the resulting primitives, in layout units
 * offset by the band's origin. build() sets the fields common to all kinds, then finishes lines,
 * shapes, pictures and charts in its switch; the other kinds go on to the text part at the end. A
 * group box passes through both and gives two primitives. The layout, context and run-time texts
 * are held by reference or pointer, so they must outlive the builder.
 */
#include "primitive_builder.h"

#include "report_context.h"
#include "list/chart/chart_data.h"
#include "text/display_format.h"

#include <algorithm>

namespace rt::list {
namespace {

using Kind = ReportObject::Kind;

} // namespace

int PrimitiveBuilder::top(const ReportObject& object, int row) const
{
    // A line has no y of its own and may run upwards, so its upper end counts.
    if (object.kind == Kind::Line)
        return m_layout.unitsY(std::min(object.y1.integer(m_context, row, 0), object.y2.integer(m_context, row, 0)));
    return m_layout.unitsY(object.y.integer(m_context, row, 0));
}

QRect PrimitiveBuilder::rectOf(const ReportObject& object, int row, QPoint origin) const
{
    const int x = m_layout.unitsX(object.x.integer(m_context, row, 0));
    const int y = m_layout.unitsY(object.y.integer(m_context, row, 0));
    // A negative width or height becomes 0, while x and y may stay negative.
    const int width = std::max(0, m_layout.unitsX(object.width.integer(m_context, row, 0)));
    const int height = std::max(0, m_layout.unitsY(object.height.integer(m_context, row, 0)));
    return QRect(origin.x() + x, origin.y() + y, width, height);
}

std::shared_ptr<const ChartData> PrimitiveBuilder::chartOf(const ReportObject& object) const
{
    const ListDefinition& definition = m_context.definition();
    // The chart is made from the definition's own object of this name; without one the result is
    // null, and build() still appends the chart primitive.
    const int index = definition.objectIndex(object.name);
    if (index < 0)
        return nullptr;
    return std::make_shared<const ChartData>(ChartData::of(GraphSpec::of(definition.objects[index]), m_context));
}

QString PrimitiveBuilder::textOf(const ReportObject& object, int row, rt::Value* value) const
{
    switch (object.kind) {
    // The value is handed out even where the text comes from the lookup, because build() aligns by
    // it. Other kinds leave it untouched.
    case Kind::Column:
    case Kind::Compute:
        *value = m_context.value(row, object.column);
        if (object.showsCode)
            return m_context.lookupDisplay(row, object.column);
        return object.display ? object.display->format(*value) : rt::text::formatValue(*value, object.format);
    default:
        break;
    }
    // A run-time text wins over the designed one even when it is empty. Keys are lower case, so
    // the object's name is folded first.
    if (m_texts) {
        const auto found = m_texts->constFind(object.name.toLower());
        if (found != m_texts->constEnd())
            return *found;
    }
    return object.text.text(m_context, row);
}

void PrimitiveBuilder::build(const ReportObject& object, int row, QPoint origin, const QString& report,
                             std::vector<ReportPrimitive>& out) const
{
    if (object.kind == Kind::Button || object.kind == Kind::Report)
        return;
    if (!object.visible.flag(m_context, row, true))
        return;

    ReportPrimitive primitive;
    primitive.object = object.name;
    primitive.band = m_layout.band(object.band).name;
    primitive.report = report;
    primitive.row = row;
    // Only the colours are read in this context; visibility, position and size still see the
    // current row through m_context.
    const rt::expr::EvalContext& paper = m_context.withoutCurrentRow();
    primitive.penColor = object.penColor.integer(paper, row, 0);
    primitive.penWidth = std::max(0, m_layout.unitsX(object.penWidth.integer(m_context, row, 0)));
    if (!object.transparent)
        primitive.fillColor = object.fillColor.integer(paper, row, -1);

    switch (object.kind) {
    case Kind::Line:
        primitive.kind = ReportPrimitive::Kind::Line;
        primitive.from = origin + QPoint(m_layout.unitsX(object.x1.integer(m_context, row, 0)),
                                         m_layout.unitsY(object.y1.integer(m_context, row, 0)));
        primitive.to = origin + QPoint(m_layout.unitsX(object.x2.integer(m_context, row, 0)),
                                       m_layout.unitsY(object.y2.integer(m_context, row, 0)));
        primitive.fillColor = -1;
        out.push_back(std::move(primitive));
        return;
    case Kind::Rectangle:
    case Kind::Ellipse:
        primitive.kind = object.kind == Kind::Rectangle ? ReportPrimitive::Kind::Rectangle : ReportPrimitive::Kind::Ellipse;
        primitive.rect = rectOf(object, row, origin);
        out.push_back(std::move(primitive));
        return;
    case Kind::Picture:
        primitive.kind = ReportPrimitive::Kind::Picture;
        primitive.rect = rectOf(object, row, origin);
        primitive.picture = object.filename;
        out.push_back(std::move(primitive));
        return;
    case Kind::Graph:
        primitive.kind = ReportPrimitive::Kind::Chart;
        primitive.rect = rectOf(object, row, origin);
        primitive.fillColor = -1;
        primitive.chart = chartOf(object);
        out.push_back(std::move(primitive));
        return;
    case Kind::GroupBox: {
        // The frame is a copy because the primitive itself goes on to become the caption.
        // Appending it first puts it before the caption in the list.
        ReportPrimitive frame = primitive;
        frame.kind = ReportPrimitive::Kind::Rectangle;
        frame.rect = rectOf(object, row, origin);
        frame.fillColor = -1;
        out.push_back(std::move(frame));
        break;   // its caption follows as a text along the top edge
    }
    default:
        break;
    }

    primitive.kind = ReportPrimitive::Kind::Text;
    primitive.rect = rectOf(object, row, origin);
    primitive.isValue = object.kind == Kind::Column || object.kind == Kind::Compute;
    primitive.text = textOf(object, row, &primitive.value);
    // Moves only the caption, as the frame is already stored. A box 400 wide at x 100 gets a
    // caption 336 wide at x 132, 32 units in from either side; a box narrower than 64 gets width
    // 0.
    if (object.kind == Kind::GroupBox) {
        // The caption stands inside the frame's top-left corner, in layout units.
        primitive.rect.setHeight(std::min(primitive.rect.height(), 64));
        primitive.rect.translate(32, 8);
        primitive.rect.setWidth(std::max(0, primitive.rect.width() - 64));
        primitive.fillColor = -1;
    }
    // The text just computed serves as the picture's name, so this has to come after textOf().
    // Font, alignment and border are not set for it.
    if (object.showsPicture) {
        primitive.kind = ReportPrimitive::Kind::Picture;
        primitive.picture = primitive.text;
        out.push_back(std::move(primitive));
        return;
    }
    // Without a designed alignment numbers go right and the rest left, judged by the value and not
    // by the formatted text.
    primitive.font = object.font;
    primitive.align = object.align.value_or(primitive.value.isNumber() ? ReportPrimitive::Align::Right
                                                                       : ReportPrimitive::Align::Left);
    // A text whose box holds two lines or more of its font wraps in it, as a side heading
    // over several rows ("供应商" in a box two characters wide) does.
    const int lineUnits = std::max(1, object.font.points) * 96 / 72 * 4;
    // The line height is worked out in whole pixels, then times 4: 10 points give 960 / 72 = 13
    // pixels, so 52 units, and a text wraps from a height of 104. Columns and computed fields wrap
    // only when their text holds a line break.
    primitive.wordWrap = primitive.text.contains(u'\n') ||
                         (object.kind == Kind::Text && primitive.rect.height() >= 2 * lineUnits);
    primitive.textColor = object.textColor.integer(paper, row, 0);
    primitive.border = object.border;
    out.push_back(std::move(primitive));
}

} // namespace rt::list
