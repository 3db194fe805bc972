#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class CashPart;
class DocumentHeaderHost;
class HeaderEntry;
}

namespace documents::sales_return {

class SalesReturnLineEntry;

// 销售退货: the sales return, a member of the document-window family. Over the family's window
// it gives the return's values (sales_return_member.cpp), the header entry with the customer
// picker, the line entry that finds a returned handset's sale, the hidden refund part, the
// print and the serial import.
class w_xsd_th : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_xsd_th(const rt::Clock& clock);
    ~w_xsd_th() override;

    void uo_ch(const QString& ch) override;
    // Carried over from the sales window's design; nothing calls it.
    int wf_xsthje() const { return 1; }

private:
    void print();
    void importSerials();

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<SalesReturnLineEntry> m_lines;
    std::unique_ptr<CashPart> m_refund;
};

} // namespace documents::sales_return
