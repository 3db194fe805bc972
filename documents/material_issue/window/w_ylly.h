#pragma once

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_window.h"

#include "value/value.h"

#include <memory>

namespace rt::widgets {
class CheckBox;
}

namespace documents::material_issue {

class MaterialIssueLineRules;

struct MaterialIssueOptionBoxes {
    rt::widgets::CheckBox* cbx_1 = nullptr;
    rt::widgets::CheckBox* cbx_2 = nullptr;
};
// The issue's two option boxes, "销售数量大于库存数时报警" and "取客户最近一次销售单价最为本次销售单价",
// made hidden in `window` at their design places; the issue window and its view carry them.
MaterialIssueOptionBoxes buildMaterialIssueOptionBoxes(rt::Window& window);

// 原料领用: the material issue, goods taken out of a warehouse for a receiving department
// (documents of kind 44, taken out of stock by the line triggers). Over the family's window it
// gives the issue's values (material_issue_member.cpp), its header entry (the dated header of
// the stock count, without its due date), its line rules, the save's stock warning for a
// new issue, the hidden receipt row, the two hidden option boxes and the hidden consumption
// table dw_5 with the bill of parts dw_6.
class w_ylly : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_ylly(const rt::Clock& clock);
    ~w_ylly() override;

    // Adds to the consumption table what `sl` units of the product `cpdm` consume, part by part
    // from its bill of parts, on the issue `djhm`. `dyid` is not used. Nothing is stored.
    void wf_calylhy(const QString& djhm, const QString& cpdm, const rt::Decimal& sl, int dyid);
    void wf_dis() {}
    void wf_en();
    void wf_fgs() {}
    // The price zkdj of the newest sale line of the product `sp` to the partner `kh`: 0 when
    // there is none, null when that line has no price. Nothing in this window calls it.
    rt::Value wf_getdj(const QString& kh, const QString& sp);

    rt::list::ListControl* dw_6 = nullptr;
    rt::widgets::CheckBox* cbx_1 = nullptr;
    rt::widgets::CheckBox* cbx_2 = nullptr;

protected:
    long open() override;
    rt::Value summary(const rt::Value& partnerName) const override;
    bool linesAcceptable() override;
    void documentLoaded(const QString& number) override;
    void linesReadBack(const QString& number) override;
    void documentStarted() override;

private:
    // A new issue's line `line` taking more than the header's warehouse holds: warned of.
    void warnOverStock(int line);
    void showConsumption();
    long consumptionButton();

    // The number rule with the uid of the sign-in, which a date edit renumbers by.
    DocumentNumberRule m_numberRule;
    std::unique_ptr<MaterialIssueLineRules> m_lines;
};

// The material issues' number rule with the global uid between "LY" and "_", and the number
// it gives on `date`; empty when it cannot be made (the operator has been told).
DocumentNumberRule materialIssueRule();
QString materialIssueNumber(const QDate& date);

} // namespace documents::material_issue
