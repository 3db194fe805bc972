#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class DocumentHeaderHost;
class HeaderEntry;
}

namespace documents::transfer {

class TransferLineEntry;

// 仓库调拨单: goods moved from the warehouse ph to the warehouse ckdm. The operator enters the
// lines arriving at ckdm (kind 3, dw_2); every full save writes their copies leaving ph
// (kind 4, dw_5) anew inside its transaction, so that the stock triggers take each quantity
// out of the one warehouse and into the other exactly once.
class w_ckdb_pl : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_ckdb_pl(const rt::Clock& clock);
    ~w_ckdb_pl() override;

    // Empties the serial of line `row` (the refusal of a serial scanned twice in a row).
    void uo_setch(int row);

protected:
    long open() override;
    // A transfer without lines is refused (it is deleted, never saved); then every line is
    // tested for its product first, then every line for its quantity.
    bool linesAcceptable() override;
    rt::Value summary(const rt::Value& partnerName) const override;
    bool writeOwnRows(const QString& number) override;
    void ownRowsSettled(bool committed) override;
    void linesReadBack(const QString& number) override;
    void documentLoaded(const QString& number) override;
    // A new transfer, from the open or from 增加, starts with the default partner.
    void documentStarted() override;

private:
    rt::Value warehouseName(const QString& column) const;
    void chooseProducts();
    void importSerials();

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<TransferLineEntry> m_lines;
    QString m_outLinesNumber;   // the number dw_5 was last read for
    QString ls_orderno;         // the default partner, read once when the window opens
};

// The greatest partner code: the partner a new transfer starts with; empty without partners.
QString defaultPartner();

} // namespace documents::transfer
