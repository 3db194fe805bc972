#pragma once

#include "settlement_statement.h"

#include "reports/statements/statement_console.h"

namespace rt::list {
class ListControl;
}

namespace reports {

// What one settlement statement window is: its side, title, lists, document view and the
// title of its printed forms.
struct SettlementLook {
    const char* title;
    const char* statement;  // the list dw_cx_qd
    const char* work;       // the hidden work list dw_2
    const char* print;      // the five-row form
    const char* printTitle;
    const char* hint;       // st_6
    const char* view;       // the document view of a double-clicked number
    const char* picker;     // the picker's filter
    SettlementSide side;
};

extern const SettlementLook kPurchasePaymentLook;
extern const SettlementLook kSalesReceiptLook;

// A settlement statement on the statement console: 检索 builds one row per payment or receipt
// of the partner in the period with the period's totals, 打印 prints it as five-row forms, a
// double-click on a document number opens the document.
class SettlementWindow : public StatementConsole {
    Q_OBJECT

public:
    SettlementWindow(const SettlementLook& look, const rt::Clock& clock);

    rt::widgets::StaticText* st_6;
    rt::list::ListControl* dw_2;

protected:
    // The period and partner the printed forms name.
    struct PrintHeader {
        QDate begin;
        QDate end;
        QString partner;
    };

    long open() override;
    virtual void retrieve();
    virtual PrintHeader printHeader() const;
    void showTotals(const QString& je, const QString& paid, const QString& open);

private:
    void printStatement();
    void openDocument();

    const SettlementLook& m_look;
};

} // namespace reports
