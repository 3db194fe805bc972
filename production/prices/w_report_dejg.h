#pragma once

#include "ui/window.h"

namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class RadioButton;
}

namespace production {

// 混凝土定额价格表打印: the quota price table of cpxx in the layout of the working month
// (the older one up to 200503), narrowed to a product class and printed as shown. Typed
// values print but are never saved.
class w_report_dejg : public rt::Window {
    Q_OBJECT

public:
    w_report_dejg();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::RadioButton* rb_1;   // 全部
    rt::widgets::RadioButton* rb_2;   // 非泵送砼
    rt::widgets::RadioButton* rb_3;   // 泵送砼
    rt::widgets::RadioButton* rb_4;   // 水下砼和道路砼
    rt::widgets::CommandButton* cb_3;   // 打印
    rt::widgets::CommandButton* cb_2;   // 退出
    rt::list::ListControl* dw_1;

    // The layout of the working month.
    static QString layoutName();

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void narrow(const QString& filter, bool sort);
    void print();
};

} // namespace production
