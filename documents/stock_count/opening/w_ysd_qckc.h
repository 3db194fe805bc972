#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents::stock_count {

class OpeningLineRules;

// 期初库存录入: the goods a shop holds when it takes the system into use (documents of kind
// 111), booked by the line triggers like a purchase, so that they also set the moving-average
// cost. Over the family's window it gives the opening stock's values (opening_member.cpp),
// its header entry (renumbering on a date edit, the number check, 查单据), its line rules,
// the hidden payment row and the serial import.
class w_ysd_qckc : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_ysd_qckc(const rt::Clock& clock);
    ~w_ysd_qckc() override;

protected:
    long open() override;
    rt::Value summary(const rt::Value& partnerName) const override;
    // A new line lies in the current warehouse when one is named, else in "01".
    void lineAdded(int row) override;

private:
    std::unique_ptr<OpeningLineRules> m_lines;
};

// The number the opening-stock rule gives on `date`; empty when it cannot be made (the
// operator has been told).
QString openingStockNumber(const QDate& date);

} // namespace documents::stock_count
