#pragma once

#include "list_presenter.h"
#include "list/chart/graph_spec.h"

#include <QChartView>

namespace rt::list {

class ListStore;

// A graph definition shown in a window: its chart over the list's rows, drawn anew
// whenever the rows change (a retrieve, an insert, an edit).
class ChartPresenter : public QChartView, public ListPresenter {
    Q_OBJECT
public:
    ChartPresenter(ListStore& store, GraphSpec spec, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showCurrent(int, int) override {}
    QWidget* editorAt(int, int) const override { return nullptr; }
    void focusCurrent() override { setFocus(); }
    void scrollToRow(int) override {}
    QRect objectRect(int row, QStringView name) const override;
    void refresh() override;

private:
    ListStore& m_store;
    GraphSpec m_spec;
};

} // namespace rt::list
