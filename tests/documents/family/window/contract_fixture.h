#pragma once

#include "contract_member.h"

#include "documents/family/window/document_window.h"

#include "tests/documents/support/document_fixture.h"

#include "tests/runtime/list/def/qt_printers.h"

#include "common/lists/uo_dwsort.h"

#include "list/views/list_control.h"
#include "ui/window.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iosfwd>
#include <string>

namespace test::contract {

// The database every member's documents are made on, and what the operator does to make
// them: typing into the lists key by key, pressing the buttons with the mouse, answering the
// questions through the one message function. Nothing here sets a window's flags or rows.
//
// Two products whose codes start with other letters, as the drop-down of codes finds them by their first key (P1 with 10 in stock in 01 at 5.00 and 4 in 02, Q2 with 10 in 01 at 3.00), the
// partner K1 "华强电讯", two accounts ("1-现金" first in account order), the department
// 生产部, the warehouses 01 and 02, the operator A with the modify right working on
// 2014-04-11 at 09:05. OK messages are answered; questions wait for an answer the test
// queues.
class ContractFixture : public DocumentFixture {
public:
    // Types `text` into (row, column) of `list` key by key and leaves the cell with Tab.
    static void typeInto(rt::list::ListControl& list, int row, const char16_t* column, const QString& text);
    // The same, staying in the cell: the text waits there, typed and not yet taken.
    static void typeStaying(rt::list::ListControl& list, int row, const char16_t* column, const QString& text);
    // The cash part as the operator fills it: the account 1-现金, then `amount` into the
    // member's cash amount.
    static void typeCash(documents::DocumentWindow& w, const ContractMember& m, const QString& amount);
    // Presses the button `name` of `w` with the mouse.
    static void press(rt::Window& w, const char* name);

protected:
    void SetUp() override;

    // Registers `m`'s windows and opens a new document of it, shown and active.
    documents::DocumentWindow& openMember(const ContractMember& m);
    // Opens `className` for the stored document `number`, shown and active.
    documents::DocumentWindow& openView(const char* className, const QString& number);

    // What the operator types for a document `m` takes: the header, then one line per
    // product, each `quantity` pieces.
    static void typeDocument(documents::DocumentWindow& w, const ContractMember& m,
                             std::initializer_list<const char*> products, const char* quantity = "2");
    // One line: into the blank last line, or a line 增行 adds.
    static void typeLine(documents::DocumentWindow& w, const ContractMember& m, const char* product,
                         const char* quantity);
    // Saves a document of the products typed into `w` and returns its number.
    QString saveDocument(documents::DocumentWindow& w, const ContractMember& m,
                         std::initializer_list<const char*> products);

    // Every stock row, as "warehouse:product:quantity@cost" joined by ",".
    static QString stockRows();
    // Headers / lines / cash rows stored under `number`.
    static QString storedUnder(const QString& number);
    // What storedUnder() gives for a document of `m` with `lines` lines and `cashRows` cash rows.
    static QString stored(const ContractMember& m, int lines, int cashRows);
    // The log a save or delete writes for `number`.
    static QString savedLog(const ContractMember& m, const QString& number);
    static QString deletedLog(const ContractMember& m, const QString& number);

    // `choice` (a 商品选择) pressed over the empty `lines` of `w` whose number was typed as a
    // blank: the add-line refusal is told first, no line is added, and then `picker` opens all
    // the same, with nothing more said; the picker is closed without a choice.
    void expectProductChoiceTellsTheMissingNumberFirst(documents::DocumentWindow& w, const char* choice,
                                                       rt::list::ListControl& lines, const char* picker);
};

// Stands in for a product picker: a test reads whether it opened.
class PickerStandIn : public rt::Window {
public:
    PickerStandIn() : Window(rt::WindowKind::Popup) { setSize(400, 300); }
};

// The contract's tests of a member, one test per row of members().
class MemberContract : public ContractFixture, public ::testing::WithParamInterface<ContractMember> {};

// The row's class name in a test's name.
struct MemberName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return info.param.className;
    }
};

} // namespace test::contract

namespace test::contract {
void PrintTo(const ContractMember& m, std::ostream* out);
void PrintTo(const ContractView& v, std::ostream* out);
}
