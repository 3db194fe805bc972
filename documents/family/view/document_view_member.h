#pragma once

#include <QDate>
#include <QDateTime>

namespace documents {

class DocumentView;
struct DocumentMember;

// What one view of a stored document gives the family's view: the entry window's design it is
// built on, what of it stays open to input once the document is shown, how it closes, whether
// its lines follow a load, and its print. Of the buttons only 打印 cb_7 and 退出 cb_4 can ever
// be pressed; the commands behind the others are the window's, with the values of `window`.
struct DocumentViewMember {
    // Controls, lists and the values of the commands behind the disabled buttons.
    const DocumentMember& window;

    // What takes input once the document is shown.
    enum class Editable {
        Lines,     // the header is disabled; lines and cash part stay as the window makes them,
                   // the lines taking edits by the member's line rules
        Nothing,   // every list is read-only; the header stays enabled, so its buttons act
    };
    Editable editable = Editable::Lines;

    // The due date qx of the new document a number not found starts, from the working day (an
    // invalid date: no due date); none: the working day itself.
    QDateTime (*dueAtOpening)(const QDate& workingDay) = nullptr;
    // The cash row the disabled save would write is numbered on the working day (ld_rq), whatever
    // the shown document's date; otherwise on that date.
    bool cashOnWorkingDay = false;

    // The lines' total taken into the header as they lose the focus marks the view changed, so
    // that 打印 refuses from then on; otherwise the view, which cannot save, stays unmarked.
    bool totalMarksChanged = false;

    // What closing does with the edits on screen.
    enum class Closing {
        OffersSave,               // the window's question, and its save on Yes
        TakesTypingAsksNothing,   // takes what is being typed into header and lines, then asks nothing
        AsksNothing,              // takes nothing and asks nothing
    };
    Closing closing = Closing::TakesTypingAsksNothing;

    // When the lines show their last line current and in view.
    enum class Following {
        Never,
        AtOpening,
        EveryLoad,   // also a document read later (the look-up, 单据修改): followLastLineOnEveryRead
    };
    Following following = Following::Never;

    // 打印 cb_7.
    void (*print)(DocumentView& view) = nullptr;
};

// The due date of a view whose new document falls due on the 28th of the working month.
QDateTime dueOnThe28thAtMidnight(const QDate& workingDay);

} // namespace documents
