// Two programs on one database: a stored sale saved or deleted by the window after another
// program changed it meanwhile is refused whole, and what the save itself moves is no conflict; a
// number the other program took meanwhile is counted again when proposed, refused when typed.
#include "sales_window_fixture.h"

#include "list/store/list_store.h"

#include <functional>
#include <ostream>

namespace {

using test::number;
using test::putLine;
using test::SalesWindowFixture;
using test::sellTo;
using test::typeInto;

void changeLinePrice(documents::sales::w_xsd& w, int line, int price)
{
    typeInto(*w.dw_2, line, u"zkdj", QString::number(price));
}

const char kConflict[] = "单据[XS20140410001]已被其他操作员修改或删除,请重新打开后再修改!";

class SalesConflict : public SalesWindowFixture {
protected:
    // A stored sale of P1 × 3 and P1 × 2 at 100 with a receipt of 50.
    void storeSale()
    {
        exec(QStringLiteral(
            "INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, kpqk, je, yk) VALUES"
            " ('XS20140410001', '2014-04-10 00:00:00', 2, 'K1', 'op1', '收据', 500, 450);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, qtje, ysje, lx, ckdm) VALUES"
            " ('XS20140410001', 'P1', 3, 100, 0, 300, 2, '01'), ('XS20140410001', 'P1', 2, 100, 0, 200, 2, '01');"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, zh, fkje, skje, lx) VALUES"
            " ('SK1', 'XS20140410001', '2014-04-10', '1-现金', 0, 50, 2)"));
    }

    QString stored()
    {
        return text(QStringLiteral(
            "SELECT (SELECT printf('%.2f/%.2f', je, yk) FROM ywdj) || '|'"
            " || (SELECT group_concat(sl || '@' || zkdj, ',') FROM (SELECT sl, zkdj FROM ywdjmx ORDER BY id)) || '|'"
            " || (SELECT group_concat(skje, ',') FROM xjdj)"));
    }
};

struct Meanwhile {
    const char* name;
    const char* otherSave;                                   // what the other program stored
    std::function<void(documents::sales::w_xsd&)> edit;      // what the window then saves
    const char* stored;                                      // what stays stored
};

void PrintTo(const Meanwhile& c, std::ostream* out)
{
    *out << c.name;
}

class SalesChangedMeanwhile : public SalesConflict, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(SalesChangedMeanwhile, RefusesTheWholeSaveAndKeepsTheOtherProgramsDocument)
{
    storeSale();
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140410001"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    otherProgramSaves(QString::fromUtf8(GetParam().otherSave));
    const QString stock = SalesConflict::stock();
    GetParam().edit(w);
    const bool linesChanged = w.if_changed;
    const bool cashChanged = w.if_xjchanged;

    click(w, "cb_3");
    EXPECT_EQ(said(), QString::fromUtf8(kConflict));
    EXPECT_EQ(stored(), QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(SalesConflict::stock(), stock);
    // The window keeps the edits and their flags.
    EXPECT_EQ(w.if_changed, linesChanged);
    EXPECT_EQ(w.if_xjchanged, cashChanged);
    EXPECT_EQ(w.dw_2->store()->modifiedCount(), linesChanged ? 1 : 0);

    // Opened again, the sale is the other program's.
    w.loadDocument(QStringLiteral("XS20140410001"));
    EXPECT_EQ(QString::number(w.dw_2->store()->rowCount()), text(QStringLiteral("SELECT count(*) FROM ywdjmx")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SalesChangedMeanwhile,
    ::testing::Values(
        Meanwhile{"LastLineRemovedThenAPriceChanged",
                  "DELETE FROM ywdjmx WHERE id = 2; UPDATE ywdj SET je = 300, yk = 250",
                  [](documents::sales::w_xsd& w) { changeLinePrice(w, 1, 90); },
                  "300.00/250.00|3@100|50"},
        Meanwhile{"LineDeletedThenItsPriceChanged", "DELETE FROM ywdjmx WHERE id = 2",
                  [](documents::sales::w_xsd& w) { changeLinePrice(w, 2, 90); },
                  "500.00/450.00|3@100|50"},
        Meanwhile{"ReceiptChangedThenChangedAgain", "UPDATE xjdj SET skje = 80; UPDATE ywdj SET yk = 420",
                  [](documents::sales::w_xsd& w) {
                      typeInto(*w.dw_3, 1, u"skje", QStringLiteral("60"));
                  },
                  "500.00/420.00|3@100,2@100|80"}),
    [](const ::testing::TestParamInfo<Meanwhile>& info) { return std::string(info.param.name); });

// 删除 of a stored sale another program changed or deleted since the window read it removes
// nothing of it and says so; the window then shows the sale as the other program left it.
TEST_F(SalesConflict, ADeleteOfASaleChangedMeanwhileRemovesNothing)
{
    const struct {
        const char* name;
        const char* otherSave;
        const char* stored;
        const char* reopened;   // what reading the sale again says
    } cases[] = {
        {"a line's price", "UPDATE ywdjmx SET zkdj = 90, ysje = 270 WHERE id = 1", "500.00/450.00|3@90,2@100|50", ""},
        {"the receipt", "UPDATE xjdj SET skje = 80", "500.00/450.00|3@100,2@100|80", ""},
        {"the header", "UPDATE ywdj SET jsr = 'op2'", "500.00/450.00|3@100,2@100|50", ""},
        {"deleted", "DELETE FROM xjdj; DELETE FROM ywdj", "NULL", "|单据[XS20140410001]已不存在,现新增单据!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx; DELETE FROM ywdj; UPDATE spkc SET sl = 10"));
        storeSale();
        auto& w = openSale();
        w.loadDocument(QStringLiteral("XS20140410001"));
        said();
        otherProgramSaves(QString::fromUtf8(c.otherSave));
        const QString stockBefore = stock();
        ui.dialogs.answer(1);   // Yes: delete
        click(w, "cb_2");
        EXPECT_EQ(said(), QStringLiteral("请确认是否删除当前记录?|") + QString::fromUtf8(kConflict) + QString::fromUtf8(c.reopened));
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
        EXPECT_EQ(stock(), stockBefore);
        EXPECT_EQ(logged(), "");
        rt::close(&w);
    }
}

// A stored sale renumbered by its date, with a price changed and its receipt: the lines the
// header's trigger moved and the receipt the save moved are found under the new number.
TEST_F(SalesConflict, RenumberedSaleWithAPriceChangedSavesWhole)
{
    storeSale();
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140410001"));
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-11"));
    ASSERT_EQ(test::number(w), "XS20140411001");
    changeLinePrice(w, 2, 90);
    typeInto(*w.dw_3, 1, u"skje", QStringLiteral("60"));
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(stored(), "480.00/420.00|3@100,2@90|60");
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT djhm AS v FROM ywdjmx UNION ALL SELECT DISTINCT djhm FROM xjdj")),
              "XS20140411001,XS20140411001");
}

TEST_F(SalesConflict, AProposedNumberTakenMeanwhileIsCountedAgainInTheSave)
{
    auto& w = openSale();
    ASSERT_EQ(number(w), "XS20140411001");
    putLine(w, "P1", 1, 100);
    sellTo(w, "K1", 40);
    otherProgramSaves(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, je) VALUES ('XS20140411001', '2014-04-11 00:00:00', 2, 7)"));

    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!单据号码已改为[XS20140411002]");
    EXPECT_EQ(number(w), "XS20140411002");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(djhm || ':' || printf('%.2f', je) || ':' || ifnull(yk, '-'), ',')"
                                  " FROM (SELECT * FROM ywdj ORDER BY djhm)")),
              "XS20140411001:7.00:-,XS20140411002:100.00:60");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM ywdjmx")), "XS20140411002");
    EXPECT_EQ(text(QStringLiteral("SELECT djhm || '|' || zy FROM xjdj")), "XS20140411002|销售收款[销售单:XS20140411002]");
    EXPECT_EQ(logged(), "销售单数据维护成功!XS20140411002");
}

TEST_F(SalesConflict, ATypedNumberTakenMeanwhileIsRefusedAndNothingIsWritten)
{
    auto& w = openSale();
    ASSERT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("XS20140411009")), 1);
    ASSERT_EQ(said(), "");
    putLine(w, "P1", 1, 100);
    sellTo(w, "K1", 40);
    otherProgramSaves(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, je) VALUES ('XS20140411009', '2014-04-11 00:00:00', 2, 7)"));
    const QString stockBefore = stock();

    click(w, "cb_3");
    EXPECT_EQ(said(), "该单据号码已存在!请检查!");
    EXPECT_EQ(number(w), "XS20140411009");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) || '/' || printf('%.2f', sum(je)) FROM ywdj")), "1/7.00");
    EXPECT_EQ(text(QStringLiteral("SELECT (SELECT count(*) FROM ywdjmx) + (SELECT count(*) FROM xjdj)")), "0");
    EXPECT_EQ(stock(), stockBefore);
    EXPECT_TRUE(w.if_add && w.if_changed);
}

} // namespace
