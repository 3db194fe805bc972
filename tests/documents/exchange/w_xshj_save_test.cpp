// The exchange saved: its checks, the pairing, the stock both ways, one transaction, the
// modify right, a stored exchange changed, and its receipt moved with a new number.
#include "exchange_fixture.h"

#include "ui/window_functions.h"
#include "value/decimal.h"

namespace {

using test::ExchangeFixture;

class ExchangeSave : public ExchangeFixture {
protected:
    // The stock row of `spdm` in 01 as the stored lines replayed in their order, as
    // "quantity@cost": the even kinds take stock out, a purchase (kind 1) averages the cost in,
    // and a row that comes to 0 has no cost. Enough for purchases, sales and exchanges.
    static QString replayedStock(const char* spdm)
    {
        const QString lines = text(QStringLiteral("SELECT group_concat(lx || ' ' || sl || ' ' || zkdj, ',') FROM"
                                                  " (SELECT * FROM ywdjmx WHERE ckdm = '01' AND spdm = '%1' ORDER BY id)")
                                       .arg(QString::fromLatin1(spdm)));
        rt::Decimal quantity;
        rt::Decimal cost;
        for (const QString& line : lines.split(u',')) {
            const QStringList fields = line.split(u' ');
            const int kind = fields[0].toInt();
            const rt::Decimal moved = rt::Decimal::parse(fields[1].toStdString()).value() * rt::Decimal(kind % 2 ? 1 : -1);
            if (kind == 1)
                cost = (quantity.abs() * cost + moved * rt::Decimal::parse(fields[2].toStdString()).value())
                           .divided(quantity.abs() + moved, 4)
                           .value();
            quantity += moved;
            if (quantity.isZero())
                cost = rt::Decimal();
        }
        return QString::fromStdString(quantity.toString(3) + "@" + cost.toString(4));
    }

    // A new exchange of one pair (3456 for B555) saved; its stored number.
    QString saveOnePair(documents::exchange::w_xshj& w)
    {
        typePartner(w);
        typePair(w, "3456", "B555");
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        return test::number(w);
    }
};

// Both sides hold as many lines, and every line of either a product (a code of blanks none).
TEST_F(ExchangeSave, BothSidesNeedAsManyLinesEachWithAProduct)
{
    auto& w = openExchange();
    typePartner(w);
    typePair(w, "3456", "B555");
    press(w, "cb_17");
    press(w, "cb_3");
    EXPECT_EQ(said(), "原机型数量和换机后数量不相等，请检查！");
    for (const auto* side : {"dw_2", "dw_5"})
        for (const char* product : {"", "   "}) {
            SCOPED_TRACE(std::string(side) + "[" + product + "]");
            w.dw_2->store()->reset();
            w.dw_5->store()->reset();
            for (int pair = 0; pair < 3; ++pair) {
                press(w, "cb_5");
                EXPECT_EQ(w.dw_2->store()->setItem(pair + 1, u"spdm", QStringLiteral("P1")), 1);
                EXPECT_EQ(w.dw_5->store()->setItem(pair + 1, u"spdm", QStringLiteral("Q2")), 1);
            }
            EXPECT_EQ(rows(w, side).setItem(3, u"spdm", QString::fromLatin1(product)), 1);
            press(w, "cb_3");
            EXPECT_EQ(said(), "商品明细中有空行，请检查！");
            EXPECT_EQ(storedCount(), "4/4/0");
        }
}

// Each old line keeps the serial and product of the new handset of its row; every line the
// header's warehouse; the handset taken back enters the stock and the one handed out leaves.
TEST_F(ExchangeSave, TheSavePairsTheRowsAndMovesTheStockBothWays)
{
    auto& w = openExchange();
    typePartner(w);
    typeInto(*w.dw_1, 1, u"ckdm", QStringLiteral("二号库"));
    typePair(w, "3456", "B555");
    typePair(w, "C777", "0111");
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    const QString number = test::number(w);
    EXPECT_EQ(number, "HJ-240501001");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lx || ':' || wb1 || ':' || ifnull(wb2, '') || ':' || ifnull(wb3, '')"
                                  " || ':' || ckdm, ',') FROM (SELECT * FROM ywdjmx WHERE djhm = '%1' ORDER BY lx, id)").arg(number)),
              "45:A123456789:B555000111:Q2:02,45:C777000222:B555000111:Q2:02,46:B555000111:::02,46:B555000111:::02");
    EXPECT_EQ(text(QStringLiteral("SELECT zy || '|' || wb9 FROM ywdj WHERE djhm = '%1'").arg(number)),
              "销售换机: 从[华强电讯]|14-04-11 09:05【A】");
    EXPECT_EQ(logged(), "换机数据维护成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.0f', sl) FROM spkc WHERE ckdm = '02' AND spdm = 'P1'")), "5");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.0f', sl) FROM spkc WHERE ckdm = '02' AND spdm = 'Q2'")), "-1");
    EXPECT_FALSE(w.if_add);
    EXPECT_FALSE(w.if_changed);
}

// A partner stored without a name leaves the exchange without a summary; a code of no
// partner writes the text with nothing between the brackets.
TEST_F(ExchangeSave, TheSummaryFollowsThePartnersName)
{
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('K0', NULL)"));
    const struct {
        const char* orderno;
        const char* zy;
    } cases[] = {{"K0", "NULL"}, {"NOSUCH", "销售换机: 从[]"}, {"K1", "销售换机: 从[华强电讯]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderno);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj"));
        auto& w = openExchange();
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QString::fromLatin1(c.orderno)), 1);
        w.markLinesChanged();
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT coalesce(zy, 'NULL') FROM ywdj")), QString::fromUtf8(c.zy));
        closeUnsaved(w);
    }
}

// A handset taken back and one handed out of the same stock row: the one taken back is booked
// first, so the row never passes through 0 (where its cost would be lost) and stands as its
// lines replayed in their order, one handset at 1000.
TEST_F(ExchangeSave, TheHandsetTakenBackIsBookedBeforeTheOneHandedOut)
{
    exec(QStringLiteral(
        "INSERT INTO spxx (spdm, spmc, xh, dw, yssj1) VALUES ('R3', '手机三', 'X3', '台', 1200);"
        "INSERT INTO ywdj (djhm, lx, rq, ckdm) VALUES ('JH3', 1, '2024-04-05', '01'), ('XS3', 2, '2024-04-06', '01');"
        "INSERT INTO ywdjmx (djhm, lx, spdm, sl, zkdj, ckdm, wb1) VALUES"
        " ('JH3', 1, 'R3', 1, 1000, '01', 'SN0001'), ('JH3', 1, 'R3', 1, 1000, '01', 'SN0002'),"
        " ('XS3', 2, 'R3', 1, 1300, '01', 'SN0001');"));
    ASSERT_EQ(stock("R3"), "1.000@1000.0000");
    auto& w = openExchange();
    typePartner(w);
    typePair(w, "SN0001", "SN0002");
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lx || ':' || wb1, ',') FROM"
                                  " (SELECT * FROM ywdjmx WHERE djhm = '%1' ORDER BY id)").arg(test::number(w))),
              "45:SN0001,46:SN0002");
    EXPECT_EQ(stock("R3"), "1.000@1000.0000");
    EXPECT_EQ(stock("R3"), replayedStock("R3"));
}

// A line the database refuses, of either side, stores nothing of the exchange and keeps its
// flags; the save then goes through once the refusal is gone.
TEST_F(ExchangeSave, ALineRefusedStoresNothing)
{
    for (const int kind : {45, 46}) {
        SCOPED_TRACE(kind);
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ywdjmx WHEN new.lx = %1"
                            " BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(kind));
        auto& w = openExchange();
        typePartner(w);
        typePair(w, "3456", "B555");
        const QString before = storedCount();
        press(w, "cb_3");
        EXPECT_TRUE(said().endsWith(QStringLiteral("数据保存失败!")));
        EXPECT_EQ(storedCount(), before);
        EXPECT_TRUE(w.if_changed);
        EXPECT_TRUE(w.if_add);
        exec(QStringLiteral("DROP TRIGGER refuse"));
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE djhm = '%1'").arg(test::number(w))), "2");
        rt::close(&w);
    }
}

// A stored exchange's new handset changed gives the one product's stock back and takes the
// other's.
TEST_F(ExchangeSave, AChangedStoredExchange)
{
    auto& w = openExchange();
    typePartner(w);
    typeProducts(w, "P1", "Q2");
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    const QString p1 = text(QStringLiteral("SELECT printf('%.0f', sl) FROM spkc WHERE ckdm = '01' AND spdm = 'P1'"));
    const QString q2 = text(QStringLiteral("SELECT printf('%.0f', sl) FROM spkc WHERE ckdm = '01' AND spdm = 'Q2'"));
    typeInto(*w.dw_5, 1, u"spdm", QStringLiteral("P1"));
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.0f', sl) FROM spkc WHERE ckdm = '01' AND spdm = 'P1'")),
              QString::number(p1.toInt() - 1));
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.0f', sl) FROM spkc WHERE ckdm = '01' AND spdm = 'Q2'")),
              QString::number(q2.toInt() + 1));
    EXPECT_EQ(text(QStringLiteral("SELECT wb3 FROM ywdjmx WHERE lx = 45 AND djhm = '%1'").arg(test::number(w))), "P1");
}

// Both sides are read back once the save has told its outcome: what another program stores
// while "数据已保存成功!" stands on screen shows in either list after the box is closed.
TEST_F(ExchangeSave, BothSidesAreReadBackAfterTheSaveIsTold)
{
    auto& w = openExchange();
    typePartner(w);
    typeProducts(w, "P1", "Q2");
    said();
    ui.dialogs.acknowledgeOkMessages(false);
    ui.dialogs.answerWith([this](const rt::DialogRequest& request) {
        if (request.text == u"数据已保存成功!")
            otherProgramSaves(QStringLiteral("UPDATE ywdjmx SET bz = '另一台' WHERE djhm = 'HJ-240501001'"));
        return rt::DialogReply{1, {}};
    });
    press(w, "cb_3");
    ui.dialogs.answerWith(nullptr);
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(cellOf(*w.dw_2, 1, u"bz") + u'|' + cellOf(*w.dw_5, 1, u"bz"), "另一台|另一台");
}

// A stored exchange with a receipt renumbered by hand takes its receipt along, numbered anew.
TEST_F(ExchangeSave, ARetypedNumberMovesTheReceiptWithANewCashNumber)
{
    auto& w = openExchange();
    const QString stored = saveOnePair(w);
    ASSERT_FALSE(HasFailure());
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, lx, zh, skje, fkje) VALUES"
                        " ('SK20240501001', '%1', '2024-05-01', 2, '现金', 200, 0)").arg(stored));
    w.loadDocument(stored);
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("HJ-240501077"));
    EXPECT_TRUE(w.if_xjchanged);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm || '|' || zy || '|' || kmdm || '|' || printf('%.2f', skje) FROM xjdj")),
              "SK20240501002|销售收款[销售单:HJ-240501077]|销售收款|200.00");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE djhm = 'HJ-240501077'")), "2");
    EXPECT_EQ(w.dw_5->store()->rowCount(), 1);
}

// The moved receipt's sequence counts the documents of the day whose number begins with SK
// and is then raised past the day's receipt numbers only: a gap among them is taken.
TEST_F(ExchangeSave, TheMovedReceiptsSequenceCountsTheDaysSkDocuments)
{
    const struct {
        const char* name;
        const char* before;  // the day's rows, besides the exchange and its receipt
        const char* ownNumber;  // the receipt's number and date as stored
        const char* ownDate;
        const char* moved;
    } cases[] = {
        {"an SK document of the day", "INSERT INTO ywdj (djhm, rq, lx, jsr) VALUES ('SK-0501', '2024-05-01 00:00:00', 2, 'A')",
         "SK20240430001", "2024-04-30", "SK20240501002"},
        {"a gap among the receipts", "INSERT INTO xjdj (xjdjhm, djhm, rq, lx, zh, skje, fkje) VALUES"
                                     " ('SK20240501001', 'XS-1', '2024-05-01', 2, '现金', 5, 0)",
         "SK20240501003", "2024-05-01", "SK20240501002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openExchange();
        const QString stored = saveOnePair(w);
        ASSERT_FALSE(HasFailure());
        exec(QString::fromUtf8(c.before));
        exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, lx, zh, skje, fkje) VALUES ('%1', '%2', '%3', 2, '现金', 200, 0)")
                 .arg(QString::fromLatin1(c.ownNumber), stored, QString::fromLatin1(c.ownDate)));
        w.loadDocument(stored);
        typeInto(*w.dw_1, 1, u"djhm", stored + QStringLiteral("9"));
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm FROM xjdj WHERE skje = 200")), QString::fromLatin1(c.moved));
        closeUnsaved(w);
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx WHERE djhm LIKE 'HJ%';"
                            " DELETE FROM ywdj WHERE djhm LIKE 'HJ%' OR djhm = 'SK-0501'"));
    }
}

// 保存 cannot be pressed while the exchange is written: from the checks passed to the end of
// the save, its messages included; a refusal of the checks leaves it as it was.
TEST_F(ExchangeSave, TheSaveButtonIsDisabledWhileTheExchangeIsWritten)
{
    struct Case {
        const char* name;
        bool unevenSides;              // a new handset more than handed back
        const char* refusingTrigger;   // none: the database takes the lines
        QStringList boxes;             // each box's text and whether 保存 was enabled under it
    };
    const Case cases[] = {
        {"refused by a check", true, nullptr, {QStringLiteral("原机型数量和换机后数量不相等，请检查！ enabled")}},
        {"stored", false, nullptr, {QStringLiteral("数据已保存成功! disabled")}},
        {"refused by the database", false,
         "CREATE TRIGGER refuse BEFORE INSERT ON ywdjmx BEGIN SELECT RAISE(ABORT, 'refused'); END",
         {QStringLiteral("refused disabled"), QStringLiteral("数据保存失败! disabled")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refusingTrigger)
            exec(QString::fromLatin1(c.refusingTrigger));
        auto& w = openExchange();
        typePartner(w);
        typePair(w, "3456", "B555");
        if (c.unevenSides)
            press(w, "cb_17");
        said();
        QStringList boxes;
        QWidget* save = w.control(QStringLiteral("cb_3"));
        ui.dialogs.acknowledgeOkMessages(false);
        ui.dialogs.answerWith([&](const rt::DialogRequest& box) {
            boxes.append(box.text.section(u'\n', 0, 0) + (save->isEnabled() ? " enabled" : " disabled"));
            return rt::DialogReply{1, QString()};
        });
        press(w, "cb_3");
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_TRUE(save->isEnabled());
        ui.dialogs.acknowledgeOkMessages();
        if (c.refusingTrigger)
            exec(QStringLiteral("DROP TRIGGER refuse"));
        closeUnsaved(w);
    }
}

} // namespace
