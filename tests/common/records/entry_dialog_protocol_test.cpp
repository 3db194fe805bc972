/*
 * Checks how a list window and its entry dialog exchange a record key, against a database file in
 * a temporary folder. A request (st_appstyle) is built from the list's current row, handed to the
 * dialog and used there to retrieve one record; the answer (st_return) travels back and decides
 * which row the list then shows. In both, lx carries a mode or outcome, and a RecordKey names the
 * field that holds the key. Most tests share the fixture below, and the dialog side is played by a
 * small window that leaves what it saw in globals. The last two tests need no database: they check
 * the lookup table of list and dialog pairs and the cancelled forms of two picker records.
 */
#include "common/records/entry_dialog_protocol.h"
#include "common/records/st_return_ylxx.h"
#include "common/records/st_spdm.h"

#include "db/transaction.h"
#include "list/def/definition_library.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <any>

namespace {

// A key pairs the record field that carries it with the list column it is compared to: here bh
// with ckdm, and in the next one id with qckc_id.
const common::RecordKey kCodeKey{common::RecordKey::Field::Bh, QStringLiteral("ckdm")};
const common::RecordKey kRowKey{common::RecordKey::Field::Id, QStringLiteral("qckc_id")};

// A dialog that closes at once from its open event: with the record the test set, or,
// when none is set, without a return value (as a window closed by its close box).
std::optional<st_return> g_dialogAnswer;
// The request as the dialog found it while opening, kept here because the window is gone by the
// time the test can look.
st_appstyle g_dialogSaw;

class w_test_entry : public rt::Window {
public:
    w_test_entry() : rt::Window(rt::WindowKind::Response) {}

protected:
    long open() override
    {
        // The request is copied during open, before the dialog hands back its own answer.
        g_dialogSaw = common::openingRequest();
        // Closing is handed to post instead of being done inside open, which still has to return
        // its result.
        post([this] {
            // The answer travels as a std::any holding an st_return, so the type put in here must
            // be the one the receiver takes out.
            if (g_dialogAnswer)
                rt::closeWithReturn(this, std::any(*g_dialogAnswer));
            else
                rt::close(this);
        });
        return 0;
    }
};

// Gives each test a freshly filled database, the list definitions from the data folder and the
// registered test dialog.
class EntryDialogProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.connect(folder.filePath(QStringLiteral("t.db")), rt::Transaction::OpenMode::CreateIfMissing).ok());
        // The codes are chosen to be awkward. Doubled quotes store one quote each, so the second
        // code is 0' OR '1'='1, and the third holds a tilde. Row 9 of qckc is there to be left out
        // by the condition in d_test_rows, which is why that list retrieves 2 rows and not 3.
        ASSERT_TRUE(db.executeScript(QStringLiteral(
            "CREATE TABLE ckxx (ckdm VARCHAR(20) PRIMARY KEY, ckmc VARCHAR(30));"
            "CREATE TABLE qckc (id INTEGER PRIMARY KEY, bz VARCHAR(30));"
            "INSERT INTO ckxx VALUES ('01', '主仓库'), ('0'' OR ''1''=''1', '引号'), ('a~b', '波浪');"
            "INSERT INTO qckc VALUES (7, 'seven'), (2000000000, 'big'), (9, 'hidden');")).ok());
        db.commit();
        library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/records/data"));
        // openEntryDialog is given only a class name, so the class has to be registered before a
        // test opens it.
        rt::windowClasses().add<w_test_entry>(QStringLiteral("w_test_entry"));
    }

    // Builds a list bound to the fixture's database but not yet retrieved, so it starts without
    // rows. The control holds a pointer to db and must not outlive the fixture.
    std::unique_ptr<rt::list::ListControl> list(const QString& name)
    {
        auto control = std::make_unique<rt::list::ListControl>(QStringLiteral("dw_1"), rt::UnitRect{0, 0, 1000, 800});
        // EXPECT and not ASSERT, because ASSERT issues a plain return and this method returns a
        // value.
        EXPECT_EQ(control->setDataObject(library, name), 1) << control->lastError().toStdString();
        control->setTransaction(&db);
        return control;
    }

    rt::testing::UiTestScope ui;
    // Members are destroyed in reverse order, so db goes before the folder that contains its file.
    QTemporaryDir folder;
    rt::Transaction db;
    rt::list::DefinitionLibrary library;
};

TEST_F(EntryDialogProtocol, ModifyOnAnEmptyListSaysSoAndOpensNothing)
{
    auto dw = list(QStringLiteral("d_test_codes"));
    // The answer is queued first, since the message box is raised and answered inside
    // modifyRequest.
    ui.dialogs.answer(1);
    EXPECT_FALSE(common::modifyRequest(*dw, kCodeKey).has_value());
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示框"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("无记录可修改!"));
}

// The key must come from the row made current by setRow, not from the first row, and must land in
// the field that the RecordKey names.
TEST_F(EntryDialogProtocol, ModifyCarriesTheCurrentRowsKeyInItsField)
{
    auto codes = list(QStringLiteral("d_test_codes"));
    codes->store()->setSort(QStringLiteral("ckdm A"));
    ASSERT_EQ(codes->store()->retrieve(), 3);
    codes->store()->sort();
    EXPECT_EQ(codes->setRow(2), 1);
    const auto byCode = common::modifyRequest(*codes, kCodeKey);
    ASSERT_TRUE(byCode.has_value());
    EXPECT_EQ(byCode->lx, 2);
    // The expected code is read from the store, so the test does not depend on how the sort orders
    // quotes against digits.
    EXPECT_EQ(byCode->bh, codes->store()->item(2, QStringLiteral("ckdm")).toString());

    auto rows = list(QStringLiteral("d_test_rows"));
    // Descending order puts 2000000000 ahead of 7, so row 1 holds the large id.
    rows->store()->setSort(QStringLiteral("qckc_id D"));
    ASSERT_EQ(rows->store()->retrieve(), 2);
    rows->store()->sort();
    EXPECT_EQ(rows->setRow(1), 1);
    const auto byId = common::modifyRequest(*rows, kRowKey);
    ASSERT_TRUE(byId.has_value());
    EXPECT_EQ(byId->id, 2000000000LL);
    // With an id key the code field stays empty; only the field named by the key is filled.
    EXPECT_TRUE(byId->bh.isEmpty());
}

// The key travels as a bound value: a code that reads like SQL narrows to itself only, and a
// dialog whose SELECT has a condition of its own keeps it.
TEST_F(EntryDialogProtocol, TheDialogRetrievesOnlyTheRequestedRecord)
{
    // Pasted into the statement as text, the second code would read ckdm = '0' OR '1'='1' and
    // match all 3 rows. As a bound value it matches 1. An unknown code gives 0 rows, which is not
    // an error.
    struct Case {
        const char* code;
        int rows;
    } cases[] = {{"01", 1}, {"0' OR '1'='1", 1}, {"a~b", 1}, {"missing", 0}};
    for (const Case& c : cases) {
        auto dw = list(QStringLiteral("d_test_codes"));
        st_appstyle request;
        request.lx = 2;
        request.bh = QString::fromUtf8(c.code);
        EXPECT_EQ(common::retrieveRequestedRecord(*dw->instance(), request, kCodeKey), c.rows) << c.code;
        // With no rows there is no row 1 to read, so the content is compared only when a record is
        // expected.
        if (c.rows == 1)
            EXPECT_EQ(dw->store()->item(1, QStringLiteral("ckdm")).toString(), request.bh);
    }

    auto rows = list(QStringLiteral("d_test_rows"));
    st_appstyle big;
    big.lx = 2;
    big.id = 2000000000LL;
    // Here the key is taken from id, and bh is left unset.
    EXPECT_EQ(common::retrieveRequestedRecord(*rows->instance(), big, kRowKey), 1);
    EXPECT_EQ(rows->store()->item(1, QStringLiteral("bz")).toString(), QStringLiteral("big"));
    big.id = 9;   // the list's own condition hides it
    EXPECT_EQ(common::retrieveRequestedRecord(*rows->instance(), big, kRowKey), 0);
    // The list's statement is unchanged for the next full retrieval.
    EXPECT_EQ(rows->store()->retrieve(), 2);
}

// Quotes and tildes in a returned key have to match literally when the row is searched for among
// those already retrieved.
TEST_F(EntryDialogProtocol, TheReturnedKeyIsFoundAgainWhateverItHolds)
{
    auto codes = list(QStringLiteral("d_test_codes"));
    ASSERT_EQ(codes->store()->retrieve(), 3);
    for (const char* code : {"01", "0' OR '1'='1", "a~b"}) {
        st_return back;
        back.lx = 1;
        back.bh = QString::fromUtf8(code);
        // Scrolling also makes the found row current, which getRow confirms below.
        const int row = common::scrollToReturnedRow(*codes, back, kCodeKey);
        ASSERT_GT(row, 0) << code;
        EXPECT_EQ(codes->store()->item(row, QStringLiteral("ckdm")).toString(), back.bh);
        EXPECT_EQ(codes->getRow(), row);
    }
    st_return none;
    none.bh = QStringLiteral("zz");
    // Two different misses: 0 when no row holds the key, -1 when the list lacks the key column.
    // Callers therefore have to test for a result above 0, not merely for a nonzero one.
    EXPECT_EQ(common::findReturnedRow(*codes->store(), none, kCodeKey), 0);
    EXPECT_EQ(common::findReturnedRow(*codes->store(), none, {common::RecordKey::Field::Bh, QStringLiteral("nope")}), -1);

    auto rows = list(QStringLiteral("d_test_rows"));
    ASSERT_EQ(rows->store()->retrieve(), 2);
    st_return big;
    big.id = 2000000000LL;
    const int row = common::findReturnedRow(*rows->store(), big, kRowKey);
    ASSERT_GT(row, 0);
    EXPECT_EQ(rows->store()->item(row, QStringLiteral("bz")).toString(), QStringLiteral("big"));
}

TEST_F(EntryDialogProtocol, TheDialogSeesTheRequestAndItsAnswerComesBack)
{
    st_appstyle request = common::addRequest();
    request.dh = QStringLiteral("A01");

    // Filled by position: lx 1, an empty second member, bh 08 and id 40000, a number too large for
    // a signed 16-bit integer.
    g_dialogAnswer = st_return{1, {}, QStringLiteral("08"), 40000};
    // The call returns only after the dialog has closed, so both g_dialogSaw and the answer can be
    // checked right after it.
    st_return back = common::openEntryDialog(QStringLiteral("w_test_entry"), request);
    EXPECT_EQ(g_dialogSaw.lx, 1);
    EXPECT_EQ(g_dialogSaw.dh, QStringLiteral("A01"));
    EXPECT_EQ(back.lx, 1);
    EXPECT_EQ(back.bh, QStringLiteral("08"));
    EXPECT_EQ(back.id, 40000);

    // Closed without handing anything back: not saved.
    g_dialogAnswer.reset();
    back = common::openEntryDialog(QStringLiteral("w_test_entry"), request);
    // The dialog supplied no st_return this time, so the 4 is set on the caller's side; it is the
    // same lx the next test uses for a cancelled addition.
    EXPECT_EQ(back.lx, 4);
    EXPECT_TRUE(back.bh.isEmpty());
}

// After the dialog: a modification reads the rows again and finds the key; an addition finds
// the returned code or goes to the last row, and some lists leave their rows alone when the
// dialog saved nothing.
TEST_F(EntryDialogProtocol, TheListShowsWhatTheDialogDid)
{
    // The two flags at the end are findsAddedRowByKey and keepsRowsWhenAddIsCancelled. The three
    // pairs differ in them and in the key, so one dialog class serves for every combination tested
    // here.
    const common::EntryDialogPair findsByCode{QStringLiteral("w_a"), QStringLiteral("w_test_entry"), kCodeKey, true, false};
    const common::EntryDialogPair lastRow{QStringLiteral("w_b"), QStringLiteral("w_test_entry"), kCodeKey, false, true};
    const common::EntryDialogPair byRowId{QStringLiteral("w_c"), QStringLiteral("w_test_entry"), kRowKey, false, false};
    auto codes = list(QStringLiteral("d_test_codes"));
    codes->store()->setSort(QStringLiteral("ckdm A"));
    ASSERT_EQ(codes->store()->retrieve(), 3);
    // Plays the dialog's part by writing the row to the database behind the list's back. The code
    // is put into the SQL text as it stands, so it must not contain a quote.
    const auto inserted = [this](const char* code) {
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO ckxx VALUES ('%1', 'x')").arg(QLatin1String(code))).ok());
        db.commit();
    };

    st_return saved{1, {}, QStringLiteral("00"), 0};
    inserted("00");
    // The list still holds 3 rows here. The call has to retrieve again to reach 4, then locate 00
    // by its key.
    const int added = common::showEntryDialogOutcome(*codes, findsByCode, common::addRequest(), saved);
    EXPECT_EQ(codes->store()->rowCount(), 4);
    EXPECT_LT(added, 4);   // sorted among the others, not last
    EXPECT_EQ(codes->getRow(), added);
    EXPECT_EQ(codes->store()->item(added, QStringLiteral("ckdm")).toString(), QStringLiteral("00"));

    inserted("zz");
    st_return cancelled{4, {}, QStringLiteral("01"), 0};
    // The table now has 5 rows, but the answer's lx is 4 and this pair keeps its rows, so nothing
    // is retrieved: the result is 0 and the count stays at 4.
    EXPECT_EQ(common::showEntryDialogOutcome(*codes, lastRow, common::addRequest(), cancelled), 0);
    EXPECT_EQ(codes->store()->rowCount(), 4);   // not read again
    saved.bh = QStringLiteral("zz");
    // The same pair with a saved answer reads the list again and goes to its last row, 5 of 5.
    EXPECT_EQ(common::showEntryDialogOutcome(*codes, lastRow, common::addRequest(), saved), 5);
    EXPECT_EQ(codes->getRow(), 5);

    st_appstyle modify;
    modify.lx = 2;
    saved.bh = QStringLiteral("a~b");
    // A modification looks for the key even though this pair does not do so for additions.
    const int row = common::showEntryDialogOutcome(*codes, lastRow, modify, saved);
    ASSERT_GT(row, 0);
    EXPECT_EQ(codes->store()->item(row, QStringLiteral("ckdm")).toString(), QStringLiteral("a~b"));

    auto rows = list(QStringLiteral("d_test_rows"));
    ASSERT_EQ(rows->store()->retrieve(), 2);
    // An lx of 4 does not stop a modification from being located: the row is still found by the
    // returned id.
    st_return changed{4, {}, {}, 2000000000LL};
    const int found = common::showEntryDialogOutcome(*rows, byRowId, modify, changed);
    ASSERT_GT(found, 0);
    EXPECT_EQ(rows->store()->item(found, QStringLiteral("bz")).toString(), QStringLiteral("big"));
}

TEST_F(EntryDialogProtocol, TheDialogOpensForTheModeItWasAskedFor)
{
    rt::Window dialog(rt::WindowKind::Response);
    auto dw = list(QStringLiteral("d_test_codes"));
    // startEntryDialog takes its request from the global message object, so the parameter is set
    // just before each call.
    rt::message().powerObjectParm = common::addRequest();
    EXPECT_EQ(common::startEntryDialog(dialog, *dw, kCodeKey).lx, 1);
    EXPECT_EQ(dialog.title(), QStringLiteral("增加记录"));
    // Adding leaves the list with a single row, already current, ready to be typed into.
    EXPECT_EQ(dw->store()->rowCount(), 1);
    EXPECT_EQ(dw->getRow(), 1);

    // A new list is needed, because the first one already holds the row made for the addition.
    auto other = list(QStringLiteral("d_test_codes"));
    st_appstyle modify;
    modify.lx = 2;
    modify.bh = QStringLiteral("a~b");
    rt::message().powerObjectParm = modify;
    EXPECT_EQ(common::startEntryDialog(dialog, *other, kCodeKey).bh, QStringLiteral("a~b"));
    EXPECT_EQ(dialog.title(), QStringLiteral("修改记录"));
    ASSERT_EQ(other->store()->rowCount(), 1);
    EXPECT_EQ(other->store()->item(1, QStringLiteral("ckmc")).toString(), QStringLiteral("波浪"));
}

TEST(EntryDialogPairs, EachListKnowsItsDialogAndKey)
{
    // The lookup ignores case: W_CK finds the entry that the other names reach in lower case.
    const common::EntryDialogPair* ck = common::entryDialogPairOf(QStringLiteral("W_CK"));
    ASSERT_NE(ck, nullptr);
    EXPECT_EQ(ck->dialog, QStringLiteral("w_ckxxlr"));
    EXPECT_EQ(ck->key.column, QStringLiteral("ckdm"));
    EXPECT_TRUE(ck->keepsRowsWhenAddIsCancelled);
    const common::EntryDialogPair* khxx = common::entryDialogPairOf(QStringLiteral("w_khxx"));
    ASSERT_NE(khxx, nullptr);
    EXPECT_TRUE(khxx->findsAddedRowByKey);
    const common::EntryDialogPair* qccpkc = common::entryDialogPairOf(QStringLiteral("w_qccpkc"));
    ASSERT_NE(qccpkc, nullptr);
    EXPECT_EQ(qccpkc->key.field, common::RecordKey::Field::Id);
    EXPECT_EQ(qccpkc->key.column, QStringLiteral("qckc_id"));
    EXPECT_EQ(common::entryDialogPairOf(QStringLiteral("w_ylxx"))->key.field, common::RecordKey::Field::Dh);
    EXPECT_FALSE(common::entryDialogPairOf(QStringLiteral("w_skd"))->keepsRowsWhenAddIsCancelled);
    // A window without an entry dialog has no pair, so callers must be ready for a null pointer.
    EXPECT_EQ(common::entryDialogPairOf(QStringLiteral("w_xsd")), nullptr);
}

TEST(ParameterRecords, CancelledPickersAnswerAsTheirCallersTest)
{
    const st_spdm products = st_spdm::cancelled();
    EXPECT_TRUE(products.isCancelled());
    // Element 0 is left out of this check; the elements after it must be empty in a cancelled
    // answer.
    for (size_t i = 1; i < products.spdm.size(); ++i)
        EXPECT_TRUE(products.spdm[i].isEmpty());
    // A default-built record does not count as cancelled, so a picker has to return cancelled()
    // explicitly.
    EXPECT_FALSE(st_spdm{}.isCancelled());

    EXPECT_TRUE(st_return_ylxx::cancelled().isCancelled());
    st_return_ylxx chosen;
    chosen.yldm = QStringLiteral("Y01");
    EXPECT_FALSE(chosen.isCancelled());
}

} // namespace
