// The exchange window as a whole: a new exchange and its number, the partner, the steps
// through the stored exchanges, the delete, the close question and the print.
#include "exchange_fixture.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/preview/st_preview.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "widgets/command_button.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>


namespace {

using test::ExchangeFixture;

// The partner picker as far as the header needs it: it closes with what the test returns.
class PartnerPickerStandIn : public rt::Window {
public:
    PartnerPickerStandIn() : Window(rt::WindowKind::Response) {}
};

class ExchangeWindow : public ExchangeFixture {
protected:
    // A new exchange of two pairs for K1 typed and saved, ready to print.
    documents::exchange::w_xshj& savedTwoPairs()
    {
        common::registerPreviewWindows(rt::windowClasses());
        auto& w = openExchange();
        typePartner(w);
        typePair(w, "3456", "B555");
        typePair(w, "C777", "0111");
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        return w;
    }

    // A stored exchange of one pair, numbered `djhm` on `rq`.
    static void storeExchange(const char* djhm, const char* rq)
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, orderno, ckdm, je, jsr) VALUES ('%1', 45, '%2', 'K1', '01', 0, 'A');"
                            "INSERT INTO ywdjmx (djhm, lx, spdm, sl, zkdj, ckdm) VALUES ('%1', 45, 'P1', 1, 150, '01'),"
                            " ('%1', 46, 'Q2', 1, 80, '01')")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq)));
    }
};

TEST_F(ExchangeWindow, OpensOnANewExchangeOfTheWorkingDay)
{
    auto& w = openExchange();
    EXPECT_EQ(test::number(w), "HJ-240501001");
    for (const auto& [column, value] : {std::pair{u"orderno", "零售"}, {u"ckdm", "01"}, {u"qk", "现款销售"},
                                        {u"kpqk", "收据"}, {u"je", "0.00"}, {u"jsr", "A"}, {u"lx", "45"}})
        EXPECT_EQ(header(w, column), QString::fromUtf8(value)) << QString::fromUtf16(column).toStdString();
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq").toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(w.dw_2->store()->rowCount() + w.dw_5->store()->rowCount(), 0);
    EXPECT_EQ(cellOf(*w.dw_3, 1, u"zh"), "现金");
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.hasUnsavedChanges());
    // 增加 starts on the first account.
    exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('001', '甲')"));
    press(w, "cb_1");
    EXPECT_EQ(cellOf(*w.dw_3, 1, u"zh"), "001");
    // The lists stand side by side and follow the window's height only.
    w.setSize(4475, 2644);
    EXPECT_EQ(rt::layout::geometry(w.control(QStringLiteral("gb_2"))).height, 1590);
    EXPECT_EQ(rt::layout::geometry(w.dw_2).height, 1344);
    EXPECT_EQ(rt::layout::geometry(w.dw_5).height, 1344);
    EXPECT_EQ(rt::layout::geometry(w.dw_2).width, 2519);
    EXPECT_EQ(rt::layout::geometry(w.dw_5).width, 1696);
}

// The day's count takes every number beginning with HJ, one typed by hand without the dash too.
TEST_F(ExchangeWindow, NumbersCountTheExchangesOfTheDay)
{
    struct Case {
        std::initializer_list<const char*> stored;
        const char* next;
    };
    const Case cases[] = {{{"HJ-240501001", "HJ-240501002", "HJ-240501004"}, "HJ-240501005"},
                          {{"HJ999", "H-240501001"}, "HJ-240501002"},
                          {{}, "HJ-240501001"}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM ywdj WHERE lx = 45"));
        for (const char* stored : c.stored)
            storeExchange(stored, "2024-05-01");
        auto& w = openExchange();
        EXPECT_EQ(test::number(w), c.next);
        rt::close(&w);
    }
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
                        " INSERT INTO ywdj (djhm, lx, rq) SELECT printf('HJ-240501%03d', i), 45, '2024-05-01' FROM n"));
    auto& w = openExchange();
    EXPECT_EQ(test::number(w), "HJ-2405011000");
    // A date edit numbers for the new day; a number another document holds is refused.
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2024-05-02"));
    EXPECT_EQ(test::number(w), "HJ-240502001");
    EXPECT_EQ(w.ld_rq, QDate(2024, 5, 2));
    storeExchange("HJ777", "2024-05-03");
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2024-05-03"));
    EXPECT_EQ(test::number(w), "HJ-240503002");
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("XS1"));
    EXPECT_TRUE(said().startsWith(QStringLiteral("该单据号码已存在!请检查!")));
    EXPECT_EQ(test::number(w), "HJ-240503002");
}

// The partner fills the contact fields from its record, or empties them for an unknown code.
TEST_F(ExchangeWindow, ThePartnerFillsTheContactFields)
{
    auto& w = openExchange();
    rt::windowClasses().add<PartnerPickerStandIn>(QStringLiteral("w_sel_khxx"));
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
        rt::closeWithReturn(&picker, QStringLiteral("K1"));
    });
    auto* button = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(header(w, u"orderno"), "K1");
    EXPECT_EQ(header(w, u"wb1") + "|" + header(w, u"wb2") + "|" + header(w, u"wb3"), "王五|13800000000|深圳华强北");
    EXPECT_EQ(w.dw_1->getColumnName(), "ckdm");
    EXPECT_TRUE(w.if_changed);
}

// The steps run over the stored exchanges newest first; every step asks first, and a step
// past either end keeps what is shown.
TEST_F(ExchangeWindow, StepsRunOverTheStoredExchanges)
{
    {
        auto& w = openExchange();
        for (const char* step : {"cb_11", "cb_10"}) {
            press(w, step);
            EXPECT_EQ(said(), "已到文件尾");
        }
        rt::close(&w);
    }
    for (int day = 1; day <= 5; ++day)
        storeExchange(qPrintable(QStringLiteral("HJ-24042%1").arg(day) + QStringLiteral("001")),
                      qPrintable(QStringLiteral("2024-04-2%1").arg(day)));
    auto& w = openExchange();
    expectSteps(w, {{"cb_12", "HJ-240501001", "已到文件头"}, {"cb_13", "HJ-240501001", "已到文件头"},
                    {"cb_11", "HJ-240425001", ""}, {"cb_10", "HJ-240421001", ""}});
    EXPECT_EQ(w.dw_5->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_add);
    EXPECT_EQ(w.dw_4->setRow(4), 1);
    w.loadDocument(QStringLiteral("HJ-240423001"));
    expectSteps(w, {{"cb_12", "HJ-240424001", ""}});
    EXPECT_EQ(w.dw_4->setRow(4), 1);
    expectSteps(w, {{"cb_13", "HJ-240425001", ""}});
    // An edit: Cancel stays, No at an end keeps the edit with its flag.
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("改"));
    ui.dialogs.answer(3);
    expectSteps(w, {{"cb_11", "HJ-240425001", "数据已被修改，是否保存?"}});
    ui.dialogs.answer(2);
    EXPECT_EQ(w.dw_4->setRow(2), 1);
    expectSteps(w, {{"cb_12", "HJ-240425001", "数据已被修改，是否保存?|已到文件头"}});
    EXPECT_EQ(header(w, u"bz"), "改");
    // 单据修改 with the pick list cancelled keeps the exchange.
    w.markLinesChanged();
    ui.dialogs.answer(2);
    ui.modal.whenOpened(QStringLiteral("w_sel_hj"), [](rt::Window& list) { rt::close(&list); });
    press(w, "cb_9");
    EXPECT_EQ(test::number(w), "HJ-240425001");
    EXPECT_EQ(header(w, u"bz"), "改");
}

// With an operator's warehouse the document list and both ways to the pick list, 查单据 and
// 单据修改, take its pattern; a pick list closed by its close box hands back the pattern,
// which loads nothing.
TEST_F(ExchangeWindow, ThePickListsTakeTheOperatorsWarehouse)
{
    storeExchange("HJ-240430001", "2024-04-30");
    exec(QStringLiteral("UPDATE ywdj SET ckdm = '02' WHERE djhm = 'HJ-240430001'"));
    storeExchange("HJ-240429001", "2024-04-29");
    common::globals().uckmc = QStringLiteral("二号库");
    common::globals().uckdm = QStringLiteral("02");
    auto& w = openExchange();
    EXPECT_EQ(w.dw_4->store()->rowCount(), 2);
    auto* b_dh = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
    ASSERT_NE(b_dh, nullptr);
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "b_dh" : "cb_9");
        // The list opened as the operator opens it: what it was given, and how it closes.
        auto pick = [&](const char* chosen) {
            QString given;
            ui.modal.whenOpened(QStringLiteral("w_sel_hj"), [&](rt::Window& list) {
                given = rt::message().stringParm;
                EXPECT_EQ(list.control<rt::list::ListControl>(QStringLiteral("dw_1"))->store()->rowCount(), 1);
                if (chosen)
                    rt::closeWithReturn(&list, QString::fromLatin1(chosen));
                else
                    rt::close(&list);
            });
            if (byButton)
                QTest::mouseClick(b_dh, Qt::LeftButton);
            else
                press(w, "cb_9");
            return given;
        };
        EXPECT_EQ(pick(nullptr), "%02%");
        EXPECT_EQ(test::number(w), "HJ-240501001");
        EXPECT_EQ(said(), "");
        EXPECT_EQ(pick("HJ-240430001"), "%02%");
        EXPECT_EQ(test::number(w), "HJ-240430001");
        EXPECT_EQ(w.dw_5->store()->rowCount(), 1);
        EXPECT_EQ(w.control<QLabel>(QStringLiteral("st_3"))->text(), "二号库");
        press(w, "cb_1");
    }
}

// The lines frame follows the window's size; the two lists only its height, side by side.
TEST_F(ExchangeWindow, ResizeGrowsTheFrameAndOnlyTheHeightOfTheLists)
{
    auto& w = openExchange();
    // What every size of the window leaves to the others: their widths as designed, the lists
    // as high as the frame gives them room.
    const struct {
        const char* name;
        int width;
        int height;
    } kept[] = {{"dw_2", 2519, 1244}, {"dw_5", 1696, 1244}, {"gb_1", 3730, 772}};
    for (const int width : {4475, 5000}) {
        w.setSize(width, 2544);
        const rt::UnitRect frame = rt::layout::geometry(w.control(QStringLiteral("gb_2")));
        // The window's width as its pixels give it back.
        EXPECT_EQ(frame.width, w.width() - 130) << width;
        EXPECT_EQ(frame.height, 1490) << width;
        for (const auto& control : kept) {
            const rt::UnitRect place = rt::layout::geometry(w.control(QString::fromLatin1(control.name)));
            EXPECT_EQ(place.width, control.width) << control.name << " at " << width;
            EXPECT_EQ(place.height, control.height) << control.name << " at " << width;
        }
    }
}

// The delete takes the header, both sides' lines (their stock back) and the cash rows.
TEST_F(ExchangeWindow, DeleteRemovesTheWholeExchange)
{
    auto& w = openExchange();
    typePartner(w);
    typePair(w, "3456", "B555");
    const QString p1 = stock("P1"), q2 = stock("Q2");
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    const QString stored = test::number(w);
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, lx, zh, skje) VALUES ('SK1', '%1', '2024-05-01', 2, '现金', 5)").arg(stored));
    EXPECT_NE(stock("P1"), p1);
    ui.dialogs.answer(1);
    press(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT (SELECT count(*) FROM ywdj WHERE djhm = '%1') || '/' || (SELECT count(*) FROM ywdjmx"
                                  " WHERE djhm = '%1') || '/' || (SELECT count(*) FROM xjdj WHERE djhm = '%1')").arg(stored)),
              "0/0/0");
    EXPECT_EQ(stock("P1"), p1);
    EXPECT_EQ(stock("Q2"), q2);
    EXPECT_EQ(logged(), QStringLiteral("换机数据维护成功!|销售单数据删除成功"));
    EXPECT_EQ(w.dw_2->store()->rowCount() + w.dw_5->store()->rowCount(), 0);
    EXPECT_TRUE(w.if_add);
}

// A loaded exchange changed asks at the close, a serial still being typed into dw_5 included.
TEST_F(ExchangeWindow, ClosingAnEditedExchangeAsks)
{
    storeExchange("HJ-240430001", "2024-04-30");
    auto& w = openExchange();
    w.loadDocument(QStringLiteral("HJ-240430001"));
    ASSERT_FALSE(w.hasUnsavedChanges());
    w.dw_5->setFocus();
    EXPECT_EQ(w.dw_5->setRow(1), 1);
    ASSERT_EQ(w.dw_5->setColumn(u"bz"), 1);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_NE(rt::findWindow(QStringLiteral("w_xshj")), nullptr);
    EXPECT_TRUE(w.if_changed);
    // Printing an unsaved edit is refused.
    press(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
}

// The print shows the exchange under the company's name: its header and, beside each other,
// the two sides of its pairs.
TEST_F(ExchangeWindow, ThePrintShowsBothSidesOfThePairs)
{
    common::globals().ugsmc = QStringLiteral("华强手机店");
    auto& w = savedTwoPairs();
    bool previewed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        previewed = true;
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        EXPECT_EQ(preview.record().s_dataname, "d_xshj_print");
        EXPECT_EQ(preview.record().bz, 1);
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_1.text")), "华强手机店[销售换机]");
        ASSERT_EQ(preview.dw_pre->store()->rowCount(), 1);
        const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
        EXPECT_EQ(pages.texts(1, QStringLiteral("djhm")).join(u'|'), test::number(w));
        EXPECT_EQ(pages.texts(1, QStringLiteral("orderno")).join(u'|'), "华强电讯");
        // Top to bottom, each old handset beside the new one of its pair; rows numbered once.
        EXPECT_EQ(pages.texts(1, QStringLiteral("ywdjmx_wb1")).join(u'|'),
                  "A123456789|B555000111|C777000222|B555000111");
        EXPECT_EQ(pages.texts(1, QStringLiteral("compute_1")).join(u'|'), "1|2");
        rt::close(&shown);
    });
    press(w, "cb_7");
    EXPECT_TRUE(previewed);
}

// 数据导出 of the print writes under the exchange's own line the two sides of its pairs beside
// each other, each under its headings, as the print shows them.
TEST_F(ExchangeWindow, TheWorkbookHoldsBothSidesOfThePairsAsPrinted)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    auto& w = savedTwoPairs();
    QTemporaryDir folder;
    const QString workbook = folder.filePath(QStringLiteral("换机单.xlsx"));
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        ASSERT_TRUE(preview.cb_8->isEnabled());
        ui.dialogs.answerPath(workbook);
        QTest::mouseClick(preview.cb_8, Qt::LeftButton);
        rt::close(&shown);
    });
    press(w, "cb_7");
    QProcess reader;
    reader.start(QStringLiteral("xlsx2csv"), {workbook});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QStringList sheet = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The exchange's fields have no headings over them: its line comes first.
    ASSERT_EQ(sheet.size(), 4) << sheet.join(u'|').toStdString();
    EXPECT_TRUE(sheet.at(0).startsWith(QStringLiteral("2024-05-01,,王五,华强电讯,"))) << sheet.at(0).toStdString();
    EXPECT_TRUE(sheet.at(0).contains(test::number(w))) << sheet.at(0).toStdString();
    EXPECT_EQ(sheet.mid(1), (QStringList{
        QStringLiteral("行号,原手机串号,商品名称,型号,备注,换机后手机串号,商品名称,型号,备注"),
        QStringLiteral("1,A123456789,手机一,X1,,B555000111,手机二,X2,"),
        QStringLiteral("2,C777000222,手机二,X2,,B555000111,手机二,X2,"),
    })) << sheet.join(u'|').toStdString();
}

} // namespace
