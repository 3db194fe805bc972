#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class DocumentHeaderHost;
class HeaderEntry;
}

namespace documents::price_adjustment {

class AdjustmentLineEntry;

// 进货调价: the purchase price adjustment, a member of the document-window family. Over the
// family's window it gives the adjustment's values (adjustment_member.cpp), the header entry
// with the supplier picker and the 28th as due date, the line entry with the price
// difference, the hidden print and the adjustment query. Its payment part is never shown:
// the save fills and writes a cash row read with the adjustment.
class w_jhtj : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_jhtj(const rt::Clock& clock);
    ~w_jhtj() override;

private:
    void print();

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<AdjustmentLineEntry> m_lines;
};

} // namespace documents::price_adjustment
