#include "chart_presenter.h"

#include "list/chart/chart_data.h"
#include "list/chart/chart_drawing.h"
#include "list/store/list_store.h"

namespace rt::list {

ChartPresenter::ChartPresenter(ListStore& store, GraphSpec spec, QWidget* parent)
    : QChartView(parent), m_store(store), m_spec(std::move(spec))
{
    setObjectName(m_spec.name);
    setRenderHint(QPainter::Antialiasing);
    connect(&m_store, &ListStore::rowsReset, this, [this] { refresh(); });
    connect(&m_store, &ListStore::rowsInserted, this, [this] { refresh(); });
    connect(&m_store, &ListStore::rowsRemoved, this, [this] { refresh(); });
    connect(&m_store, &ListStore::valueChanged, this, [this] { refresh(); });
    refresh();
}

QRect ChartPresenter::objectRect(int row, QStringView name) const
{
    return row == 0 && name.compare(m_spec.name, Qt::CaseInsensitive) == 0 ? rect() : QRect();
}

void ChartPresenter::refresh()
{
    QChart* old = chart();
    setChart(makeChart(ChartData::of(m_spec, m_store.context())));
    delete old;
}

} // namespace rt::list
