#pragma once

#include <QDate>
#include <QString>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}

namespace documents {

struct DocumentMember;
struct DocumentNumberRule;

// What a document's header entry takes of its member.
struct HeaderEntryValues {
    const char* partnerKind;                       // the parameter of the partner picker b_1
    const char* pickList;                          // the pick list 查单据 opens
    const DocumentNumberRule& numberRule;          // renumbers on a date edit
    QString (*lineListFor)(const QString& kpqk);   // the line layout of an invoice kind
    bool fillsPartnerContact;                      // wb1-wb3 follow the partner
    // The due date qx written on a date edit; null leaves qx alone.
    QDate (*dueDateFor)(const QDate& date);
    // The column b_1 writes: orderno takes the partner's code and fills the contact fields,
    // any other column the partner's name unit (an unknown partner gives an empty name).
    const char* partnerButtonColumn = "orderno";
    // A date edit gives the document a new number of that date; otherwise the number stays.
    bool renumbersOnDateEdit = true;
    // The pick list takes the operator's warehouse pattern as its parameter.
    bool pickListByWarehouse = false;
    // b_1 reads the partner drop-down again after the picker, so that a partner added inside
    // it is offered; otherwise the drop-down keeps the partners it read.
    bool rereadsPartnersOnPick = true;
    // The partner's address goes into wb3 cut to 50 GBK bytes; otherwise to 50 characters.
    bool cutsAddressInBytes = false;
    // A typed number another document holds is refused as typed; otherwise it is taken and
    // only the save, which cannot store it, tells it is taken.
    bool testsTypedNumber = true;
    // The number rule as it stands when a date edit numbers the document, where the member's
    // rule varies; none: numberRule.
    DocumentNumberRule (*currentNumberRule)() = nullptr;
};

// A member's values, all from its record: the due date of a date edit is the one of its opening.
HeaderEntryValues headerEntryValues(const DocumentMember& member);

// What a header entry needs of its document window.
class HeaderEntryHost {
public:
    virtual ~HeaderEntryHost() = default;

    // if_changed := true: the header or the lines differ from what was saved or loaded.
    virtual void markChanged() = 0;
    // if_xjchanged := true: the receipt part is to be written at the next save.
    virtual void markReceiptChanged() = 0;
    // ld_rq := date: the date the receipt's cash number is made on.
    virtual void setDocumentDate(const QDate& date) = 0;
    // Shows the lines in the layout `definition` (d_xsdmx or d_xsdmx_hs), keeping their rows
    // with their values and states (documents::switchLineLayout).
    virtual void showLineLayout(const QString& definition) = 0;
    // The window's question before a load replaces the document: the text still being typed
    // taken, "当前记录已修改,是否保存?" where the document holds unsaved edits, and the save (cb_3)
    // on Yes. false when the load must not go on (a save that did not complete).
    virtual bool offerSave() = 0;
    // Loads the stored sale `djhm` as the window loads a document: the header, the lines in
    // the layout of its invoice kind, the receipt part (one empty row when it has none), and
    // if_add, if_changed and if_xjchanged cleared. ld_rq stays as it is.
    virtual void loadDocument(const QString& djhm) = 0;
};

// The header entry of a document window: the itemchanged and buttonclicked of the header
// form dw_1, which it binds on construction; the window owns it.
//
// - Every accepted edit marks the document changed; an edit of the number also marks the
//   receipt (it carries the number).
// - The partner (orderno, by its drop-down or the partner button b_1) fills the customer
//   name, telephone and address wb1–wb3 from the partner; an unknown partner empties them.
// - The invoice kind kpqk shows the lines in its layout, keeping them.
// - The date rq becomes ld_rq and gives the document a new number of that date.
// - A typed number that a stored document already has is refused with
//   "该单据号码已存在!请检查!", the document's own stored number as well (when
//   testsTypedNumber).
// - 查单据 (b_dh) asks to save pending changes first and goes on only when the save
//   completed or the operator declined it; a cancelled pick list leaves the document on
//   screen with its flags.
class HeaderEntry {
public:
    HeaderEntry(rt::Window& window, HeaderEntryHost& host, const HeaderEntryValues& values);

    long itemchanged();
    long buttonclicked();

private:
    void fillPartner(int row, const QString& orderno);
    long pickPartner(int row);
    void writePartnerName(int row, const QString& orderno);
    void lookUpDocument();
    // 1 refuses the typed number, 0 takes it.
    long testTypedNumber(int row, const QString& typed);
    void renumber(int row, const QString& typedDate);

    rt::list::ListControl& m_header;
    HeaderEntryHost& m_host;
    const HeaderEntryValues m_values;
};

} // namespace documents
