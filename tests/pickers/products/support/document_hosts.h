#pragma once

#include "documents/family/window/document_window.h"

#include "tests/documents/support/document_fixture.h"

#include "common/lists/uo_dwsort.h"

#include <initializer_list>
#include <utility>

namespace rt {
class WindowClasses;
}
namespace rt::testing {
class DialogAnswerer;
}

namespace test {

// The document windows the product pickers are opened from, the family's own members and
// their views: registered from the family's tables, with the quotation and the exchange
// beside them.
void registerDocumentHosts(rt::WindowClasses& classes);
// The operator A with the modify right, working on 2014-04-11 at 09:05, as the documents expect
// someone signed in.
void signInToDocuments();

// A blank line of `host`'s lines `lines` (dw_2, or the exchange's dw_5), made current: the last
// line where it is blank (the line a new document opens with), else one the window's own
// add-line button adds. The values given are set on it; "NULL" empties a cell. Returns its row.
int blankLine(documents::DocumentWindow& host, std::initializer_list<std::pair<const char*, QString>> values = {},
              const char* lines = "dw_2");
// Closes `host`, answering No where it asks whether to save its changes.
void closeUnsaved(rt::testing::DialogAnswerer& dialogs, documents::DocumentWindow& host);

// A picker test's database and operator, with the document windows registered; OK messages
// are answered.
class DocumentHostFixture : public DocumentFixture {
protected:
    void SetUp() override;

    // The document window `className`, opened as the operator opens it: a new document.
    documents::DocumentWindow& document(const char* className);
    void closeUnsaved(documents::DocumentWindow& host) { test::closeUnsaved(ui.dialogs, host); }
};

} // namespace test
