#pragma once

#include "documents/family/line_entry/line_rules.h"
#include "documents/family/line_entry/serial_check.h"

#include <QString>
#include <QStringList>

namespace rt {
class Window;
class Value;
}

namespace rt::list {
class ListControl;
}

namespace documents::sales {

class SalesLineHost;

// The line entry of a sales document: the itemchanged of its line list (dw_2, in the plain
// layout d_xsdmx or the tax-inclusive d_xsdmx_hs), the serial completion uo_ch and the serial
// test wf_checkch. The window makes it once its lists exist, as
//
//     m_lines = std::make_unique<SalesLineEntry>(*this, *this);   // the window is the host
//
// and forwards its own uo_ch and wf_checkch to it. The line entry binds dw_2's itemchanged to
// itemchanged() itself (a sortable list passes the event on to it) and reads the line list's
// definition at every event, so a layout swap needs nothing of it. `window` must hold the line
// list `lines` and the hidden work list `scratch` (a list with the column ywdjmx_wb1, used by
// wf_checkch only), and must outlive the line entry.
//
// Every edit of a line marks the document changed. By the edited column:
//   ywdjmx_wb1  a typed or scanned serial is looked up among the stored lines: a sold one
//               warns, an unknown one (or a part of several) is reported and stays as typed; a
//               found one fills the line with its product and completes it through uo_ch, and
//               the cell keeps the stored serial, not the text typed: the list reports that
//               text as not taken (acceptText() gives -1), with the cursor where the line
//               entry put it (sl, or the serial of the line uo_ch added)
//   spdm        the product's sale price, names and cost; the cursor goes to sl
//   sl          the stock warning "商品库存已出现负数!" and the amount
//   zkdj, zk    the net price dj and the amount
//   qtje        the amount
// No edit is refused.
class SalesLineEntry : public LineRules {
public:
    SalesLineEntry(rt::Window& window, SalesLineHost& host, const QString& lines = QStringLiteral("dw_2"),
                   const QString& scratch = QStringLiteral("dw_5"));

    // Completes the line crow with the stored serial `ch`: writes it (never an empty one), sets
    // the cost from the serial's receipts and, on the last line, adds a line through the host.
    void uo_ch(const QString& ch);
    // 1 when no serial repeats within the document, -1 (after a message for each) when one does.
    int wf_checkch();
    // Under the save's lock: the warnings of the new document's serials that another program
    // sold since wf_checkch passed them; none for a stored document.
    QStringList soldMeanwhile() const;

private:
    long serialEntered(int row, const QString& typed);
    long productEntered(int row, const QString& spdm);
    long quantityEntered(int row, const rt::Value& sl);
    long priceEntered(int row, const rt::Value& zkdj);
    long rateEntered(int row, const rt::Value& zk);
    long otherAmountEntered(int row, const rt::Value& qtje);
    rt::Value typed(const QString& column, const QString& data) const;

    rt::list::ListControl* m_scratch;
    SalesLineHost& m_host;
    SoldSerialWarnings m_soldWarnings;
};

} // namespace documents::sales
