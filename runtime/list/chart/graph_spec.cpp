/*
 * Reads a chart's settings out of a layout object's attributes, where an absent attribute becomes
 * an empty string. A definition is searched in object order and the search stops at its first
 * graph.
 */
#include "graph_spec.h"

#include "list/def/layout_object.h"
#include "list/def/list_definition.h"

namespace rt::list {

GraphSpec GraphSpec::of(const LayoutObject& object)
{
    const AttributeList& a = object.attributes;
    GraphSpec spec;
    spec.name = object.name;
    // Only the type has a real default, and it lacks the "3d" ending, so an undeclared type draws
    // flat columns.
    spec.type = a.value(u"type", QStringLiteral("stackedcolumn"));
    spec.category = a.value(u"category", QString());
    spec.value = a.value(u"value", QString());
    spec.title = a.value(u"title", QString());
    spec.categoryLabel = a.value(u"category.label", QString());
    spec.valueLabel = a.value(u"value.label", QString());
    spec.seriesLabel = a.value(u"series.label", QString());
    return spec;
}

std::optional<GraphSpec> GraphSpec::find(const ListDefinition& definition)
{
    for (const LayoutObject& object : definition.objects) {
        if (object.kind == u"graph")
            return of(object);
    }
    return std::nullopt;
}

} // namespace rt::list
