#pragma once

#include "assembly_controls.h"
#include "assembly_member.h"

#include "common/product_lines/product_line_host.h"
#include "documents/family/window/unsaved_question.h"

#include "ui/window.h"

#include <QDate>
#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}

namespace documents::assembly {

// 成品拆分 and 成品组装: one document of finished products (dw_2) and their parts (dw_4) in the
// one warehouse of the header (dw_1); the hidden payment form dw_3 is only read. The save
// writes header, product lines and parts lines in one transaction, and the database's stock
// triggers move the stock of every line inserted, changed or deleted. A member gives the
// kinds (through its lists), captions, number rule and texts.
//
// The flags: if_add, the document was never saved; if_changed, it holds unsaved edits;
// if_xjchanged, its number was typed.
class AssemblyWindow : public rt::Window, public common::ProductLineHost {
    Q_OBJECT

public:
    explicit AssemblyWindow(const AssemblyMember& member);

    const AssemblyMember& member() const { return m_member; }

    bool if_add = false;
    bool if_changed = false;
    bool if_xjchanged = false;

    common::uo_dwsort* dw_1 = nullptr;
    common::uo_dwsort* dw_2 = nullptr;
    rt::list::ListControl* dw_3 = nullptr;
    common::uo_dwsort* dw_4 = nullptr;

    virtual QString wf_djhm();

    // The save button: true when it ran to its end (also with nothing to write), false when a
    // right, a check or a write stopped it; the window then holds the input as it was.
    bool save();
    // Loads a stored document into the lists and clears the flags; a number that no longer
    // exists starts a new document after saying so.
    void loadDocument(const QString& number);

    const common::ProductLineRule* productLineRule(QStringView lines) const override
    {
        return common::findProductLineRule(m_member.productLines, lines);
    }
    void markLinesChanged() override { if_changed = true; }

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void bindEvents();
    void startNewDocument();
    // The header read under `number`: its lines, parts and payment row (a blank one without),
    // the flags cleared.
    void showRetrievedDocument(const QString& number);
    bool maySave() const;
    // The lists a command takes the typed text of: all four.
    TypedLists typedLists() const;
    // The question before a command replaces the document, the text still being typed taken
    // first; the save on Yes. false when the caller must not go on.
    bool offerSave();

    // header
    long headerChanged();
    void reopen();
    // 打印[&P], hidden in both windows as designed.
    void print();

    // lines
    void addLine(common::uo_dwsort& lines);
    void deleteLine(common::uo_dwsort& lines);
    long lineChanged(common::uo_dwsort& lines);
    void lineDoubleClicked(common::uo_dwsort& lines, const char* picker);

    // save and delete
    bool headerChecks();
    bool linesHaveProducts();
    void completeDocument();
    // The summary naming the warehouse, read under the save's lock; false when it cannot be read.
    bool writeSummary();
    bool writeDocument();
    void newDocument();
    void deleteDocument();

    const AssemblyMember& m_member;
    const AssemblyLists m_lists;
};

} // namespace documents::assembly
