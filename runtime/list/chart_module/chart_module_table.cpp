// The module's one export: the table the list engine calls through (list/chart/chart_module.h).
#include "chart_painting.h"
#include "chart_view.h"

#include "list/chart/chart_module.h"

namespace {

rt::list::ListPresenter* newPresenter(const QString& name, std::function<rt::list::ChartData()> rows, QWidget* parent)
{
    return new rt::list::ChartView(name, std::move(rows), parent);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const rt::list::ChartModule* kestravaChartModule()
{
    static const rt::list::ChartModule module{newPresenter, rt::list::paintChart};
    return &module;
}
