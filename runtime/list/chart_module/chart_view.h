#pragma once

#include "list/chart/chart_data.h"
#include "list/views/list_presenter.h"

#include <QChartView>

#include <functional>

namespace rt::list {

// A graph definition shown in a window: its chart over what `rows` reads of the list,
// drawn anew at each refresh() (the list engine calls it whenever the rows change).
class ChartView : public QChartView, public ListPresenter {
    Q_OBJECT
public:
    ChartView(const QString& name, std::function<ChartData()> rows, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showCurrent(int, int) override {}
    QWidget* editorAt(int, int) const override { return nullptr; }
    void focusCurrent() override { setFocus(); }
    void scrollToRow(int) override {}
    QRect objectRect(int row, QStringView name) const override;
    void refresh() override;

private:
    std::function<ChartData()> m_rows;
};

} // namespace rt::list
