// The cement quota ledger: the procedure's five bound arguments with codes typed but not
// saved, the figures per builder and project with 已退, the 小计 and 合计, the screen and
// printed titles, and the code save refused or done, with the credit alarm taking the codes.
#include "production/cement/cement_procedures.h"
#include "production/cement/register_cement_windows.h"
#include "production/credit/register_credit_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list_presses.h"
#include "operator_input.h"
#include "sideways_offsets.h"
#include "preview_prints.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/procedures/p_khxybj.h"
#include "common/windows/register_common_windows.h"

#include "db/procedure_registry.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "value/manual_clock.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

namespace {

const rt::ManualClock& ledgerClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2026, 3, 31), QTime(9, 0))};
    return clock;
}

class CementQuota : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        production::registerCementWindows(rt::windowClasses(), ledgerClock());
        production::registerCreditWindows(rt::windowClasses(), ledgerClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("海湾混凝土");
        common::globals().uname = QStringLiteral("张三");
        common::globals().unyr = QDate(2026, 3, 31);
        common::globals().ls_sndm.clear();
        // Each call is seen on its way to the procedure.
        const auto seen = [this](const char* name, rt::ProcedureBody body) {
            return [this, name, body](rt::Transaction& on, const QList<rt::Value>& arguments) {
                QStringList values;
                for (const rt::Value& argument : arguments)
                    values << (argument.kind() == rt::Value::Kind::Text ? argument.toString() : QStringLiteral("?"));
                calls << QString::fromLatin1(name) + u':' + values.join(u'|');
                return body(on, arguments);
            };
        };
        rt::sqlca().procedures().add(QStringLiteral("p_snzbz"),
                                     {QStringLiteral("end"), QStringLiteral("start"), QStringLiteral("sndm1"),
                                      QStringLiteral("sndm2"), QStringLiteral("sndm3")},
                                     seen("p_snzbz", &production::p_snzbz));
        rt::sqlca().procedures().add(QStringLiteral("p_khxybj"),
                                     {QStringLiteral("end"), QStringLiteral("months"), QStringLiteral("sndm1"),
                                      QStringLiteral("sndm2"), QStringLiteral("sndm3")},
                                     seen("p_khxybj", &common::p_khxybj));
        // Period 2026.03.01 – 2026.03.31. H1 and H2 are one builder's one project; H1's
        // February record counts only in the wider span, H3's April one nowhere, and a record
        // under no contract nowhere. C30 has no 52.5 quota.
        exec(QStringLiteral(
            "INSERT INTO cpxx (scbh, sl325, sl425, sl525) VALUES ('C30', 0.3, 0.1, NULL), ('C40', NULL, 0.4, NULL);"
            "INSERT INTO htb (htno, rq, dzf, dwname) VALUES ('H1', '2026-01-05 00:00:00', '一建', '大楼'),"
            " ('H2', '2026-02-01 00:00:00', '一建', '大楼'), ('H3', '2026-01-10 00:00:00', '二建', '桥');"
            "INSERT INTO mrscb (rq, htno, scbh, scsl, bh325, bh425) VALUES"
            " ('2026-02-10 00:00:00', 'H1', 'C30', 10, 3.2, NULL), ('2026-03-01 00:00:00', 'H1', 'C30', 20, 6.5, 2),"
            " ('2026-03-31 23:00:00', 'H2', 'C40', 5, NULL, 2.1), ('2026-03-15 00:00:00', 'H3', 'C30', 10, 2.9, NULL),"
            " ('2026-04-01 00:00:00', 'H3', 'C30', 50, 15, NULL), ('2026-03-20 00:00:00', 'H9', 'C30', 70, 21, NULL)"));
    }

    rt::Window& openLedger() { return open(QStringLiteral("w_snzbzyb")); }
    static rt::widgets::EditMask& dateBox(rt::Window& w, const char* name)
    {
        return *w.control<rt::widgets::EditMask>(QString::fromLatin1(name));
    }
    static QString text(rt::Window& w, const char* object)
    {
        return list(w).instance()->propertyValue(QString::fromLatin1(object), QStringLiteral("text"), 1).toString();
    }
    static QString figures(rt::list::ListStore& rows, int row, std::initializer_list<const char16_t*> columns)
    {
        QStringList out;
        for (const char16_t* column : columns)
            out << rows.item(row, column).toString();
        return out.join(u'|');
    }
    static QString sums(rt::Window& w, std::initializer_list<int> computes)
    {
        QStringList out;
        for (int n : computes)
            out << rows(w).evaluate(QStringLiteral("compute_%1").arg(n), 1).toString();
        return out.join(u'|');
    }
    // Types `typed` over the cell with real keys, the window shown and active.
    static void type(rt::Window& w, int row, const char16_t* column, const QString& typed)
    {
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        rt::list::ListControl& codes = list(w, "dw_2");
        codes.setFocus();
        ASSERT_EQ(codes.setRow(row), 1);
        ASSERT_EQ(codes.setColumn(column), 1);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        auto* edit = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }
    void setCodes(const char* first, const char* second, const char* third)
    {
        exec(QStringLiteral("UPDATE sndm SET sndm = '%1' WHERE snmc = '32.5'; UPDATE sndm SET sndm = '%2' WHERE snmc = "
                            "'42.5'; UPDATE sndm SET sndm = '%3' WHERE snmc = '52.5'")
                 .arg(QString::fromLatin1(first), QString::fromLatin1(second), QString::fromLatin1(third)));
    }

    QStringList calls;
};

TEST_F(CementQuota, OpensOnTheLast30DaysWithEachProjectsCementAndTheTwoTotals)
{
    rt::Window& w = openLedger();
    EXPECT_EQ(dateBox(w, "em_1").text(), QStringLiteral("2026.03.01"));
    EXPECT_EQ(dateBox(w, "em_2").text(), QStringLiteral("2026.03.31"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("p_snzbz:2026.03.31|2026.03.01|||")});   // the end first
    EXPECT_EQ(shown(w, "snmc", "dw_2"), QStringLiteral("32.5,42.5,52.5"));
    rt::list::ListStore& ledger = rows(w);
    ASSERT_EQ(ledger.rowCount(), 2);
    struct Case {
        int row;
        std::initializer_list<const char16_t*> columns;
        QString expected;
    };
    const Case cases[] = {
        // 已结 at the quota: 20 × 0.3; 20 × 0.1 + 5 × 0.4; no 52.5 quota. 已交 as delivered.
        {1, {u"dzf", u"dwname", u"yj325", u"yj425", u"yj525", u"jiao325", u"jiao425", u"jiao525"},
         QStringLiteral("一建|大楼|6.000|4.000||6.500|4.100|")},
        // 已退 = 已交 − 已结, blank where either is not there.
        {1, {u"yt325", u"yt425", u"yt525"}, QStringLiteral("0.500|0.100|")},
        // The wider span from the first record up to the end: February's 10 m³ too.
        {1, {u"hyj325", u"hyj425", u"hjiao325", u"hjiao425", u"hyt325", u"hyt425"},
         QStringLiteral("9.000|5.000|9.700|4.100|0.700|-0.900")},
        // Nothing delivered of 42.5 against a settled 1: 已退 is blank, in the period and in
        // the wider span, and the sums leave it out.
        {2, {u"dzf", u"dwname", u"yj325", u"yj425", u"jiao325", u"jiao425", u"yt325", u"yt425"},
         QStringLiteral("二建|桥|3.000|1.000|2.900||-0.100|")},
        {2, {u"hyj425", u"hjiao425", u"hyt425"}, QStringLiteral("1.000||")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figures(ledger, c.row, c.columns), c.expected) << "row " << c.row;
    // 小计 adds the period's columns, 合计 the hidden ones of the wider span.
    EXPECT_EQ(sums(w, {1, 3, 7, 9, 13, 15}), QStringLiteral("9.000|5.000|9.400|4.100|0.400|0.100"));
    EXPECT_EQ(sums(w, {2, 4, 8, 10, 14, 16}), QStringLiteral("12.000|6.000|12.600|4.100|0.600|-0.900"));
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("[海湾混凝土]水泥指标帐"));
    EXPECT_EQ(text(w, "t_2"), QStringLiteral("2026.03.01"));
    EXPECT_EQ(text(w, "t_3"), QStringLiteral("2026.03.31"));
    EXPECT_EQ(text(w, "t_4"), QStringLiteral("制表：[张三]"));
    if (const QString folder = qEnvironmentVariable("CEMENT_SCREENSHOT_DIR"); !folder.isEmpty()) {
        w.widget()->window()->show();
        QApplication::processEvents();
        w.widget()->grab().save(folder + QStringLiteral("/w_snzbzyb.png"));
    }
}

// The code list has no horizontal scroll bar: a click into a code, once it has had its time,
// scrolls it up or down only, so the headings stay over their columns and the grades ("32.5")
// stay whole.
TEST_F(CementQuota, AClickIntoACodeMovesTheHeadingsWithTheRows)
{
    rt::Window& w = openLedger();
    rt::list::ListControl& codes = *w.control<rt::list::ListControl>(QStringLiteral("dw_2"));
    for (int row = 1; row <= codes.store()->rowCount(); ++row) {
        ::test::clickObject(codes, row, "sndm");
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        const test::SidewaysOffsets offsets = test::sidewaysOffsets(codes);
        EXPECT_EQ(offsets.rows, offsets.headings) << "row " << row;
        EXPECT_EQ(offsets.headings, 0) << "row " << row;
    }
}

// The codes of rows 1 to 3 go to the procedure as they stand, one still being typed too; a
// fourth row is not passed, and nothing reaches sndm or ls_sndm without 保存.
TEST_F(CementQuota, TheProcedureTakesTheFirstThreeCodesAsTypedNotSaved)
{
    setCodes("C1", "C2", "C3");
    exec(QStringLiteral("INSERT INTO sndm (snmc, sndm) VALUES ('62.5', 'C4')"));
    rt::Window& w = openLedger();
    EXPECT_EQ(calls.value(0), QStringLiteral("p_snzbz:2026.03.31|2026.03.01|C1|C2|C3"));
    type(w, 2, u"sndm", QStringLiteral("P'42"));
    dateBox(w, "em_1").setDate(QDate(2026, 2, 1));
    click(w, "cb_3");
    EXPECT_EQ(calls.value(1), QStringLiteral("p_snzbz:2026.03.31|2026.02.01|C1|P'42|C3"));
    EXPECT_EQ(column(QStringLiteral("SELECT sndm AS v FROM sndm")), QStringLiteral("C1,C2,C3,C4"));
    EXPECT_TRUE(common::globals().ls_sndm.isEmpty());
    EXPECT_EQ(text(w, "t_2"), QStringLiteral("2026.02.01"));
}

TEST_F(CementQuota, PrintTakesTheDatesAsTheBoxesShowThemUnderItsOwnTitle)
{
    rt::Window& w = openLedger();
    dateBox(w, "em_2").setDate(QDate(2026, 3, 20));
    bool previewed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shownPreview) {
        previewed = true;
        auto& preview = static_cast<common::PreviewWindow&>(shownPreview);
        EXPECT_EQ(preview.record().bz, 4);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_snzb"));
        rt::list::ListInstance& printed = *preview.dw_pre->instance();
        EXPECT_EQ(printed.describe(QStringLiteral("t_1.text")), QStringLiteral("[海湾混凝土]水泥水泥指标帐"));
        EXPECT_EQ(printed.describe(QStringLiteral("t_2.text")), QStringLiteral("2026.03.01"));
        EXPECT_EQ(printed.describe(QStringLiteral("t_3.text")), QStringLiteral("2026.03.20"));
        EXPECT_EQ(printed.describe(QStringLiteral("t_4.text")), QStringLiteral("制表：[张三]"));
        EXPECT_EQ(preview.dw_pre->store()->rowCount(), 2);   // the rows of the last run
        if (const QString folder = qEnvironmentVariable("CEMENT_SCREENSHOT_DIR"); !folder.isEmpty()) {
            shownPreview.widget()->resize(1400, 900);
            QApplication::processEvents();
            shownPreview.widget()->grab().save(folder + QStringLiteral("/w_snzbzyb_preview.png"));
        }
        rt::close(&shownPreview);
    });
    click(w, "cb_1");
    EXPECT_TRUE(previewed);
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(text(w, "t_3"), QStringLiteral("2026.03.31"));   // the screen keeps the run's period
}

// On paper as on screen: the project whose 42.5 was never delivered prints no 已退 for that
// grade, and the 小计 and 合计 of 已退 leave it out.
TEST_F(CementQuota, ThePrintLeavesTheDifferenceOfAGradeNeverDeliveredEmpty)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("w_snzbzyb.pdf"));
    rt::Window& w = openLedger();
    test::printPreviewInto(ui, QStringLiteral("w_preview"), pdf);
    test::pressButton(w.control<QWidget>(QStringLiteral("cb_1")));
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    ASSERT_FALSE(words.empty()) << pdf.toStdString();
    // The words printed level with the first word that begins with `start`, left to right.
    const auto line = [&words](const QString& start) {
        const std::optional<test::PdfWord> first = test::firstWord(words, 1, start);
        QStringList out;
        for (const test::PdfWord& word : words)
            if (first && word.page == 1 && std::abs(word.top - first->top) < 2)
                out << word.text;
        return out.join(u' ');
    };
    EXPECT_EQ(line(QStringLiteral("二建")), QStringLiteral("二建 桥 3 1 2.9 -0.1"));
    EXPECT_EQ(line(QStringLiteral("小计")), QStringLiteral("小计 9 5 9.4 4.1 0.4 0.1"));
    EXPECT_EQ(line(QStringLiteral("合计")), QStringLiteral("合计 12 6 12.6 4.1 0.6 -0.9"));
}

// A save the database refuses (two rows of one grade) is rolled back and told, the codes kept
// as typed and ls_sndm left as it was; the mended save then writes every row, fills ls_sndm
// from rows 1 to 3, and the credit alarm passes those codes.
TEST_F(CementQuota, ARefusedCodeSaveIsToldAndADoneOneGivesTheCodesToTheOtherReports)
{
    exec(QStringLiteral("INSERT INTO sndm (snmc, sndm) VALUES ('62.5', '')"));
    rt::Window& w = openLedger();
    type(w, 1, u"sndm", QStringLiteral("A1"));
    type(w, 2, u"snmc", QStringLiteral("32.5"));
    ui.dialogs.answer(1);
    click(w, "cb_2");
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("数据保存失败!"));
    EXPECT_EQ(column(QStringLiteral("SELECT snmc || '=' || sndm AS v FROM sndm")),
              QStringLiteral("32.5=,42.5=,52.5=,62.5="));
    EXPECT_TRUE(common::globals().ls_sndm.isEmpty());
    EXPECT_EQ(shown(w, "sndm", "dw_2"), QStringLiteral("A1,,,"));   // kept for another try
    EXPECT_EQ(shown(w, "snmc", "dw_2"), QStringLiteral("32.5,32.5,52.5,62.5"));

    type(w, 3, u"sndm", QStringLiteral("A3"));
    type(w, 2, u"snmc", QStringLiteral("42.5"));
    type(w, 4, u"sndm", QStringLiteral("A4"));
    click(w, "cb_2");
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);   // a save that works says nothing
    EXPECT_EQ(column(QStringLiteral("SELECT snmc || '=' || sndm AS v FROM sndm")),
              QStringLiteral("32.5=A1,42.5=,52.5=A3,62.5=A4"));
    EXPECT_EQ(common::globals().ls_sndm, (QStringList{QStringLiteral("A1"), QString(), QStringLiteral("A3")}));

    rt::Window& alarm = open(QStringLiteral("w_xybj"));
    click(alarm, "cb_1");
    EXPECT_EQ(calls.last(), QStringLiteral("p_khxybj:2026-03-31|3|A1||A3"));
}

// A code or a grade typed past its ten characters (GBK bytes: a Chinese character takes two)
// stops at the tenth; the save stores what the cell then holds.
TEST_F(CementQuota, ACodeTypedPastTenCharactersStopsAtTheTenth)
{
    rt::Window& w = openLedger();
    rt::list::ListControl& codes = list(w, "dw_2");
    test::typeIntoCell(codes, 1, u"sndm", QStringLiteral("ABCDEFGHIJKL"));
    test::typeIntoCell(codes, 2, u"sndm", QStringLiteral("普通硅酸盐水泥"));
    test::typeIntoCell(codes, 3, u"snmc", QStringLiteral("52.5R-XYZ12"));
    click(w, "cb_2");
    EXPECT_EQ(column(QStringLiteral("SELECT snmc || '=' || sndm AS v FROM sndm")),
              QStringLiteral("32.5=ABCDEFGHIJ,42.5=普通硅酸盐,52.5R-XYZ1="));
}

} // namespace
