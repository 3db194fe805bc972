#pragma once

#include "sales_floor.h"

#include "documents/family/window/document_window.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace bench {

// A document window of the program, the sales window w_xsd unless `className` names another
// (the price adjustment w_jhtj), opened as the frame opens it (every window class and global
// function registered, the operator 管理员 with the modify right, the working date
// `workingDate`) on the program's transaction, which must be connected. Every message box
// is kept, so that a refusal can be told; a message is answered OK and a question No, so
// that no operation saves more than it is asked to. The drivers of a process share one
// answering provider, installed with the first and kept to the end: the windows open and
// close in any order, and a box reaches the driver whose operation is running.
class SalesWindowDriver {
public:
    explicit SalesWindowDriver(const QDate& workingDate, const char* className = "w_xsd");
    ~SalesWindowDriver();
    SalesWindowDriver(const SalesWindowDriver&) = delete;
    SalesWindowDriver& operator=(const SalesWindowDriver&) = delete;

    // The window; ends the process when it is no longer open (closed with a window it was
    // opened over).
    documents::DocumentWindow& window();

    // 增加 and then `sale` typed in: partner, lines with their prices, serials and costs, and
    // the receipt on its account; the flags set as the entry sets them.
    void enterSale(const NewSale& sale);
    // 增加 and then `purchase` typed in: supplier, one handset a line with its price, serial
    // and warehouse, and the payment on its account; the flags set as the entry sets them.
    void enterPurchase(const NewPurchase& purchase);
    // 增加 and then `adjustment` typed in: supplier, lines with their old and new prices and
    // differences, and the payment on its account; the flags set as the entry sets them.
    void enterAdjustment(const NewAdjustment& adjustment);
    // 增加 and then `repair` typed in: lines with their prices, costs and fees in its
    // warehouse; the repair marked changed.
    void enterRepair(const NewRepair& repair);
    // 增加 and then `quotation` typed in: customer, lines with their prices, factors and
    // amounts in the header's warehouse, and the receipt on its account; the flags set as the
    // entry sets them.
    void enterQuotation(const NewQuotation& quotation);
    // 增加 and then `exchange` typed in: partner, the old handsets with their prices and
    // differences beside the new ones, and the receipt on its account; the flags set as the
    // entry sets them.
    void enterExchange(const NewExchange& exchange);
    // 保存: true when the save ran to its end.
    bool save();
    // 单据修改's load of a chosen number.
    void load(const QString& number);
    // "<", one document older; false when the list's end refused the step.
    bool stepOlder();
    // ">|", back to the newest document.
    void stepToNewest();
    // Lets the window handle what it posted to itself (layout requests, repaints), as the
    // event loop does between an operator's commands; the tasks call it before they are timed,
    // so that none pays for the events an earlier one left queued.
    void settle();

    // The messages shown since the last call, and forgets them.
    QStringList takeMessages();
    // The questions asked so far.
    int questions() const;

private:
    // 增加 and the partner; the cash row's account and amount in `amountColumn`, and the flags.
    void startEntry(const NewDocument& document);
    void finishEntry(const NewDocument& document, const char16_t* amountColumn);

    const QString m_className;
    QPointer<documents::DocumentWindow> m_window;
};

} // namespace bench
