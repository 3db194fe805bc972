#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace rt::list {
class ListStore;
}

namespace documents::stock_count {

class CountLineRules;

// 库存盘点录入: a stock count of one warehouse (documents of kind 5). Each line holds the
// book quantity je1, the counted quantity je2 and their difference sl, which the line
// triggers add to stock. Over the family's window it gives the count's values
// (count_member.cpp), its header entry (renumbering on a date edit, the number check, the
// warehouse locked once lines exist, 查单据), its line rules, the save's line checks and
// the hidden payment row.
class w_ysd_cktz : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_ysd_cktz(const rt::Clock& clock);
    ~w_ysd_cktz() override;

protected:
    long open() override;
    rt::Value summary(const rt::Value& partnerName) const override;
    // Every line needs a product and a counted quantity (0 is one), and no product is
    // counted on two lines: each line books counted minus the same book quantity, so a
    // product on two lines would move its stock twice, and a line without a product would
    // book its difference to no product.
    bool linesAcceptable() override;
    void completeLines() override;

private:
    // The book quantities of the lines belong to the warehouse they were read from: with
    // any line on screen a new warehouse closes the count unsaved.
    long warehouseChanged();

    std::unique_ptr<CountLineRules> m_lines;
};

// The save's line checks of a count: every line needs a product and a counted quantity (0
// is one), and no product is counted on two lines; false after telling the operator.
bool countLinesAcceptable(const rt::list::ListStore& lines);

// The number the stock-count rule gives on `date`; empty when it cannot be made (the
// operator has been told).
QString stockCountNumber(const QDate& date);

} // namespace documents::stock_count
