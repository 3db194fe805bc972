#pragma once

#include "documents/family/view/document_view.h"

#include <memory>

namespace documents::transfer {

class TransferLineEntry;

// 仓库调拨单 as the business history and the stock ledger show it: one stored transfer,
// opened by its number. The header takes no input and of the buttons only 打印 and 退出 can
// be pressed, for the view's whole life. Its in-lines take edits, by the entry's rules but
// with serials looked up trimmed and never refused as scanned twice; nothing stores them,
// closing never asks, and the print refuses once a line was edited. A number that finds no
// header shows a new transfer of the working date, due on the 28th, with the greatest partner.
class w_ckdb_pl_v : public DocumentView {
    Q_OBJECT

public:
    explicit w_ckdb_pl_v(const rt::Clock& clock);
    ~w_ckdb_pl_v() override;

protected:
    long open() override;

private:
    std::unique_ptr<TransferLineEntry> m_lines;
};

} // namespace documents::transfer
