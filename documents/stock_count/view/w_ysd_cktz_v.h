#pragma once

#include "documents/family/view/document_view.h"

#include <memory>

namespace documents::stock_count {

class CountLineRules;

// The view of one stored stock count, opened by its number from the business history and the
// stock ledger. The header takes no input and of the buttons only 打印 and 退出 can be pressed,
// for the view's whole life; closing never asks and stores nothing. A number that finds no
// header shows a new count of the working date, due on the 28th. Its disabled save is the
// count's, with no right asked for, no save stamp and the outstanding amount left alone; its
// payment row is numbered as a purchase's.
class w_ysd_cktz_v : public DocumentView {
    Q_OBJECT

public:
    explicit w_ysd_cktz_v(const rt::Clock& clock);
    ~w_ysd_cktz_v() override;

protected:
    // The save: the count's summary "库存盘点" and its line checks.
    rt::Value summary(const rt::Value& partnerName) const override;
    bool linesAcceptable() override;
    void completeLines() override;

private:
    std::unique_ptr<CountLineRules> m_lines;
};

} // namespace documents::stock_count
