#pragma once

#include "ui/window.h"

namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class RadioButton;
class StaticText;
}

namespace production {

// What one of the two yearly chart windows shows: its texts and, per measure, the chart
// and the table definitions over its view.
struct ChartWindowKind {
    QString title;
    QString firstMeasure;            // rb_1
    QString secondMeasure;           // rb_2
    QString firstChart, firstTable;
    QString secondChart, secondTable;
};

const ChartWindowKind& productionCharts();   // w_sctb
const ChartWindowKind& salesCharts();        // w_xstb

// A year of figures as a table above a chart of stacked columns, one column per row: the
// measure buttons load the other pair of definitions and read the year again; 检索 reads
// the year the edit holds. The window only reads.
class ChartWindow : public rt::Window {
    Q_OBJECT

public:
    ChartWindow(const ChartWindowKind& kind, const rt::Clock& clock);

    rt::list::ListControl* dw_2;     // the table
    rt::widgets::CommandButton* cb_2;   // 退出
    rt::widgets::CommandButton* cb_1;   // 检索
    rt::widgets::RadioButton* rb_2;
    rt::widgets::RadioButton* rb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;        // the year
    rt::list::ListControl* dw_1;     // the chart
    rt::widgets::GroupBox* gb_1;

protected:
    long open() override;

private:
    void retrieve();
    void loadPair(bool first);

    const ChartWindowKind& m_kind;
    const rt::Clock& m_clock;
};

} // namespace production
