#pragma once

#include "bare_view_member.h"

#include "ui/window.h"

namespace common {
class uo_dwsort;
}

namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace documents {

// The read-only view of one stored document, opened with its number as the string
// parameter: header, lines and cash part in the lists of the document's entry window, locked
// as soon as they are loaded, so the view never writes. The buttons that would change the
// document stand disabled for good; what acts is the header's look-up of another document,
// its partner button (which changes the screen only), the print and the exit. A number that
// finds no header shows one header row dated on the working date with the member's stand-in
// number. Closing asks nothing. One view of a class is open at a time: opening it again
// brings it to the front with the document it shows.
//
// Not a DocumentView: no entry window stands behind it, so a number not found starts no new document.
class BareDocumentView : public rt::Window {
    Q_OBJECT
public:
    explicit BareDocumentView(const BareViewMember& member);

    const BareViewMember& member() const { return m_member; }

    common::uo_dwsort* dw_3 = nullptr;
    rt::widgets::CommandButton* cb_9 = nullptr;
    rt::widgets::CommandButton* cb_8 = nullptr;
    rt::widgets::CommandButton* cb_7 = nullptr;
    common::uo_dwsort* dw_1 = nullptr;
    rt::widgets::StaticText* st_xy = nullptr;
    common::uo_dwsort* dw_2 = nullptr;
    rt::widgets::CommandButton* cb_6 = nullptr;
    rt::widgets::CommandButton* cb_5 = nullptr;
    rt::widgets::CommandButton* cb_4 = nullptr;
    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::GroupBox* gb_2 = nullptr;
    rt::widgets::GroupBox* gb_1 = nullptr;

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void showDocument(const QString& djhm);
    void showNotFound();
    void ensureCashRow();
    void lock();
    void linesGetFocus();
    void headerButtonClicked();
    void lookUpDocument();
    // Reads the header, lines and cash rows stored under `djhm`, whatever the document's kind.
    // The headers read.
    int readDocument(const QString& djhm);

    const BareViewMember& m_member;
};

} // namespace documents
