// The family's save, for every member as an operator drives it: a refused save writes
// nothing, a failed one keeps the rows and flags and the next save stores all, a renumbered
// document takes its lines and cash rows along, and the outstanding amount follows the cash.
#include "contract_fixture.h"

#include "list/store/list_store.h"

#include <functional>
#include <string_view>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

class DocumentSave : public test::contract::MemberContract {};

// Each refusal on its own new document: the message, nothing stored, the edit still pending.
TEST_P(DocumentSave, ARefusedSaveWritesNothing)
{
    const ContractMember& m = GetParam();
    struct Refusal {
        const char* name;
        std::function<void(documents::DocumentWindow&)> typed;
        QString message;
        bool onLines = true;   // a refusal of the lines, which a member taking them as they are takes
    };
    const Refusal refusals[] = {
        {"blank number",
         [&](auto& w) {
             typeDocument(w, m, {"P1"});
             typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
         },
         QStringLiteral("单据号码不能为空"), false},
        {"zero quantity",
         [&](auto& w) {
             typeDocument(w, m, {"P1"});
             typeLine(w, m, "Q2", m.refusedQuantity);
         },
         QString::fromUtf8(m.quantityMissing)},
        {"line without product",
         [&](auto& w) {
             typeDocument(w, m, {});
             typeLine(w, m, nullptr, "1");
             press(w, "cb_5");
             typeLine(w, m, "P1", "1");
         },
         QString::fromUtf8(m.blankLine)},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // The exchange's pairs are checked by the exchange's own rules, not as lines of products.
        if (r.onLines && (m.savedLines == documents::SavedLines::DropsBlankLastTakesRest || m.typesLine))
            continue;
        auto& w = openMember(m);
        r.typed(w);
        said();
        const QString stockBefore = stockRows();
        press(w, "cb_3");
        EXPECT_EQ(said(), r.message);
        EXPECT_EQ(storedCount(), "0/0/0");
        EXPECT_EQ(stockRows(), stockBefore);
        EXPECT_EQ(logged(), "");
        EXPECT_TRUE(w.if_changed);
        ui.dialogs.answer(2);
        press(w, "cb_4");
        EXPECT_EQ(said(), "数据已被修改，是否保存?");
    }
}

// A line the database refuses, or the cash row typed with it: nothing is stored and no
// stock moves, the rows and flags stay as typed, and once the cause is gone one save stores
// header, lines and cash row and books the stock.
TEST_P(DocumentSave, AFailedSaveKeepsRowsAndFlagsAndTheNextSaveStoresAll)
{
    const ContractMember& m = GetParam();
    const struct {
        const char* table;
        const char* when;
    } causes[] = {{"ywdjmx", "NEW.spdm = 'Q2'"}, {"xjdj", "1"}};
    for (const auto& cause : causes) {
        const bool onCash = std::string_view(cause.table) == "xjdj";
        if (onCash && !m.cashColumn)
            continue;
        SCOPED_TRACE(cause.table);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj; DELETE FROM LOG;"
                            "CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(QString::fromLatin1(cause.table), QString::fromLatin1(cause.when)));
        const QString stockBefore = stockRows();
        auto& w = openMember(m);
        typeDocument(w, m, {"P1", "Q2"});
        if (m.cashColumn)
            typeCash(w, m, QStringLiteral("30"));
        said();
        press(w, "cb_3");
        EXPECT_EQ(said(), "refused|数据保存失败!");
        EXPECT_EQ(storedCount(), "0/0/0");
        EXPECT_EQ(logged(), "");
        EXPECT_EQ(stockRows(), stockBefore);
        EXPECT_EQ(w.dw_1->store()->rowStatus(1), rt::list::RowStatus::NewModified);
        for (int line = 1; line <= w.dw_2->store()->rowCount(); ++line)
            EXPECT_EQ(w.dw_2->store()->rowStatus(line), rt::list::RowStatus::NewModified) << line;
        EXPECT_TRUE(w.if_add && w.if_changed);
        if (m.cashColumn) {
            EXPECT_EQ(w.dw_3->store()->rowStatus(1), rt::list::RowStatus::NewModified);
            EXPECT_TRUE(w.if_xjchanged);
        }

        exec(QStringLiteral("DROP TRIGGER refuse"));
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        const QString number = test::number(w);
        EXPECT_EQ(storedUnder(number), stored(m, 2, m.cashColumn ? 1 : 0));
        if (m.cashColumn) {
            EXPECT_EQ(text(QStringLiteral("SELECT sum(%1) FROM xjdj").arg(QString::fromUtf16(m.cashColumn))), "30");
        }
        EXPECT_EQ(logged(), savedLog(m, number));
        EXPECT_EQ(stockRows() != stockBefore, m.movesStock);
        EXPECT_FALSE(w.if_changed || w.if_xjchanged);
        EXPECT_EQ(w.if_add, w.member().savedStaysNew);
        rt::close(&w);
    }
}

// A stored document given another number keeps nothing under the old one: its lines and
// every cash row of it go to the new number, typed with a blank at its end and stored without.
TEST_P(DocumentSave, ARenumberedDocumentTakesItsLinesAndCashRows)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString before = saveDocument(w, m, {"P1", "Q2"});
    // Cash rows of the document, as the cash windows store them.
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, fkje, zh, xjdjhm) VALUES"
                        " ('%1', '2014-04-11', 1, 10, 10, '1-现金', 'XJ1'), ('%1', '2014-04-11', 1, 5, 5, '1-现金', 'XJ2')")
             .arg(before));
    QString renumbered = before;
    renumbered.back() = u'9';
    typeInto(*w.dw_1, 1, u"djhm", renumbered + u' ');
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(before), "0/0/0");
    EXPECT_EQ(storedUnder(renumbered), stored(m, 2, 2));
    EXPECT_EQ(test::number(w), renumbered);
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT djhm AS v FROM ywdjmx")), renumbered);
}

// The number of another stored document, typed with a blank at its end into a new one, is
// refused as it is typed: the new document keeps its own number, and its save leaves the
// stored one with its own lines.
TEST_P(DocumentSave, TheNumberOfAnotherStoredDocumentIsRefused)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString first = saveDocument(w, m, {"P1", "Q2"});
    press(w, "cb_1");
    typeDocument(w, m, {"P1"});
    const QString own = test::number(w);
    typeInto(*w.dw_1, 1, u"djhm", first + u' ');
    if (m.takesTypedNumber) {
        // The header takes it; the save cannot store it under that key and says so.
        EXPECT_EQ(said(), "");
        press(w, "cb_3");
        EXPECT_EQ(said(), "该单据号码已存在!请检查!");
        EXPECT_EQ(storedUnder(first), stored(m, 2, 0));
        EXPECT_EQ(storedUnder(own), QStringLiteral("0/0/0"));
        return;
    }
    // Ours, then the list's validation message.
    EXPECT_EQ(said(), QStringLiteral("该单据号码已存在!请检查!|“%1”不是“单据号码”的有效值。").arg(first + u' '));
    EXPECT_EQ(test::number(w), own);
    // The save does not tell the refused text again: the cell takes its own number back and
    // the document is stored under it.
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(first), stored(m, 2, 0));
    EXPECT_EQ(storedUnder(own), stored(m, 1, 0));
}

// A stored document given another number does not take its stored number back by typing it
// where the header tests typed numbers: every stored number counts, its own as well. Where
// the header takes a typed number as typed, the save stores the document under its own.
TEST_P(DocumentSave, ItsOwnStoredNumberTypedBackIsTestedLikeAnyOther)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString own = saveDocument(w, m, {"P1"});
    QString other = own;
    other.back() = u'9';
    typeInto(*w.dw_1, 1, u"djhm", other);
    EXPECT_EQ(said(), "");
    typeInto(*w.dw_1, 1, u"djhm", own);
    if (m.takesTypedNumber) {
        EXPECT_EQ(said(), "");
        EXPECT_EQ(test::number(w), own);
    } else {
        EXPECT_EQ(said(), QStringLiteral("该单据号码已存在!请检查!|“%1”不是“单据号码”的有效值。").arg(own));
        EXPECT_EQ(test::number(w), other);
    }
    const QString kept = test::number(w);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(kept), stored(m, 1, 0));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");
}

// A number longer than its column: the field takes no key past the column's 30 characters,
// so the number shown is the number stored.
TEST_P(DocumentSave, ANumberTypedPastItsColumnStopsAtTheColumnsLength)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    const QString thirty = QStringLiteral("ABCDEFGHIJ1234567890abcdefghij");
    typeInto(*w.dw_1, 1, u"djhm", thirty + QStringLiteral("12345"));
    said();
    EXPECT_EQ(test::number(w), thirty);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(thirty), stored(m, 1, 0));
}

// A number typed and then a new date: the date's number replaces the typed one, and the
// save stores the document under it.
TEST_P(DocumentSave, ADateTypedAfterANumberRenumbersTheDocument)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("MY-OWN-7"));
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-12"));
    said();
    const QString renumbered = test::number(w);
    EXPECT_NE(renumbered, "MY-OWN-7");
    EXPECT_TRUE(renumbered.contains(u"140412")) << renumbered.toStdString();
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(QStringLiteral("MY-OWN-7")), "0/0/0");
    EXPECT_EQ(storedUnder(renumbered), stored(m, 1, 0));
}

// yk: the total less the cash rows (paid back, for a return), kept by the save; left alone by
// a member that keeps none.
TEST_P(DocumentSave, TheOutstandingAmountIsTheTotalLessTheCash)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeDocument(w, m, {"P1", "Q2"});
    if (m.cashColumn)
        typeCash(w, m, QStringLiteral("30"));
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    const QString number = test::number(w);
    const QString cash = m.cashColumn ? QString::fromUtf16(m.cashColumn) : QStringLiteral("skje");
    const QString outstanding = QStringLiteral(
        "SELECT CASE WHEN yk IS NULL THEN 'null' ELSE printf('%.2f', yk) END || '|'"
        " || printf('%.2f', je - ifnull((SELECT sum(%2) FROM xjdj WHERE djhm = '%1'), 0))"
        " FROM ywdj WHERE djhm = '%1'");
    // "yk|je less the cash": the two agree, or yk is not kept at all.
    const auto expectOutstanding = [&] {
        const QString got = text(outstanding.arg(number).arg(cash));
        EXPECT_EQ(got.section(u'|', 0, 0),
                  m.outstanding != documents::Outstanding::NotKept ? got.section(u'|', 1, 1) : QStringLiteral("null"))
            << got.toStdString();
    };
    expectOutstanding();
    EXPECT_NE(text(QStringLiteral("SELECT je FROM ywdj WHERE djhm = '%1'").arg(number)), "0");

    // A cash row stored beside it counts at the next save of an edit.
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, fkje, zh, xjdjhm) VALUES"
                        " ('%1', '2014-04-11', 1, 12, 12, '1-现金', 'XJ9')")
             .arg(number));
    typeInto(*w.dw_2, 1, m.quantityColumn, QStringLiteral("3"));
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    expectOutstanding();
}

// The summary names the partner as its row stands at the save, the code typed before the row
// changed: text joined to a null name is null; a code without a row gives the brackets with
// nothing between them.
TEST_P(DocumentSave, TheSummaryNamesThePartnerAsItsRowStands)
{
    const ContractMember& m = GetParam();
    if (!m.partnerSummary)
        GTEST_SKIP() << "the summary names no partner";
    const QString prefix = QString::fromUtf8(m.partnerSummary);
    const struct {
        const char* partnerRow;   // what becomes of the partner rows after the typing
        bool named;               // the summary names the partner; otherwise it has none
        bool rowMissing;
    } cases[] = {
        {"SELECT 1", true, false},
        {"UPDATE yhda SET unit = NULL", false, false},
        // The guard against deleting a partner in use goes: no window leaves a row missing.
        {"DROP TRIGGER yhda_in_use_delete; DELETE FROM yhda", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partnerRow);
        exec(QStringLiteral("UPDATE yhda SET unit = '华强电讯' WHERE orderno = 'K1'"));   // as the last case found it
        auto& w = openMember(m);
        typeDocument(w, m, {"P1"});
        // The partner the header names, whichever a member starts with or was typed.
        const QString name = c.rowMissing ? QString()
                                          : text(QStringLiteral("SELECT unit FROM yhda WHERE orderno = '%1'")
                                                     .arg(w.dw_1->store()->item(1, u"orderno").toString()));
        ASSERT_TRUE(c.rowMissing || !name.isEmpty());
        exec(QString::fromLatin1(c.partnerRow));
        press(w, "cb_3");
        ASSERT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT ifnull(zy, 'null') FROM ywdj WHERE djhm = '%1'").arg(test::number(w))),
                  c.named ? prefix + name + u']' : QStringLiteral("null"));
        press(w, "cb_4");
    }
}

INSTANTIATE_TEST_SUITE_P(Members, DocumentSave, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace
