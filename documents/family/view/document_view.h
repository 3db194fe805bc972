#pragma once

#include "document_view_member.h"

#include "documents/family/window/document_window.h"

namespace documents {

// The view of one stored document, opened with its number as the string parameter: the
// document's entry window (DocumentWindow over the member's design) with that document
// loaded and locked. Of its buttons only 打印 and 退出 can be pressed, for the view's whole
// life; the commands behind the others stay the window's, with the member's values. What
// stays open to input, the due date of the new document a number not found starts, the day
// the cash row is numbered on, the close and the print are the member's
// (DocumentViewMember); a double-click in the lines opens no product picker. A member
// subclass adds its line rules and what else its document does.
//
// Not members, each with its reason at its class: w_xsd_v (BareDocumentView), the quotation
// and repair views (w_bjd_v, w_wxd_v), the split and assembly views (AssemblyView) and the
// record views (RecordView).
class DocumentView : public DocumentWindow {
    Q_OBJECT

public:
    DocumentView(const DocumentViewMember& view, const rt::Clock& clock);

protected:
    long open() override;
    long closequery() override;
    bool totalMarksChanged() const override;

private:
    const DocumentViewMember& m_view;
};

} // namespace documents
