#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class DocumentHeaderHost;
class HeaderEntry;
}

namespace documents::repair {

class RepairLineEntry;

// 维修业务录入: the repair document, a member of the document-window family. Over the family's
// window it gives the repair's values (repair_member.cpp), the header entry with the vendor
// button writing the vendor's name, the line entry, the summary from the state and the
// customer, the print and the repair query. Its receipt part is never shown and takes no amount, so
// its save writes no receipt; its lines move no stock.
class w_wxd : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_wxd(const rt::Clock& clock);
    ~w_wxd() override;

protected:
    // What a number the operator types does to the receipt: in the entry window nothing (it
    // never writes one, the stored rows only move with a renumbered repair); in the view it
    // marks the receipt to be written again under the new number.
    enum class TypedNumber { KeepsReceipt, RewritesReceipt };
    // The repair on the values of `member` (the view's).
    w_wxd(const DocumentMember& member, const rt::Clock& clock, TypedNumber typed);

    // The state, ": [", the customer as stored (a null one "未填"), "]"; none for a null state.
    rt::Value summary(const rt::Value& partnerName) const override;

private:
    // Through the document preview on the repair's own layout, once nothing is left unsaved.
    void print();

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<RepairLineEntry> m_lines;
};

} // namespace documents::repair
