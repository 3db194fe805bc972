#pragma once

#include "frame/report_frame.h"

#include "db/sql_status.h"

namespace rt::widgets {
class DropDownListBox;
}

namespace reports {

// 销售利润报表: the sale and return lines of a period with their profit, narrowed to a major
// category and a warehouse, with the sums of the rows shown. The cost is the one cell that
// takes input; 保存 writes the edited costs to their lines, for an operator with the modify
// right, in one transaction.
class w_xslr : public ReportFrame {
    Q_OBJECT

public:
    explicit w_xslr(const rt::Clock& clock);

    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_1;   // major category
    rt::widgets::StaticText* st_4;
    rt::widgets::DropDownListBox* ddlb_2;   // warehouse
    rt::widgets::CommandButton* cb_4;   // 保存

protected:
    long open() override;
    void retrieve() override;
    void print() override;

private:
    void save();
    // The edited costs of the rows shown and filtered, each by its line, then the commit: the
    // first refusal, or the commit's outcome.
    rt::SqlStatus writeCosts();
    void fill(rt::widgets::DropDownListBox& box, const QString& definition, const char* column);
};

} // namespace reports
