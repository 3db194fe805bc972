#pragma once

#include "documents/family/window/member_choices.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace documents {
class DocumentWindow;
}

namespace rt {
class Clock;
class WindowClasses;
}

namespace test::contract {

// A cell the operator types into, and the text typed.
struct TypedCell {
    const char16_t* column;
    const char* text;
};

// One member of the document-window family as the contract tests drive it: what an operator
// types to make a document the save takes, and what the window says and logs back. A new
// member runs the whole contract once its row is in kMembers.
struct ContractMember {
    const char* className;
    // Registers the member's window classes, on the clock the tests set.
    void (*registerWindows)(rt::WindowClasses& classes, const rt::Clock& clock);
    // The header cells a new document needs typed before its save is taken.
    std::span<const TypedCell> header = {};
    // A line: the product code typed, then the quantity, then (where the product look-up
    // leaves none) the price.
    const char16_t* quantityColumn = u"sl";
    // The quantity the save refuses a line for; null where only a quantity left empty is.
    const char* refusedQuantity = "0";
    // How the save takes the lines: with a check of their quantities and products, or as they are.
    documents::SavedLines savedLines = documents::SavedLines::DropsBlankLastChecksEvery;
    // How a line of `product` is typed where the member's lines are not one list of products
    // and quantities (the exchange's pairs of handsets); none: the product, the quantity and
    // the price into a line of the lines.
    void (*typesLine)(documents::DocumentWindow& w, const char* product) = nullptr;
    const char16_t* priceColumn = nullptr;
    // The cash part's amount, where the operator types into it; null where the part is hidden.
    const char16_t* cashColumn = nullptr;
    // A new document opens with an empty first line.
    bool firstLineAtOpen = false;
    // The rows the save stores for each line typed (a transfer stores its line out of the
    // source warehouse beside it).
    int storedPerLine = 1;
    // A stored document moves stock (a price adjustment moves none).
    bool movesStock = true;
    // What the save and delete say and log.
    const char* quantityMissing;
    const char* blankLine;
    const char* savedLog;
    const char* deletedLog;
    // Which of the two logged texts end with the document's number.
    documents::NumberInLogs numberInLogs = documents::NumberInLogs::SaveAndDelete;
    const char* deleteQuestion = "请确认是否删除当前记录?";
    // The outstanding amount yk the save keeps: je less the cash rows, je less the money they
    // paid back, or none.
    documents::Outstanding outstanding = documents::Outstanding::LessPaid;
    // The step buttons to the oldest, the next older, the next newer and the newest document.
    std::array<const char*, 4> steps = {"cb_10", "cb_11", "cb_12", "cb_13"};
    // The step to the newest, pressed on the newest, says so; otherwise it loads it again.
    bool newestSaysSo = false;
    // What a save of a stored document and a delete say without the modify right, and whether
    // they show the stop sign (otherwise the information icon).
    const char* modifyRefused = "你不具备修改数据权限";
    const char* deleteRefused = "你不具备删除数据权限";
    bool rightsRefusedWithStopSign = false;
    // The save's refusal shows the information icon all the same.
    bool modifyRefusedAsNotice = false;
    // The header takes a typed number another document holds; only the save refuses it.
    bool takesTypedNumber = false;
    // The text before the partner's name in the summary the save writes; none where the
    // summary names no partner.
    const char* partnerSummary = nullptr;
};

// Every member of the family.
std::span<const ContractMember> members();
// Those of them whose cash part the operator types into.
std::vector<ContractMember> membersWithCashPart();

// A view of the family: a member's window opened by number, locked.
struct ContractView {
    const char* className;
    // The member whose stored document the view shows.
    const char* memberClassName;
    void (*registerWindows)(rt::WindowClasses& classes, const rt::Clock& clock);
    // The preview its print opens.
    const char* preview = "w_preview_dj";
    // The lines take no typing either; otherwise a correction of the lines is the view's own.
    bool linesLocked = false;
    // Its close saves edited lines, so it reads only a document of its member's kind.
    bool savesEditedLines = false;
};

std::span<const ContractView> views();

// The member of `className` in members().
const ContractMember& member(const char* className);

} // namespace test::contract
