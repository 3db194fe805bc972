#pragma once

#include "documents/family/window/document_window.h"

namespace rt::widgets {
class CheckBox;
}

namespace documents::material_issue {

// 原料领用: the material issue, goods taken out of a warehouse for a receiving department
// (documents of kind 44, taken out of stock by the line triggers). Over the family's window it
// gives the issue's values (material_issue_member.cpp), its header entry (the number check
// and the renumbering on a date edit, 查单据), the hidden receipt row and the two hidden
// option boxes.
class w_ylly : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_ylly(const rt::Clock& clock);
    ~w_ylly() override;

    QString wf_djhm() override;
    bool wf_fksj(rt::list::ListControl& dw_khxx, rt::list::ListControl& dw_fkxx) override;

    rt::list::ListControl* dw_6 = nullptr;
    rt::widgets::CheckBox* cbx_1 = nullptr;
    rt::widgets::CheckBox* cbx_2 = nullptr;

protected:
    long open() override;
    QString summary(const QString& partnerName) const override;

private:
    void buildOptionBoxes();
    long headerChanged();
    long headerButton();
    void renumber(const QString& typedDate);
};

// The number of the next material issue on `date`, with the global uid between "LY" and
// "_"; empty when it cannot be made (the operator has been told).
QString materialIssueNumber(const QDate& date);

} // namespace documents::material_issue
