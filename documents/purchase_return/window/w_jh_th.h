#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class CashPart;
class DocumentHeaderHost;
class HeaderEntry;
}

namespace documents::purchase_return {

class PurchaseReturnLineEntry;

// 进货退货: the purchase return, a member of the document-window family. Over the family's
// window it gives the return's values (purchase_return_member.cpp), the header entry with the
// supplier picker, the line entry that prices a handset at its purchase, the hidden refund
// part and the print.
class w_jh_th : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_jh_th(const rt::Clock& clock);
    ~w_jh_th() override;

private:
    void print();

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<PurchaseReturnLineEntry> m_lines;
    std::unique_ptr<CashPart> m_refund;
};

} // namespace documents::purchase_return
