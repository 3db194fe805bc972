#pragma once

#include "document_member.h"
#include "document_writer.h"
#include "unsaved_question.h"

#include "common/product_lines/product_line_host.h"

#include "ui/window.h"
#include "value/value.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
}

namespace documents {

// A window of the document family: a header form dw_1, the lines dw_2, the cash part dw_3,
// the hidden list of recent documents dw_4 (row 1 blank, the new document) and the scratch
// lines dw_5, with what every member does alike: the open, the close question, the save of
// header, lines, cash row and outstanding amount as one transaction, new and delete, the
// navigation over dw_4 and the reopening through the member's pick list, the line keys and
// buttons and the quick copy of a line. A member gives its values (DocumentMember) and
// overrides the window functions its documents differ in.
//
// The flags: if_add, the document was never saved; if_changed, the header or the lines hold
// unsaved edits; if_xjchanged, the cash row is to be written at the next save.
class DocumentWindow : public rt::Window, public common::ProductLineHost {
    Q_OBJECT

public:
    DocumentWindow(const DocumentMember& member, const rt::Clock& clock);

    const DocumentMember& member() const { return m_member; }

    bool if_add = false;
    bool if_changed = false;
    bool if_xjchanged = false;
    long crow = 0;    // the line the serial look-up works on
    QDate ld_rq;      // the document's date; the cash row is numbered for it

    rt::list::ListControl* dw_1 = nullptr;
    common::uo_dwsort* dw_2 = nullptr;
    rt::list::ListControl* dw_3 = nullptr;
    rt::list::ListControl* dw_4 = nullptr;
    rt::list::ListControl* dw_5 = nullptr;

    // The window functions, in the slot order of the family.
    virtual void uo_ch(const QString& ch);
    virtual float wf_dj(const QString& ywydm, float bzdj);
    virtual void wf_cfxh_retrieve(double cfh);
    virtual QString wf_flhj(const QString& ddh);
    virtual QString wf_djhm();
    // Fills the cash row from the header for the save; false when it cannot (no cash number
    // could be made), and the save then writes nothing.
    virtual bool wf_fksj(rt::list::ListControl& dw_khxx, rt::list::ListControl& dw_fkxx);
    virtual QString wf_data_nav(rt::list::ListControl& d_djhm);
    virtual void wf_buten();
    virtual void wf_butdi();
    virtual int wf_checkch();

    // The save button: true when it ran to its end (whatever it had to write), false when a
    // right, a check or a write stopped it; the window then holds the input as it was.
    bool save();
    // Loads a stored document into the three lists (the cash part with its own rows, or one
    // blank row when it has none) and clears the flags; ld_rq stays as it is. A number that
    // no longer exists starts a new document, after telling so, and gives false.
    bool loadDocument(const QString& number);
    // The line layout the invoice kind asks for.
    QString lineListFor(const QString& kpqk) const;

    // Whether the window holds what a save would write: if_changed or if_xjchanged.
    bool hasUnsavedChanges() const { return if_changed || if_xjchanged; }
    // That test, as a print button is given it: the text still being typed is taken first.
    std::function<bool()> unsavedChanges() const
    {
        return [this] {
            takePendingText(typedLists());
            return hasUnsavedChanges();
        };
    }
    // The question before a command replaces the document on screen, the text still being
    // typed taken first: asks whether to save and saves on Yes. false when the caller must
    // not go on (Cancel, or a save that did not complete).
    bool offerSave(bool withCancel);
    // Every list of the member's design: the lists a command takes the typed text of.
    TypedLists typedLists() const;

    // The member's rule for that line list.
    const common::ProductLineRule* productLineRule(QStringView lines) const override
    {
        return common::findProductLineRule(m_member.productLines, lines);
    }
    // Lines written by a program (a product picker) count as an edit.
    void markLinesChanged() override { if_changed = true; }

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    const rt::Clock& clock() const { return m_clock; }
    // Whether the operator may save the document on screen: a new one always, a stored one
    // with the modify right where the member's save asks for it.
    bool maySave() const;
    // A new document in the lists: header and cash row with their starting values (the cash
    // row on the member's new account), and the number; the lines are emptied (open adds a
    // first line, 增加 does not). Sets if_add; ld_rq and the other flags are the caller's.
    void startNewDocument();
    // Every line list of the window shows its left edge.
    void showLinesLeftEdge();
    // Which stored header a view reads under the number it is opened with.
    enum class HeaderKinds {
        Any,       // the header of that number, whatever its kind: the view writes nothing
        OwnOnly,   // only one of the member's kind; another kind's number opens as not stored,
                   // so that a save from the view never writes over that document
    };
    // The open of a member shown from a number handed in the message (a view of a stored
    // document): that document with its header locked, or, for a number not stored, a new
    // document of the working day falling due on `due` (no due date for an invalid `due`;
    // without a handler where the member's record says so); the lines are read under the
    // number either way, the cash part gets a blank row when the stored document has none.
    long openFromNumberLocked(const QDateTime& due, HeaderKinds kinds);
    // The same open for a view that corrects the document: the header takes input, and ld_rq
    // is the working day, also for a stored document of another date. Only a header of the
    // member's kind is read.
    long openFromNumberEditable(const QDateTime& due);
    // A view's buttons for good: every button of the member's design disabled but 打印 cb_7
    // and 退出 cb_4.
    void disableAllButPrintAndExit();
    // Reads the recent documents into the navigation list dw_4, a blank first row standing
    // for the new document, and sets it on that row.
    void fillDocumentList();
    // The save has ended, however far it came: written, refused or failed, its messages shown.
    virtual void saveEnded() {}
    // The save's line checks, before anything is written; false after telling the operator
    // what stops the save. The family's: every line has a quantity other than 0 and a product.
    virtual bool linesAcceptable();
    // The family's check of line `line` of dw_2: false after telling what stops the save.
    bool lineAcceptable(int line);
    // The save has checked the lines and given those of dw_2 the number and the warehouse,
    // before anything is written; a member completes what its lines take besides.
    virtual void completeLines() {}
    // The header's summary written by the save, for the partner's name (the empty text where
    // no partner row was found). Text joined to a null is null: a null name leaves none.
    virtual rt::Value summary(const rt::Value& partnerName) const;
    // What the save writes into zy, read under its lock: the summary for the partner's name,
    // or null where a member's rule leaves the document without a summary; none when the
    // partner's name could not be read.
    virtual std::optional<rt::Value> savedSummary() const;
    // Rows of its own a member writes with the document: inside the save's transaction,
    // after the header and before the lines (after the lines where the member's record says
    // so). false rolls the whole save back.
    virtual bool writeOwnRows(const QString& /*number*/) { return true; }
    // The end of such a save: committed, or rolled back (the member puts its rows back).
    virtual void ownRowsSettled(bool /*committed*/) {}
    // A saved document's lines dw_2 have been read back, after the save's message and log; a
    // member reads its own line lists back after them.
    virtual void linesReadBack(const QString& /*number*/) {}
    // What a member's checks find again under the save's write lock that warns and never stops
    // the save (a handset another program sold meanwhile): told once the save has committed.
    virtual QStringList warningsUnderLock() { return {}; }
    // A stored document has been loaded into the lists.
    virtual void documentLoaded(const QString& /*number*/) {}
    // The add-line action has appended line `row` and made it current, before the lines
    // take the focus; a member may give it values of its own.
    virtual void lineAdded(int /*row*/) {}
    // A new document has been started in the lists (open, 增加, after a delete).
    virtual void documentStarted() {}
    // Quick copy has appended `copies` copies of the current line to dw_2.
    virtual void linesCopied(int /*copies*/) {}
    // Whether the lines' total, taken into the header as they lose the focus, marks the
    // document changed: where the window can save it.
    virtual bool totalMarksChanged() const;
    // Enter in a line list, as the member's lineEnter gives it: down the serial column,
    // otherwise to the next column by number (or to the next line, as the grid takes it).
    long linesEnter(rt::list::ListControl& lines);
    // 删行 of a line list: asks, then deletes the current line of `lines`.
    void deleteLine(rt::list::ListControl& lines);

private:
    enum class HeaderAccess { Locked, Editable };
    long openFromNumber(const QDateTime& due, HeaderAccess access, HeaderKinds kinds);

    // The save's refusal of the number that stands for no document, where the header is to
    // be stored under it; a stored document numbered so keeps it. false after telling it.
    bool numberUsable();

    // The rule the window numbers its new documents by.
    DocumentNumberRule numberRule() const;
    // The header's number is the one the operator typed last, or of another rule than the
    // window's: a save that finds it taken refuses it rather than counting another.
    bool numberWasTyped() const;

    void buildControls();
    void bindEvents();
    QString defaultAccount() const;
    // The member's opening account when yhzh holds it, else the empty text.
    QString openingAccount() const;
    void addCashRow();
    void showLineLayout(const QString& name);

    // save(), in its steps
    bool saveSteps();
    bool headerChecks(bool withCash);
    // The refusal of a cash amount without account, partner or handler; null when none.
    const char* cashRefusal() const;
    bool completeDocument();
    bool cashRowWanted() const;
    bool writeDocument(bool withCash);
    // The member's refusal of serials held by stored lines, made again inside the write.
    CheckUnderLock storedSerialsUnderLock();
    bool writeCashAlone();
    // The writer of this member's documents.
    DocumentWriter writer() const;

    // new, delete, navigation, reopening
    void newDocument();
    void deleteDocument();
    // The moves of the step buttons, in the order of DocumentMember::stepButtons.
    enum class Step { Oldest, Older, Newer, Newest };
    void step(Step move);
    void reopen();
    // wf_buten and wf_butdi: the four step buttons, and the flag the member's switch clears.
    void switchStepButtons(bool enabled);
    // One of the four arrows |<, <, >, >|.
    bool isStepButton(const QWidget* widget) const;

    // the lines
    void addLine();
    void linesLoseFocus();
    void quickCopy();
    void pickProducts();
    // Opens the member's product picker with an empty string parameter.
    void openProductPicker();

    const DocumentMember& m_member;
    const rt::Clock& m_clock;
    QString m_typedNumber;   // the number last typed into the header; empty when none
};

} // namespace documents
