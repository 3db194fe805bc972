#pragma once

#include "header_entry.h"

#include "documents/family/cash_part/cash_part.h"

namespace documents {
class DocumentWindow;
}

namespace documents {

// What a document window gives its header entry and its cash part: each call on the
// window's own flags, date, lines and save. The window owns it.
class DocumentHeaderHost : public HeaderEntryHost, public CashPartHost {
public:
    explicit DocumentHeaderHost(DocumentWindow& window) : m_window(window) {}

    void markChanged() override;
    void markReceiptChanged() override;
    void setDocumentDate(const QDate& date) override;
    void showLineLayout(const QString& definition) override;
    bool offerSave() override;
    void loadDocument(const QString& djhm) override;

    void markCashPartChanged() override;

protected:
    DocumentWindow& m_window;
};

} // namespace documents
