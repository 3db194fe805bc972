/*
 * Builds a graph's presenter, either the charts module's, which draws on the store through a
 * callback and is refreshed by the store's signals, or an empty widget that needs neither.
 */
#include "chart_presenter.h"

#include "list_presenter.h"

#include "list/chart/chart_data.h"
#include "list/chart/chart_module.h"
#include "list/store/list_store.h"

#include <QWidget>

namespace rt::list {
namespace {

// The graph's place when the charts module cannot be loaded: named as the graph, empty.
class EmptyChartPlace : public QWidget, public ListPresenter {
public:
    EmptyChartPlace(const QString& name, QWidget* parent) : QWidget(parent) { setObjectName(name); }

    QWidget* widget() override { return this; }
    void showCurrent(int, int) override {}
    QWidget* editorAt(int, int) const override { return nullptr; }
    void focusCurrent() override { setFocus(); }
    void scrollToRow(int) override {}
    QRect objectRect(int, QStringView) const override { return {}; }
    void refresh() override {}
};

} // namespace

ListPresenter* newChartPresenter(ListStore& store, const GraphSpec& spec, QWidget* parent)
{
    const ChartModule* module = chartModule();
    if (!module)
        return new EmptyChartPlace(spec.name, parent);
    // The callback copies `spec` but holds `store` by reference, so the store must outlive every
    // call of it.
    ListPresenter* presenter = module->newPresenter(
        spec.name, [&store, spec] { return ChartData::of(spec, store.context()); }, parent);
    // As the context of the connections below, the view ends them when it is destroyed; `refresh`
    // holds a bare pointer, so the presenter must live as long as the view.
    QWidget* view = presenter->widget();
    const auto refresh = [presenter] { presenter->refresh(); };
    QObject::connect(&store, &ListStore::rowsReset, view, refresh);
    QObject::connect(&store, &ListStore::rowsInserted, view, refresh);
    QObject::connect(&store, &ListStore::rowsRemoved, view, refresh);
    QObject::connect(&store, &ListStore::valueChanged, view, refresh);
    return presenter;
}

} // namespace rt::list
