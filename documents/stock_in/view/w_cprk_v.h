#pragma once

#include "documents/family/view/document_view.h"

#include <memory>

namespace documents {
class StockLineRules;
}

namespace documents::stock_in {

// 产品入库单: the view of one stored stock-in, opened by its number from the business
// history. The header takes no input and of the buttons only 打印 and 退出 can be pressed;
// the lines stay open to correction, and closing with corrected lines offers the save
// (header and lines, the partner's summary and the outstanding amount yk). A number that
// finds no header starts a new stock-in, due on the 28th of the working month.
class w_cprk_v : public DocumentView {
    Q_OBJECT

public:
    explicit w_cprk_v(const rt::Clock& clock);
    ~w_cprk_v() override;

protected:
    void lineAdded(int row) override;

private:
    std::unique_ptr<StockLineRules> m_lines;
};

} // namespace documents::stock_in
