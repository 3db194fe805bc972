#pragma once

#include "documents/family/window/document_window.h"

#include <memory>

namespace documents {
class DocumentHeaderHost;
class HeaderEntry;
}

namespace documents::exchange {

class ExchangeLineEntry;

// 销售换机: a customer hands handsets back (dw_2, kind 45, into stock) and takes others in
// their place (dw_5, kind 46, out of stock), row i of the one list against row i of the
// other. The header's total je is the sum of the old side's differences; the receipt part
// stays hidden. dw_5 is written after dw_2, read and put back with the document inside the
// family's save; what the family does for dw_2 (Enter, 删行, the pending entry at a close or
// save) this window does for dw_5 too, and the old side's 增行, pick and quick copy add a
// new-side line to every old one.
class w_xshj : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_xshj(const rt::Clock& clock);
    ~w_xshj() override;

    // The completion of a serial found in line crow of the old (uo_ch) and new (uo_ch1) side.
    void uo_ch(const QString& ch) override;
    void uo_ch1(const QString& ch);

protected:
    // The new side of an exchange stored under the number that stands for none is read with it.
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;
    // Both sides hold as many lines, and every line of either a product.
    bool linesAcceptable() override;
    // The lines completed, 保存 is disabled until the save has ended.
    void completeLines() override;
    void saveEnded() override;
    // A partner stored without a name leaves the exchange without a summary.
    // dw_5, after dw_2: a handset taken back is in stock before the one handed out leaves it.
    bool writeOwnRows(const QString& number) override;
    void ownRowsSettled(bool committed) override;
    void linesReadBack(const QString& number) override;
    void documentLoaded(const QString& number) override;
    void documentStarted() override;
    void lineAdded(int row) override;
    void linesCopied(int copies) override;

private:
    // Appends a line to dw_5 and makes it current; `uckdm` as its warehouse where the operator
    // has one.
    int addNewSideLine();
    // 增行 of the new side.
    void addNewHandset();
    // 商品选择 of the new side.
    void pickNewHandsets();
    void print();

    std::unique_ptr<DocumentHeaderHost> m_hosts;
    std::unique_ptr<HeaderEntry> m_header;
    std::unique_ptr<ExchangeLineEntry> m_oldLines;
    std::unique_ptr<ExchangeLineEntry> m_newLines;
    const int m_oldListWidth;   // dw_2 as designed: the new side stands at its right
    QString m_newLinesNumber;   // the number dw_5 was last written or read under
    bool m_saveKeepsFocus = false;   // 保存, disabled while the save runs, had the focus
};

} // namespace documents::exchange
