#pragma once

#include <array>

namespace rt::list {
class ListStore;
}

namespace documents {

// The choices in which the members of the document family differ where one choice is made of
// several behaviours that go together. Each value is named for what the window then does; the
// sheet of the members (documents/family/MEMBERS.md) shows every member's value of each.

// Which of the logged texts of a save and of a delete end with the document's number.
enum class NumberInLogs { SaveAndDelete, SaveOnly, DeleteOnly, Neither };

// The header's total je. Taken from the lines: written by the save and taken as the lines lose
// the focus, which marks the document changed and, with the first value, its cash row to be
// written again. None: the header has no total and neither touches it.
enum class HeaderTotal { FromLinesMarkingCash, FromLinesMarkingDocument, None };

// How the save takes the lines: it drops an empty line at the end and then refuses a line
// without quantity or product; or refuses every such line, an empty last one as well; or drops
// an empty last line and takes the rest as they are.
enum class SavedLines { DropsBlankLastChecksEvery, ChecksEvery, DropsBlankLastTakesRest };

// The outstanding amount yk the save keeps on the header: je less what the cash rows paid, or
// none kept (yk stays as it is).
enum class Outstanding { LessPaid, NotKept };

// What widens with the window besides the lines' frame: the header's frame gb_1, the frame and
// the header form dw_1 (90 narrower than the frame), or neither.
enum class HeaderWidth { FrameWidens, FrameAndFormWiden, Fixed };

// The account a new cash row starts on: none, the cash part's own empty start, so that a
// document saved without money carries no account; the first account in account order; or,
// for the document started at opening, the account `name` when yhzh holds it (else none), and
// the first account for one that 增加 starts.
struct NewCashAccount {
    enum class Kind { FirstAccount, NoAccount, NamedAtOpening };
    Kind kind = Kind::NoAccount;
    const char* name = nullptr;
};

// The kind ywdjmx_lx the save gives every line: the lines' own kinds (fixed 0, no rule), one
// kind for every line, or a kind worked out from the header (a repair's state), written as it
// comes, 0 included.
struct LineKinds {
    int fixed = 0;
    int (*fromHeader)(const rt::list::ListStore& header) = nullptr;

    bool writes() const { return fixed != 0 || fromHeader; }
    int kindFor(const rt::list::ListStore& header) const { return fromHeader ? fromHeader(header) : fixed; }
};

// What Enter does in a line list: in the serial column it goes down to the next line's serial;
// elsewhere it walks on to the column of the next number (the note column bz and those after
// it stay, as does a column the next number names that is not shown), or it goes on to the
// same cell of the next line as the grid takes it. Or, with no Enter of the member's own, the
// list control's: on to the next field as Tab goes.
enum class LineEnter { WalksColumns, TakesTheNextLine, MovesOnAsTab };

// Where the step to the newest goes: it stops on the new document and loads the newest again
// from there; or it goes there from the new document and stops on the newest.
enum class NewestStep { StopsOnTheNewDocument, GoesFromTheNewDocument };

// The step buttons to the oldest, the next older, the next newer and the newest document, as
// most members place them; reversed, cb_13 goes to the oldest and cb_10 to the newest.
inline constexpr std::array<const char*, 4> kStepButtons = {"cb_10", "cb_11", "cb_12", "cb_13"};
inline constexpr std::array<const char*, 4> kStepButtonsReversed = {"cb_13", "cb_12", "cb_11", "cb_10"};

} // namespace documents
