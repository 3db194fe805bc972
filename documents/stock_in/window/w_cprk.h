#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class StockLineRules;
}

namespace documents::stock_in {

// 入库单: the other stock-in, goods taken into a warehouse from a department without a
// purchase (documents of kind 11, booked by the line triggers like a purchase). Over the
// family's window it gives the stock-in values (stock_in_member.cpp), its header entry (the
// number check, the renumbering and due date on a date edit, 查单据), its line rules, the
// hidden payment row, its print and the query and price-inquiry buttons. The template's
// payment part, credit label, look-up list and price inquiry stay hidden.
class w_cprk : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_cprk(const rt::Clock& clock);
    ~w_cprk() override;

    // Fills lines from the template's look-up list dw_spxx, which no definition backs here:
    // nothing in this window calls it.
    void wf_getspxx();

    rt::list::ListControl* dw_spxx = nullptr;

protected:
    long open() override;
    rt::Value summary(const rt::Value& partnerName) const override;
    void lineAdded(int row) override;

private:
    long headerChanged();
    long headerButton();
    void renumber(int row, const QString& typedDate);
    void print();

    std::unique_ptr<StockLineRules> m_lines;
};

// The stock-in's number rule with the global uid between "CR" and "-", and the number it gives
// on `date`; empty when it cannot be made (the operator has been told).
DocumentNumberRule stockInRule();
QString stockInNumber(const QDate& date);

// The 28th of the month of `date`: the due date of a stock-in.
QDateTime dueDateOf(const QDate& date);

} // namespace documents::stock_in
