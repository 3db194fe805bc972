// What the count and the opening stock share of the family's window: the steps through
// their stored documents, reopening through the pick lists and 查单据, the pick lists'
// order and answers, the close questions, the payment row's number and the resize. Each
// case runs on both windows.
#include "documents/stock_count/opening/w_ysd_qckc.h"
#include "documents/stock_count/view/w_ysd_cktz_v.h"
#include "tests/documents/stock_count/window/stock_count_fixture.h"

#include "ui/unit_geometry.h"
#include "ui/message.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QTest>

namespace {

using test::number;

struct Member {
    const char* className;
    const char* prefix;   // of the numbers on 2014-04-10, to which a sequence is added
    int kind;
    const char* pickList;
};

const Member kMembers[] = {
    {"w_ysd_cktz", "PD-140410", 5, "w_sel_ysd_cktz"},
    {"w_ysd_qckc", "QC-140410", 111, "w_sel_ysd_qckc"},
};

class CountAndOpeningReplace : public test::StockCountFixture {
protected:
    void SetUp() override
    {
        StockCountFixture::SetUp();
        documents::stock_count::registerStockCountViewWindows(rt::windowClasses(), test::stockCountClock());
    }

    documents::DocumentWindow& openMember(const Member& m)
    {
        return *dynamic_cast<documents::DocumentWindow*>(&open(QString::fromLatin1(m.className)));
    }
    // A stored document of the member numbered prefix + `sequence`, dated `rq`.
    static QString store(const Member& m, const char* sequence, const char* rq = "2014-04-10 00:00:00")
    {
        const QString djhm = QString::fromLatin1(m.prefix) + QString::fromLatin1(sequence);
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, orderno) VALUES ('%1', '%2', %3, '01', 'A', 'zzsys')")
                 .arg(djhm, QString::fromLatin1(rq))
                 .arg(m.kind));
        return djhm;
    }
    // An edit of the header's notes, as the operator makes it.
    static void edit(documents::DocumentWindow& w)
    {
        ASSERT_EQ(w.dw_1->setText(1, u"bz", QStringLiteral("改过")), 1);
        ASSERT_TRUE(w.if_changed);
    }
    static QString notes(documents::DocumentWindow& w) { return w.dw_1->store()->item(1, u"bz").toString(); }
    void forget(documents::DocumentWindow& w) { closeUnsaved(w); }
};

TEST_F(CountAndOpeningReplace, StepsStopAtBothEndsOfAListWithOnlyTheBlankRow)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        auto& w = openMember(m);
        for (const char* button : {"cb_13", "cb_12", "cb_11", "cb_10"})
            click(w, button);
        EXPECT_EQ(said(), "已到文件尾|已到文件尾|已到文件头|已到文件头");
        EXPECT_TRUE(w.if_add);
        forget(w);
    }
}

TEST_F(CountAndOpeningReplace, StepsWalkTheStoredDocumentsNewestFirst)
{
    struct Case {
        const char* button;
        const char* shows;   // the sequence on screen afterwards, after the member's prefix
        const char* message;
    };
    const Case walk[] = {
        {"cb_12", "002", ""},             // < from the blank row: the newest
        {"cb_11", "002", "已到文件头"},   // > on the newest
        {"cb_10", "002", "已到文件头"},   // >| on the newest
        {"cb_13", "001", ""},             // |< the oldest
        {"cb_12", "001", "已到文件尾"},
        {"cb_11", "002", ""},
    };
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        exec(QStringLiteral("DELETE FROM ywdj"));
        store(m, "001", "2014-04-09 00:00:00");
        store(m, "002");
        auto& w = openMember(m);
        for (const Case& c : walk) {
            SCOPED_TRACE(c.button);
            click(w, c.button);
            EXPECT_EQ(number(w).right(3), QString::fromLatin1(c.shows));
            EXPECT_EQ(said(), QString::fromUtf8(c.message));
        }
        EXPECT_FALSE(w.if_add);
        // A document stored without payment row shows exactly one blank one.
        EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
        EXPECT_TRUE(w.dw_3->store()->item(1, u"xjdjhm").isNull());
        rt::close(&w);

        // From the blank row of a window just opened >| loads the newest and |< the oldest.
        for (const auto& [button, shows] : {std::pair{"cb_10", "002"}, std::pair{"cb_13", "001"}}) {
            auto& fresh = openMember(m);
            click(fresh, button);
            EXPECT_EQ(number(fresh).right(3), QString::fromLatin1(shows)) << button;
            rt::close(&fresh);
        }
    }
}

// A step or 增加 goes on only after a completed save; "No" to the save question at an end
// of the list keeps the edits and their flags.
TEST_F(CountAndOpeningReplace, NoAtAnEndOfTheListOrARefusedSaveKeepsTheEdits)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        auto& w = openMember(m);
        edit(w);
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", QString()), 1);
        for (const auto& [button, question] :
             {std::pair{"cb_12", "数据已被修改，是否保存?"}, std::pair{"cb_1", "当前记录已修改,是否保存?"}}) {
            SCOPED_TRACE(button);
            ui.dialogs.answer(1);
            click(w, button);
            EXPECT_EQ(said(), QString::fromUtf8(question) + QStringLiteral("|经手人不能为空"));
            EXPECT_EQ(notes(w), "改过");
            EXPECT_TRUE(w.if_add && w.if_changed);
        }
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", QStringLiteral("A")), 1);
        ui.dialogs.answer(2);
        click(w, "cb_11");
        EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件头");
        EXPECT_EQ(notes(w), "改过");
        EXPECT_TRUE(w.if_add && w.if_changed);
        forget(w);
    }
}

// 单据修改 and 查单据 with the pick list cancelled keep the edits and their flags; chosen,
// the document is loaded with one blank payment row and the flags cleared.
TEST_F(CountAndOpeningReplace, ReopeningWithThePickListCancelledKeepsTheEdits)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        const QString stored = store(m, "001");
        auto& w = openMember(m);
        edit(w);
        ui.modal.whenOpened(QString::fromLatin1(m.pickList), [](rt::Window& list) { click(list, "cb_2"); });
        ui.dialogs.answer(2);
        click(w, "cb_9");
        EXPECT_EQ(said(), "当前记录已修改,是否保存?");
        EXPECT_EQ(notes(w), "改过");
        EXPECT_TRUE(w.if_add && w.if_changed);

        auto* lookUp = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
        ASSERT_NE(lookUp, nullptr);
        ui.modal.whenOpened(QString::fromLatin1(m.pickList), [](rt::Window& list) { click(list, "cb_2"); });
        ui.dialogs.answer(2);
        lookUp->click();
        EXPECT_EQ(notes(w), "改过");
        EXPECT_TRUE(w.if_add && w.if_changed);

        ui.modal.whenOpened(QString::fromLatin1(m.pickList), [](rt::Window& list) { click(list, "cb_1"); });
        ui.dialogs.answer(2);
        lookUp->click();
        said();
        EXPECT_EQ(number(w), stored);
        EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
        EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
        rt::close(&w);
        exec(QStringLiteral("DELETE FROM ywdj"));
    }
}

// Newest date first, then the highest number; OK at once gives the newest, Enter in the
// search box the current row, and 取消[&Q] "-1".
TEST_F(CountAndOpeningReplace, ThePickListsListNewestFirstAndAnswerWithTheChosenNumber)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.pickList);
        exec(QStringLiteral("DELETE FROM ywdj"));
        store(m, "001", "2014-04-09 00:00:00");
        store(m, "002");
        store(m, "003");
        const QString pickList = QString::fromLatin1(m.pickList);
        const auto pick = [&](const std::function<void(rt::Window&)>& act) {
            ui.modal.whenOpened(pickList, act);
            rt::message() = {};
            rt::open(pickList);
            return rt::message().stringParm;
        };
        const QString prefix = QString::fromLatin1(m.prefix);
        EXPECT_EQ(pick([&](rt::Window& list) {
                      EXPECT_EQ(shown(list, "ywdj_djhm"), prefix + "003," + prefix + "002," + prefix + "001");
                      click(list, "cb_1");
                  }),
                  prefix + "003");
        EXPECT_EQ(pick([&](rt::Window& list) {
                      rt::list::ListControl& rows = *list.control<rt::list::ListControl>(QStringLiteral("dw_1"));
                      EXPECT_EQ(rows.setRow(2), 1);
                      QTest::keyClick(list.control<QWidget>(QStringLiteral("sle_1")), Qt::Key_Return);
                  }),
                  prefix + "002");
        EXPECT_EQ(pick([&](rt::Window& list) {
                      EXPECT_EQ(list.control<QAbstractButton>(QStringLiteral("cb_2"))->text(), "取消[&Q]");
                      click(list, "cb_2");
                  }),
                  "-1");
    }
}

// The count's payment row counts every cash row of the day, the opening stock's only the
// day's JFK rows.
TEST_F(CountAndOpeningReplace, ThePaymentRowIsNumberedAmongTheDaysCashRowsAsEachCounts)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, lx) VALUES ('SK20140411001', '2014-04-11 00:00:00', 0),"
                        " ('SK20140411002', '2014-04-11 08:00:00', 0)"));
    struct Case {
        const Member& member;
        const char* cashNumber;
    };
    for (const Case& c : {Case{kMembers[0], "JFK20140411003"}, Case{kMembers[1], "JFK20140411001"}}) {
        SCOPED_TRACE(c.member.className);
        auto& w = openMember(c.member);
        ASSERT_TRUE(w.wf_fksj(*w.dw_1, *w.dw_3));
        EXPECT_EQ(w.dw_3->store()->item(1, u"xjdjhm").toString(), QString::fromLatin1(c.cashNumber));
        forget(w);
    }
}

TEST_F(CountAndOpeningReplace, ClosingWithEditsAsksAndCancelOrARefusedSaveKeepsTheWindow)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        store(m, "001");
        auto& w = openMember(m);
        click(w, "cb_10");   // a loaded document
        ASSERT_FALSE(w.if_add);
        edit(w);
        ui.dialogs.answer(3);
        rt::close(&w);
        EXPECT_EQ(said(), "数据已被修改，是否保存?");
        EXPECT_EQ(ui.dialogs.messages().back().title, "保存数据？");
        EXPECT_EQ(rt::findWindow(QString::fromLatin1(m.className)), &w);

        // Yes with a save that refuses (no handler) keeps the window with the edits.
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", QString()), 1);
        ui.dialogs.answer(1);
        rt::close(&w);
        EXPECT_EQ(said(), "数据已被修改，是否保存?|经手人不能为空");
        EXPECT_EQ(rt::findWindow(QString::fromLatin1(m.className)), &w);
        EXPECT_EQ(notes(w), "改过");
        EXPECT_TRUE(w.if_changed);
        forget(w);
        exec(QStringLiteral("DELETE FROM ywdj"));
    }
}

// Without the modify right ("0" or none) a loaded document is neither saved nor deleted, and
// the refusal drops the edit's flag; a new document is saved freely.
TEST_F(CountAndOpeningReplace, WithoutTheModifyRightALoadedDocumentStaysAsStored)
{
    for (const Member& m : kMembers) {
        forEachRightWithoutModify([&](const QString& right) {
            SCOPED_TRACE(std::string(m.className) + " right '" + right.toStdString() + "'");
            store(m, "001");
            auto& w = openMember(m);
            click(w, "cb_10");
            ASSERT_FALSE(w.if_add);
            edit(w);
            click(w, "cb_3");
            EXPECT_EQ(said(), "你不具备修改数据权限");
            EXPECT_FALSE(w.if_changed);
            EXPECT_EQ(text(QStringLiteral("SELECT ifnull(bz, '') FROM ywdj")), "");
            click(w, "cb_2");
            EXPECT_EQ(said(), "你不具备删除数据权限");
            EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");

            click(w, "cb_1");
            said();
            w.triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
            (void)w.dw_2->setText(1, u"spdm", QStringLiteral("P2"));   // what became of it is read below
            // What became of it is read below.
            (void)w.dw_2->setText(1, m.kind == 5 ? u"ywdjmx_je2" : u"sl", QStringLiteral("1"));
            click(w, "cb_3");
            EXPECT_EQ(said(), "数据已保存成功!");
            EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "2");
            forget(w);
        });
    }
}

TEST_F(CountAndOpeningReplace, ResizeStretchesTheLinesAndTheirFrame)
{
    for (const char* className : {"w_ysd_cktz", "w_ysd_qckc", "w_ysd_cktz_v"}) {
        SCOPED_TRACE(className);
        rt::message().stringParm = QStringLiteral("PD-NONE");
        auto& w = *dynamic_cast<documents::DocumentWindow*>(&open(QString::fromLatin1(className)));
        const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
        const rt::UnitRect header = geometry("dw_1");
        w.setSize(3817, 2500);
        EXPECT_EQ(geometry("gb_2").width, 3687);
        EXPECT_EQ(geometry("gb_2").height, 1422);
        EXPECT_EQ(geometry("dw_2").width, 3597);
        EXPECT_EQ(geometry("dw_2").height, 1176);
        // 100 units more follow to within the unit a pixel rounds to.
        w.setSize(3917, 2600);
        EXPECT_NEAR(geometry("gb_2").width, 3787, 1);
        EXPECT_NEAR(geometry("gb_2").height, 1522, 1);
        EXPECT_NEAR(geometry("dw_2").width, 3697, 1);
        EXPECT_NEAR(geometry("dw_2").height, 1276, 1);
        EXPECT_EQ(geometry("dw_1"), header);
        forget(w);
    }
}

TEST_F(CountAndOpeningReplace, AnUnreadableDocumentTableStopsTheNumberingWithAMessage)
{
    exec(QStringLiteral("ALTER TABLE ywdj RENAME TO ywdj_away"));
    EXPECT_EQ(documents::stock_count::stockCountNumber(QDate(2014, 4, 11)), "");
    EXPECT_EQ(documents::stock_count::openingStockNumber(QDate(2014, 4, 11)), "");
    const QStringList messages = said().split(u'|');
    ASSERT_EQ(messages.size(), 2);
    for (const QString& message : messages)
        EXPECT_TRUE(message.startsWith(QStringLiteral("单据号码生成失败:"))) << message.toStdString();
    exec(QStringLiteral("ALTER TABLE ywdj_away RENAME TO ywdj"));
}

} // namespace
