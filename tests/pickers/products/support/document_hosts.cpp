/*
 * Gives picker tests real document windows to open from, on top of the documents' own fixture.
 * SetUp prepares the database, signs the operator in, registers the window classes and has OK
 * messages acknowledged; only then can document() open a host by class name. blankLine() and
 * closeUnsaved() work on such a host through its own buttons and closing question.
 */
#include "document_hosts.h"

#include "tests/documents/family/window/contract_member.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/dialog_answerer.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

namespace test {

namespace {

// The sign-in of the documents' fixture, for fixtures of another line.
struct DocumentSignIn : DocumentFixture {
    // Deriving from the fixture lets a free function reach its signIn without being a test of that
    // line.
    static void operatorA() { signIn("A"); }
};

} // namespace

void registerDocumentHosts(rt::WindowClasses& classes)
{
    for (const contract::ContractMember& member : contract::members())
        member.registerWindows(classes, documentClock());
    for (const contract::ContractView& view : contract::views())
        view.registerWindows(classes, documentClock());
}

void signInToDocuments()
{
    DocumentSignIn::operatorA();
}

int blankLine(documents::DocumentWindow& host, std::initializer_list<std::pair<const char*, QString>> values,
              const char* lines)
{
    rt::list::ListControl& list = *host.control<rt::list::ListControl>(QString::fromLatin1(lines));
    rt::list::ListStore& rows = *list.store();
    const int last = rows.rowCount();
    // The row count is tested first, because an empty list has no last row whose code could be
    // read.
    if (last == 0 || !rows.item(last, u"spdm").toString().isEmpty())
        host.triggerEvent(QString::fromLatin1(QByteArrayView(lines) == "dw_5" ? "cb_17" : "cb_5"),
                          QStringLiteral("clicked"));
    // Counted again, since the button press above may have added a line.
    const int row = rows.rowCount();
    EXPECT_EQ(list.scrollToRow(row), 1);
    // Any value other than "NULL" must parse as a decimal, because the result is dereferenced
    // unchecked; text columns cannot be set this way.
    for (const auto& [column, value] : values)
        EXPECT_EQ(rows.setItem(row, QString::fromLatin1(column),
                     value == u"NULL" ? rt::Value() : rt::Value(*rt::Decimal::parse(value.toStdString()))), 1);
    return row;
}

void closeUnsaved(rt::testing::DialogAnswerer& dialogs, documents::DocumentWindow& host)
{
    // The answer is lined up before the close that asks for it, and only when there are changes to
    // ask about.
    if (host.hasUnsavedChanges())
        dialogs.answer(2);
    rt::close(&host);
}

void DocumentHostFixture::SetUp()
{
    DocumentFixture::SetUp();
    signInToDocuments();
    registerDocumentHosts(rt::windowClasses());
    ui.dialogs.acknowledgeOkMessages();
}

documents::DocumentWindow& DocumentHostFixture::document(const char* className)
{
    auto* host = dynamic_cast<documents::DocumentWindow*>(&open(QString::fromLatin1(className)));
    EXPECT_NE(host, nullptr) << className;
    return *host;
}

} // namespace test
