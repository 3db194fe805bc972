#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class DocumentHeaderHost;
class HeaderEntry;
struct HeaderEntryValues;
}

namespace documents::quotation {

class QuotationLineEntry;

// 报价单: the quotation, a member of the document-window family (its values in
// quotation_member.cpp). A quotation moves no stock and keeps no total: its save checks no
// line and writes the header's ckdm into every line. Over the family's window it gives the
// header entry (the partner picker offering every partner, renumbering on a date edit, a typed
// number taken as typed, Enter kept in its field), the line entry at the sale price through the discount factor, the
// hidden receipt part numbered on the working date, the letter it prints, and the hidden
// sales query.
class w_bjd : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_bjd(const rt::Clock& clock);
    ~w_bjd() override;

    // The receipt row numbered on the working date unyr, whatever the quotation's own date.
    bool wf_fksj(rt::list::ListControl& dw_khxx, rt::list::ListControl& dw_fkxx) override;

protected:
    // A window of `member`'s design whose header entry takes `header`.
    w_bjd(const DocumentMember& member, const HeaderEntryValues& header, const rt::Clock& clock);

    // The last line is current and in view once a quotation's lines are read.
    void documentLoaded(const QString& number) override;
    // A partner whose name is null leaves the quotation without a summary; a code of no
    // partner gives the text with nothing between the brackets.

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<QuotationLineEntry> m_lines;
};

} // namespace documents::quotation
