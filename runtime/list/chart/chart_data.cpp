/*
 * Turns a list's rows into plain chart data, copying the texts from the spec and reading two
 * columns by name. Both lists gain one entry per row, so categories and values stay aligned by
 * index.
 */
#include "chart_data.h"

#include "list/expr/column_names.h"
#include "list/expr/eval_context.h"
#include "text/display_format.h"

namespace rt::list {

ChartData ChartData::of(const GraphSpec& spec, const rt::expr::EvalContext& rows)
{
    ChartData data;
    data.title = spec.title;
    data.categoryLabel = spec.categoryLabel;
    data.valueLabel = spec.valueLabel;
    data.seriesLabel = spec.seriesLabel;
    data.solid = spec.type.endsWith(u"3d", Qt::CaseInsensitive);
    const int category = rows.columns().indexOf(spec.category);
    const int value = rows.columns().indexOf(spec.value);
    // Rows count from 1 but column indexes from 0, so -1 marks a missing column.
    for (int row = 1; row <= rows.rowCount(); ++row) {
        data.categories << (category >= 0 ? rt::text::formatValue(rows.value(row, category), QString()).trimmed()
                                          : QString());
        data.values << (value >= 0 ? rows.value(row, value).toDecimal().toDouble() : 0.0);
    }
    return data;
}

} // namespace rt::list
