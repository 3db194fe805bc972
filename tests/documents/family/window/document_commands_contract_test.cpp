// The family's commands, for every member as an operator drives them: the delete with its
// question and its log after the commit, the ends of the navigation, a step onto a document
// gone meanwhile, the close question.
#include "contract_fixture.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <string_view>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

class DocumentCommands : public test::contract::MemberContract {
protected:
    // A typed line under a number typed as a blank: edits that the save refuses.
    void typeEditsTheSaveRefuses(documents::DocumentWindow& w, const ContractMember& m)
    {
        typeLine(w, m, "P1", "1");
        typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
        said();
    }
    // `button` pressed over edits the save refuses and answered Yes: `question`, then the
    // refusal, and the edits stay as typed.
    void expectYesTellsTheRefusal(documents::DocumentWindow& w, const char* button, const QString& question)
    {
        ui.dialogs.answer(1);
        press(w, button);
        EXPECT_EQ(said(), question + QStringLiteral("|单据号码不能为空"));
        EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
        EXPECT_TRUE(w.if_changed);
        EXPECT_EQ(storedCount(), "0/0/0");
    }
};

// A click into the first line of `w`'s lines; false when they show no grid.
bool clickIntoFirstLine(documents::DocumentWindow& w)
{
    rt::list::GridView* grid = w.dw_2->gridView();
    if (!grid)
        return false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(grid->viewport()->width() / 4, grid->rowViewportPosition(0) + grid->rowHeight(0) / 2));
    return true;
}

// No to the question keeps the document; a delete the database refuses keeps it whole and
// logs nothing; yes takes header, lines and cash rows, logs once and starts a new document.
TEST_P(DocumentCommands, DeleteAsksAndLogsOnlyWhatItCommitted)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString number = saveDocument(w, m, {"P1", "Q2"});
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, fkje, zh, xjdjhm) VALUES"
                        " ('%1', '2014-04-11', 1, 10, 10, '1-现金', 'XJ1')")
             .arg(number));
    const QString question = QString::fromUtf8(m.deleteQuestion);
    const QString savedLogs = logged();

    ui.dialogs.answer(2);
    press(w, "cb_2");
    EXPECT_EQ(said(), question);
    EXPECT_EQ(storedUnder(number), stored(m, 2, 1));

    exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON ywdjmx BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    ui.dialogs.answer(1);
    press(w, "cb_2");
    EXPECT_TRUE(said().endsWith(QStringLiteral("删除失败!")));
    EXPECT_EQ(storedUnder(number), stored(m, 2, 1));
    EXPECT_EQ(logged(), savedLogs);
    EXPECT_EQ(test::number(w), number);

    exec(QStringLiteral("DROP TRIGGER refuse_delete"));
    ui.dialogs.answer(1);
    press(w, "cb_2");
    EXPECT_EQ(said(), question + QStringLiteral("|删除成功!"));
    EXPECT_EQ(storedUnder(number), "0/0/0");
    EXPECT_EQ(logged(), savedLogs + u'|' + deletedLog(m, number));
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);

    // A document never saved: yes gives way to a new one, stores and logs nothing, and tells
    // the deletion done.
    typeDocument(w, m, {"P1"});
    ui.dialogs.answer(1);
    press(w, "cb_2");
    EXPECT_EQ(said(), question + QStringLiteral("|删除成功!"));
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_EQ(logged(), savedLogs + u'|' + deletedLog(m, number));
    EXPECT_EQ(w.dw_2->store()->rowCount(), m.firstLineAtOpen ? 1 : 0);
    for (int line = 1; line <= w.dw_2->store()->rowCount(); ++line)
        EXPECT_TRUE(w.dw_2->store()->item(line, u"spdm").isNull()) << line;
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed);
}

// With no document stored the steps go nowhere; with two they stop at both ends. Each end
// says so.
TEST_P(DocumentCommands, TheStepsStopAtBothEnds)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString fresh = test::number(w);
    const auto [oldest, stepOlder, stepNewer, newest] = m.steps;
    expectSteps(w, {{oldest, qPrintable(fresh), "已到文件尾"},
                    {stepOlder, qPrintable(fresh), "已到文件尾"},
                    {stepNewer, qPrintable(fresh), "已到文件头"},
                    {newest, qPrintable(fresh), "已到文件头"}});
    EXPECT_TRUE(w.if_add);

    const QString older = saveDocument(w, m, {"P1"});
    press(w, "cb_1");
    const QString newer = saveDocument(w, m, {"Q2"});
    ASSERT_NE(older, newer);
    const std::string olderText = older.toStdString();
    const std::string newerText = newer.toStdString();
    expectSteps(w, {{oldest, olderText.c_str(), ""},
                    {stepOlder, olderText.c_str(), "已到文件尾"},
                    {oldest, olderText.c_str(), "已到文件尾"},
                    {stepNewer, newerText.c_str(), ""},
                    {stepNewer, newerText.c_str(), "已到文件头"},
                    {newest, newerText.c_str(), m.newestSaysSo ? "已到文件头" : ""}});
    // A step from an edited document asks first; Cancel stays on it.
    typeLine(w, m, "P1", "1");
    ui.dialogs.answer(3);
    press(w, oldest);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(test::number(w), newer);
    EXPECT_TRUE(w.if_changed);
}

// A step, 增加, 单据修改 or 查单据 answered Yes whose save refuses: the question, then the save's
// refusal, and the edited document stays with what was typed rather than giving way to another.
TEST_P(DocumentCommands, ACommandWhoseSaveRefusesStaysOnTheEditedDocument)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString saved = saveDocument(w, m, {"P1"});
    press(w, "cb_1");
    typeDocument(w, m, {"Q2"});
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
    said();
    struct Command {
        const char* button;
        const char* question;
    };
    std::vector<Command> commands;
    for (const char* step : m.steps)
        commands.push_back({step, "数据已被修改，是否保存?"});
    commands.push_back({"cb_1", "当前记录已修改,是否保存?"});
    auto* reopen = w.control<QWidget>(QStringLiteral("cb_9"));
    if (reopen && reopen->isVisibleTo(w.widget()))
        commands.push_back({"cb_9", "当前记录已修改,是否保存?"});   // a pick list opened here fails the test
    auto* lookUp = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
    if (lookUp && lookUp->isVisibleTo(w.widget()))
        commands.push_back({"b_dh", "当前记录已修改,是否保存?"});
    for (const Command& c : commands) {
        SCOPED_TRACE(c.button);
        ui.dialogs.answer(1);
        if (c.button == std::string_view("b_dh"))
            QTest::mouseClick(lookUp, Qt::LeftButton);
        else
            press(w, c.button);
        EXPECT_EQ(said(), QString::fromUtf8(c.question) + QStringLiteral("|单据号码不能为空"));
        EXPECT_EQ(test::number(w).trimmed(), QString());
        EXPECT_TRUE(w.if_changed);
    }
    const rt::list::ListStore& lines = *w.dw_2->store();
    EXPECT_GT(lines.find(QStringLiteral("spdm = 'Q2'"), 1, lines.rowCount()), 0);
    EXPECT_EQ(storedUnder(saved), stored(m, 1, 0));
}

// 单据修改, and 查单据 of the header where it has one, on an edited document: the question, Yes
// saves and says so, and only then the pick list opens.
TEST_P(DocumentCommands, ReopeningSavesOnYesBeforeThePickListOpens)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const struct {
        QWidget* holder;
        const char* button;
    } presses[] = {{w.widget(), "cb_9"}, {w.dw_1, "b_dh"}};
    int pressed = 0;
    for (const auto& p : presses) {
        auto* button = p.holder->findChild<QAbstractButton*>(QString::fromLatin1(p.button));
        if (!button || !button->isVisibleTo(w.widget()))
            continue;
        SCOPED_TRACE(p.button);
        ++pressed;
        press(w, "cb_1");
        typeDocument(w, m, {"P1"});
        const QString typed = test::number(w);
        said();
        QString toldFirst;
        ui.modal.whenOpened(QString::fromLatin1(w.member().pickList), [&](rt::Window& pickList) {
            toldFirst = said();
            rt::closeWithReturn(&pickList, QStringLiteral("-1"));
        });
        ui.dialogs.answer(1);   // Yes
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(toldFirst, "当前记录已修改,是否保存?|数据已保存成功!");
        EXPECT_EQ(said(), "");
        EXPECT_EQ(storedUnder(typed), stored(m, 1, 0));
    }
    if (pressed == 0)
        GTEST_SKIP() << "no 单据修改 and no 查单据";
}

// A quantity typed into a saved document's line and still in its cell: 打印 says the document
// was changed and opens no preview.
TEST_P(DocumentCommands, PrintingWithAValueStillInItsCellAsksForTheSaveFirst)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    saveDocument(w, m, {"P1"});
    said();
    typeStaying(*w.dw_2, 1, m.quantityColumn, QStringLiteral("3"));
    press(w, "cb_7");   // a preview opened here fails the test
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview_dj")), nullptr);
}

// A step from typed edits at the end of the list: the question first, then the end. No keeps
// the edits on screen and marked, so the next step asks again before the next load could drop
// them; Yes with a save that refuses tells the refusal and goes no further, the edits kept.
TEST_P(DocumentCommands, AStepFromEditsAsksBeforeItTellsTheEnd)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const char* stepOlder = m.steps[1];
    typeLine(w, m, "P1", "1");
    said();
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ui.dialogs.answer(2);
        DocumentCommands::press(w, stepOlder);
        EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件尾");
        EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
        EXPECT_TRUE(w.if_changed);
    }

    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
    said();
    expectYesTellsTheRefusal(w, stepOlder, QStringLiteral("数据已被修改，是否保存?"));
    closeUnsaved(w);
}

// A date typed that cannot be read and a step pressed at once: the list's message, and the
// step stops with the date waiting in its field; pressed again, the header takes its date back
// and the step goes on to the end of the list.
TEST_P(DocumentCommands, ARefusedValueIsToldBeforeTheStepGoesOn)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString date = w.dw_1->store()->item(1, u"rq").toString();
    said();
    typeStaying(*w.dw_1, 1, u"rq", QStringLiteral("2014-13-45"));
    press(w, m.steps[2]);
    const QString told = said();
    EXPECT_TRUE(told.startsWith(QStringLiteral("“2014-13-45”不是"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("的有效值。"))) << told.toStdString();
    EXPECT_TRUE(w.dw_1->hasPendingEdit());
    press(w, m.steps[2]);
    EXPECT_EQ(said(), "已到文件头");
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq").toString(), date);
}

// 单据修改 over typed edits: the question first. Yes with a save that refuses tells the refusal
// and opens no pick list, the edits kept; No opens the pick list, and its cancel keeps them.
TEST_P(DocumentCommands, ReopeningAsksBeforeThePickList)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeEditsTheSaveRefuses(w, m);
    int opened = 0;
    ui.modal.whenOpened(QString::fromLatin1(w.member().pickList), [&](rt::Window& list) {
        ++opened;
        rt::closeWithReturn(&list, QStringLiteral("-1"));
    });
    expectYesTellsTheRefusal(w, "cb_9", QStringLiteral("当前记录已修改,是否保存?"));
    EXPECT_EQ(opened, 0);
    ui.dialogs.answer(2);
    press(w, "cb_9");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(storedCount(), "0/0/0");
    closeUnsaved(w);
}

// 增加 over typed edits: the question first. Yes with a save that refuses tells the refusal and
// keeps the edits; No gives way to a new document.
TEST_P(DocumentCommands, NewAsksBeforeItStartsANewDocument)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeEditsTheSaveRefuses(w, m);
    expectYesTellsTheRefusal(w, "cb_1", QStringLiteral("当前记录已修改,是否保存?"));
    ui.dialogs.answer(2);
    press(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_FALSE(test::number(w).trimmed().isEmpty());
    EXPECT_FALSE(w.if_changed);
    EXPECT_EQ(storedCount(), "0/0/0");
}

// A step onto a document another program deleted meanwhile starts a new one in its place, and
// that one is new: without the modify right closing asks about what was typed into it, and
// the save stores it.
TEST_P(DocumentCommands, AStepOntoADocumentDeletedElsewhereGivesANewDocument)
{
    const ContractMember& m = GetParam();
    common::globals().uxgqx = QStringLiteral("0");
    auto& w = openMember(m);
    const QString gone = saveDocument(w, m, {"P1"});
    press(w, "cb_1");
    otherProgramSaves(QStringLiteral("DELETE FROM xjdj WHERE djhm = '%1'; DELETE FROM ywdjmx WHERE djhm = '%1';"
                                     " DELETE FROM ywdj WHERE djhm = '%1'")
                          .arg(gone));
    press(w, m.steps[0]);
    EXPECT_EQ(said(), QStringLiteral("单据[%1]已不存在,现新增单据!").arg(gone));

    typeDocument(w, m, {"Q2"});
    ui.dialogs.answer(3);
    press(w, "cb_4");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ASSERT_EQ(rt::findWindow(QString::fromLatin1(m.className)), &w);
    press(w, "cb_3");
    const QString saved = said();
    EXPECT_TRUE(saved.endsWith(QStringLiteral("数据已保存成功!"))) << saved.toStdString();
    EXPECT_EQ(storedUnder(test::number(w)), stored(m, 1, 0));
}

// A stored document whose total is not its lines' (another program wrote it so), the focus in its
// lines as another window is made active over it or as it is hidden and shown again: nothing was
// edited, and neither a step run as the benchmarks run it nor the close box asks whether to save.
TEST_P(DocumentCommands, AWindowHiddenAndShownAgainHoldsNoEdit)
{
    const ContractMember& m = GetParam();
    const struct {
        const char* name;
        bool hidden;
        bool closes;   // closed with the window's close box; otherwise stepped
    } cases[] = {{"hidden, then stepped", true, false},
                 {"another window active, then stepped", false, false},
                 {"hidden, then closed", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx; DELETE FROM ywdj"));
        auto& w = openMember(m);
        const QString number = saveDocument(w, m, {"P1"});
        otherProgramSaves(QStringLiteral("UPDATE ywdj SET je = je + 1 WHERE djhm = '%1'").arg(number));
        press(w, "cb_1");
        press(w, m.steps[0]);
        ASSERT_EQ(test::number(w), number);
        ASSERT_TRUE(clickIntoFirstLine(w));
        QWidget* shown = w.widget()->window();
        ASSERT_TRUE(shown->isAncestorOf(QApplication::focusWidget()));

        ASSERT_TRUE(rt::testing::anotherWindowActiveMeanwhile(*shown, c.hidden));
        said();
        if (c.closes) {
            shown->close();
            EXPECT_EQ(said(), "");
            EXPECT_EQ(rt::findWindow(QString::fromLatin1(m.className)), nullptr);
            continue;
        }
        w.triggerEvent(QString::fromLatin1(m.steps[0]), QStringLiteral("clicked"));
        EXPECT_EQ(said(), "已到文件尾");
        rt::close(&w);
    }
}

// The cursor in a line's cell, its editor open, as another window is made active over the
// window or as it is hidden; meanwhile a step reads another stored document whose total is not
// its lines', and its rows take that editor along. The focus stays the lines', so nothing was
// edited: neither the window active again nor the next step asks whether to save.
TEST_P(DocumentCommands, RowsReadWhileAnotherWindowIsActiveKeepTheFocusInTheLines)
{
    const ContractMember& m = GetParam();
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "another window active");
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx; DELETE FROM ywdj"));
        auto& w = openMember(m);
        const QString older = saveDocument(w, m, {"P1"});
        press(w, "cb_1");
        const QString newer = saveDocument(w, m, {"Q2"});
        otherProgramSaves(QStringLiteral("UPDATE ywdj SET je = je + 1"));
        press(w, "cb_1");
        press(w, m.steps[0]);
        ASSERT_EQ(test::number(w), older);
        ASSERT_TRUE(clickIntoFirstLine(w));
        QWidget* shown = w.widget()->window();
        ASSERT_TRUE(w.dw_2->isAncestorOf(QApplication::focusWidget()));
        said();

        ASSERT_TRUE(rt::testing::anotherWindowActiveMeanwhile(*shown, hidden, [&] {
            w.triggerEvent(QString::fromLatin1(m.steps[2]), QStringLiteral("clicked"));
        }));
        EXPECT_EQ(test::number(w), newer);
        EXPECT_TRUE(w.dw_2->isAncestorOf(QApplication::focusWidget()));
        EXPECT_FALSE(w.if_changed);
        w.triggerEvent(QString::fromLatin1(m.steps[0]), QStringLiteral("clicked"));
        EXPECT_EQ(said(), "");
        EXPECT_EQ(test::number(w), older);
        rt::close(&w);
    }
}

// A document loaded shows its stored cash row alone, or one blank row when it has none; a save
// with nothing changed says nothing and writes no cash row.
class DocumentCashPart : public test::contract::MemberContract {};

TEST_P(DocumentCashPart, ALoadedDocumentShowsOneCashRow)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    typeCash(w, m, QStringLiteral("30"));
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    const QString paid = test::number(w);
    press(w, "cb_1");
    const QString unpaid = saveDocument(w, m, {"Q2"});
    // Each save sets the list of documents back on the new one: from there the next older is
    // the newest stored.
    for (const char* step : {m.steps[1], m.steps[0]}) {
        press(w, step);
        const bool withCash = test::number(w) == paid;
        EXPECT_EQ(test::number(w), withCash ? paid : unpaid);
        EXPECT_EQ(shown(w, qPrintable(QString::fromUtf16(m.cashColumn)), "dw_3"), withCash ? "30.00" : "0.00")
            << test::number(w).toStdString();
        press(w, "cb_3");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "1");
    }
    EXPECT_EQ(said(), "");
}

// Closing asks only about edits: Cancel keeps the window, No closes storing nothing, Yes
// saves first; a refused save keeps the window open.
TEST_P(DocumentCommands, TheCloseQuestion)
{
    const ContractMember& m = GetParam();
    const QString className = QString::fromLatin1(m.className);
    openMember(m);
    press(*rt::findWindow(className), "cb_4");
    EXPECT_EQ(rt::findWindow(className), nullptr);
    EXPECT_EQ(said(), "");

    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    ui.dialogs.answer(3);
    press(w, "cb_4");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ASSERT_EQ(rt::findWindow(className), &w);

    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
    ui.dialogs.answer(1);
    press(w, "cb_4");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|单据号码不能为空");
    ASSERT_EQ(rt::findWindow(className), &w);

    ui.dialogs.answer(2);
    press(w, "cb_4");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(rt::findWindow(className), nullptr);
    EXPECT_EQ(storedCount(), "0/0/0");

    auto& again = openMember(m);
    typeDocument(again, m, {"P1"});
    const QString typed = test::number(again);
    ui.dialogs.answer(1);
    press(again, "cb_4");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|数据已保存成功!");
    EXPECT_EQ(rt::findWindow(className), nullptr);
    EXPECT_EQ(storedUnder(typed), stored(m, 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Members, DocumentCommands, ::testing::ValuesIn(test::contract::members()), MemberName());
INSTANTIATE_TEST_SUITE_P(Members, DocumentCashPart, ::testing::ValuesIn(test::contract::membersWithCashPart()),
                         MemberName());

} // namespace
