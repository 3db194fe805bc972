#pragma once

#include "common/autosize/w_autosize.h"

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class EditMask;
class GroupBox;
class RadioButton;
class StaticText;
}

namespace masterdata {

// What tells the category summary from the report by material: its title, heading, the one
// layout it shows and its department columns; the choices it disables.
struct MaterialReportLook {
    QString title;
    int headingWidth = 1042;
    bool byCategory = false;
};

// 物资收，发，存月度报表: one business month's receipts, issues and stock of every material, in
// quantities or amounts, with the issues of up to ten departments, for all categories or one.
// It opens on the business month that ended last before today, already computed.
class w_kcbb : public common::w_autosize {
    Q_OBJECT

public:
    explicit w_kcbb(const rt::Clock& clock);

    common::uo_dwsort* dw_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::StaticText* st_2;
    rt::widgets::RadioButton* rb_1;
    rt::widgets::RadioButton* rb_2;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::list::ListControl* dw_bmxx;
    rt::widgets::CommandButton* cb_5;
    rt::widgets::GroupBox* gb_1;

    // The month of the last run, "yyyy年mm月".
    const QString& ls_ny() const { return m_ls_ny; }

protected:
    w_kcbb(const rt::Clock& clock, MaterialReportLook look);
    long open() override;

private:
    void run();
    void print();
    QString reportTitle() const;
    void showLayout(const QString& definition);
    void setText(const QString& object, const QString& text);

    const rt::Clock& m_clock;
    MaterialReportLook m_look;
    QString m_ls_ny;
};

} // namespace masterdata
