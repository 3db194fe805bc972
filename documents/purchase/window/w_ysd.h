#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class CashPart;
class DocumentHeaderHost;
class HeaderEntry;
}

namespace documents::purchase {

class PurchaseLineEntry;

// 进货单: the purchase receipt, a member of the document-window family. Over the family's
// window it gives the purchase values (purchase_member.cpp), the header entry with the
// supplier picker and the 28th as due date, the line entry with its serial refusals, the
// payment part, the print, the serial import and the purchase query.
class w_ysd : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_ysd(const rt::Clock& clock);
    ~w_ysd() override;

    int wf_checkch() override;
    // Empties the serial of line `row` (the line entry's refusal of a double scan).
    void uo_setch(int row);

private:
    void print();
    void importSerials();

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<PurchaseLineEntry> m_lines;
    std::unique_ptr<CashPart> m_payment;
};

} // namespace documents::purchase
