#pragma once

#include <QDate>
#include <QString>

namespace rt::list {
class ListInstance;
}

namespace common {

// Whose statement over which days.
struct CustomerStatementRequest {
    QString code;  // the partner's orderno, as given
    QString name;  // printed as given
    QDate begin;
    QDate end;
};

// Fills the composite `statement` (d_sk_js_print or one of its shape) under the notice
// "数据汇总中.....": the opening and closing balances with their labels, the partner, the
// period, and its nested reports dw_1 (document lines) and dw_2 (cash rows) retrieved on
// sqlca. Balances or lines that cannot be read are reported after the notice closes.
void showCustomerStatement(rt::list::ListInstance& statement, const CustomerStatementRequest& request);

} // namespace common
