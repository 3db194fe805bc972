#pragma once

#include <QString>

#include <optional>

namespace rt::list {

struct ListDefinition;
struct LayoutObject;

// The chart a graph definition holds: a layout object of kind `graph` (`gr_1`) naming
// its category column, its value column, its title and the labels of its axes.
//
//   gr_1 graph band=header x=0 y=0 width=3000 height=1400 type=stackedcolumn3d
//        category=ny value=scsl title="…" category.label="…" value.label="…" series.label="…"
//
// Every row is one column standing over its category; a 3-D kind (its type ending in
// "3d") draws the columns as solids, any other flat.
struct GraphSpec {
    QString name;
    QString type;
    QString category;
    QString value;
    QString title;
    QString categoryLabel;
    QString valueLabel;
    QString seriesLabel;

    static GraphSpec of(const LayoutObject& object);
    // The definition's first graph object, none when it holds no chart.
    static std::optional<GraphSpec> find(const ListDefinition& definition);
};

} // namespace rt::list
