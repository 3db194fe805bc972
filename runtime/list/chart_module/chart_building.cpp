/*
 * Assembles a chart from plain data with one bar set in one stacked series. The series joins the
 * chart before the axes are attached to it, and the solids come last because they read the
 * finished series and set.
 */
#include "chart_building.h"

#include "column_solids.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace rt::list {

QChart* makeChart(const ChartData& data)
{
    auto* chart = new QChart;
    chart->setTitle(data.title);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    // Qt reports -1 points for a font sized in pixels, so the floor of 10 also keeps the size
    // valid.
    titleFont.setPointSizeF(std::max(10.0, titleFont.pointSizeF() * 1.3));
    chart->setTitleFont(titleFont);
    chart->legend()->setVisible(!data.seriesLabel.isEmpty());
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setAnimationOptions(QChart::NoAnimation);

    auto* set = new QBarSet(data.seriesLabel);
    set->append(data.values);
    auto* series = new QStackedBarSeries;
    series->append(set);
    chart->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(data.categories);
    categories->setTitleText(data.categoryLabel);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);

    auto* values = new QValueAxis;
    values->setTitleText(data.valueLabel);
    double top = 0;
    double bottom = 0;
    for (double v : data.values) {
        top = std::max(top, v);
        bottom = std::min(bottom, v);
    }
    // Both ends start at 0, so the axis includes zero: values -5 and -3 give -5 to 0. With no
    // values or only zeros the range becomes 0 to 1 instead of collapsing.
    values->setRange(bottom, top > bottom ? top : bottom + 1);
    values->applyNiceNumbers();
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    if (data.solid)
        new ColumnSolids(chart, series, set);   // the chart owns it
    return chart;
}

} // namespace rt::list
