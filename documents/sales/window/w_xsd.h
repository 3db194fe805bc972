#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class CashPart;
class HeaderEntry;
}

namespace documents::sales {

class SalesLineEntry;

// 销售单: the sales document, the first member of the document-window family. Over the
// family's window it gives the sales values (sales_member.cpp), the header entry, the line
// entry with its serial functions, the receipt part, the two prints, the serial import and
// the sales query.
class w_xsd : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_xsd(const rt::Clock& clock);
    ~w_xsd() override;

    void uo_ch(const QString& ch) override;
    int wf_checkch() override;

protected:
    QStringList warningsUnderLock() override;

private:
    class Hosts;

    void print(bool withSerials);
    void openSalesQuery();
    void importSerials();

    std::unique_ptr<Hosts> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<SalesLineEntry> m_lines;
    std::unique_ptr<CashPart> m_receipt;
};

} // namespace documents::sales
