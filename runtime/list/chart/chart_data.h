#pragma once

#include "graph_spec.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rt::expr {
class EvalContext;
}

namespace rt::list {

// What a chart shows of a list's rows: one category and one value per row, in row
// order, with the chart's texts. The window's view, the preview and the PDF all draw
// from this.
struct ChartData {
    QString title;
    QString categoryLabel;
    QString valueLabel;
    QString seriesLabel;
    QStringList categories;
    QList<double> values;       // a null value stands as 0
    bool solid = false;         // the columns drawn as three-dimensional solids (a 3-D kind)

    // The rows of `rows` as `spec` names their columns; a column the rows lack gives
    // empty categories or zero values.
    static ChartData of(const GraphSpec& spec, const rt::expr::EvalContext& rows);
};

} // namespace rt::list
