#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class Line;
class RadioButton;
class StaticText;
}

namespace documents {

// 销售排行: customers (d_xsph) or products (d_xsph_sp) ranked by the amount or the quantity of
// their sales less their returns over a period of document dates. The grouping buttons change
// the list and read it again; the measure buttons only sort the rows already read. Printing
// hands the rows as shown to the common preview.
class w_xsph : public rt::Window {
    Q_OBJECT

public:
    explicit w_xsph(const rt::Clock& clock);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;   // start date
    rt::widgets::StaticText* st_2;
    rt::widgets::Line* ln_1;
    rt::widgets::EditMask* em_2;   // end date
    rt::widgets::GroupBox* gb_2;
    rt::widgets::RadioButton* rb_2;   // 金额排行
    rt::widgets::RadioButton* rb_1;   // 数量排行
    rt::widgets::GroupBox* gb_3;
    rt::widgets::RadioButton* rb_3;   // 按客户
    rt::widgets::RadioButton* rb_4;   // 按商品
    rt::widgets::CommandButton* cb_1;   // 检索[&F]
    rt::widgets::CommandButton* cb_2;   // 打印[&P]
    rt::widgets::CommandButton* cb_3;   // 退出[&W]
    common::uo_dwsort* dw_1;

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void cb_1_clicked();
    void cb_2_clicked();
    void sortByMeasure();
    void showGrouping();
    QString definitionShown() const;
    QString reportTitle() const;

    const rt::Clock& m_clock;
};

} // namespace documents
