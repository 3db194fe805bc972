// The material list with its category tree, and the material entry dialog.
#include "material_windows.h"

#include "common/records/st_appstyle.h"
#include "common/records/st_return.h"

#include "tests/masterdata/support/entry_form_place.h"
#include "tests/masterdata/support/master_data_fixture.h"
#include "tests/runtime/list/views/typing.h"

#include "ui/message.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include <any>

namespace {

// Fixture for the material tests: each test starts from the three rows seeded in SetUp, so the
// totals of 3 and the code lists such as A1,A3 are counted from that seed. Tests that add or
// delete materials compare against it too, so a change to the seed reaches nearly all of them.
class Materials : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        test::registerMaterialWindows();
        // A3 carries category 09, which has no row in ylfl, so it gets no tree node of its own and
        // shows only under the root. A1 and A2 are the single materials of 01 and 02.
        exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('02', '砂石');"
                            "INSERT INTO ylxx (yldm, ylmc, fldm, jldw) VALUES ('A1', '普通水泥', '01', 't'),"
                            " ('A2', '中砂', '02', NULL), ('A3', '矿粉', '09', NULL)"));
    }

    // Item 0 is the root and item n is the root's child n - 1, so choose(w, 2) lands on the second
    // category, 02. The tree must already hold its root, because the root is dereferenced for any
    // item but 0.
    static void choose(rt::Window& w, int item)
    {
        auto* tree = w.control<QTreeWidget>(QStringLiteral("tv_1"));
        QTreeWidgetItem* root = tree->topLevelItem(0);
        tree->setCurrentItem(item == 0 ? root : root->child(item - 1));
    }

    // Opens the entry dialog as the list would and hands back what it returned.
    st_return runDialog(short lx, const QString& dh, std::function<void(rt::Window&)> action)
    {
        // In the calls below, lx 1 opens the dialog for a new material with dh as its preset
        // category, and lx 2 opens it on the stored material whose code is dh.
        st_appstyle request;
        request.lx = lx;
        request.dh = dh;
        // The action has to be in place before the window opens, since the result is read as soon
        // as openWithParm returns. The action must therefore also end the dialog, by a save
        // through cb_1 or by cb_2.
        ui.modal.whenOpened(QStringLiteral("w_ylxxlr"), std::move(action));
        rt::openWithParm(QStringLiteral("w_ylxxlr"), std::any(request));
        // The answer is copied out of the message, and a dialog that left no st_return gives a
        // default one instead of a null dereference.
        const st_return* back = rt::message().powerObject<st_return>();
        return back ? *back : st_return{};
    }
};

TEST_F(Materials, TheRootShowsEveryMaterialACategoryItsOwn)
{
    rt::Window& w = open(QStringLiteral("w_ylxx"));
    EXPECT_EQ(w.title(), QStringLiteral("原料信息"));
    auto* tree = w.control<QTreeWidget>(QStringLiteral("tv_1"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("原料种类"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    // Three rows against two categories: the root does not filter by the categories it has as
    // children.
    EXPECT_EQ(rows(w).rowCount(), 3);
    choose(w, 2);
    EXPECT_EQ(shown(w, "yldm"), QStringLiteral("A2"));
    choose(w, 0);
    EXPECT_EQ(rows(w).rowCount(), 3);   // the category without a row shows under the root
}

TEST_F(Materials, AMaterialInUseIsToldOnceAndKept)
{
    // This price row is what puts A1 in use; A2 has none, which is why the same button deletes it
    // further down.
    exec(QStringLiteral("INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '202603', 2.5)"));
    rt::Window& w = open(QStringLiteral("w_ylxx"));
    EXPECT_EQ(list(w).setRow(rows(w).find(QStringLiteral("yldm = 'A1'"), 1, 3)), 1);
    ui.dialogs.answer(1);
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    const QStringList texts = ui.dialogs.messageTexts();
    // The question is in the same list of texts, so the refusal is counted by its own wording
    // rather than by the list's length.
    EXPECT_EQ(texts.count(QStringLiteral("该代码已经在其它地方使用，不能更改或删除")), 1) << texts.join('|').toStdString();
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示框"));
    EXPECT_EQ(rows(w).rowCount(), 3);
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylxx")), QStringLiteral("3"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM LOG")), QStringLiteral("0"));

    EXPECT_EQ(list(w).setRow(rows(w).find(QStringLiteral("yldm = 'A2'"), 1, 3)), 1);
    ui.dialogs.answer(1);
    click(w, "cb_3");
    EXPECT_EQ(column(QStringLiteral("SELECT yldm AS v FROM ylxx ORDER BY yldm")), QStringLiteral("A1,A3"));
    // column joins several rows with commas, so a plain match also proves that only the successful
    // delete was logged, and only once.
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")), QStringLiteral("原料信息维护成功"));
}

// 删除 pressed with the mouse on a material the database keeps: the question, then the refusal
// alone, in the list's words for a code in use, else the engine's; nothing logged.
TEST_F(Materials, ARefusedDeleteIsToldOnceAfterItsQuestion)
{
    const QString question = QStringLiteral("请确认是否删除当前记录?");
    // The first trigger body writes to key_guard_breach and must produce the code-in-use wording;
    // the second aborts with its own text, which must come through unchanged.
    const struct Case {
        const char* trigger;
        QStringList said;
    } cases[] = {
        {"INSERT INTO key_guard_breach (code) VALUES (old.yldm)",
         {question, QStringLiteral("该代码已经在其它地方使用，不能更改或删除")}},
        {"SELECT RAISE(ABORT, '原料已盘点锁定')", {question, QStringLiteral("原料已盘点锁定")}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON ylxx BEGIN %1; END")
                 .arg(QString::fromUtf8(c.trigger)));
        rt::Window& w = open(QStringLiteral("w_ylxx"));
        w.widget()->window()->show();
        ui.dialogs.acknowledgeOkMessages();
        // Messages pile up across both cases, so only the texts from this position on belong to
        // the current one. In the second case the first question and refusal already stand before
        // it.
        const qsizetype before = ui.dialogs.messageTexts().size();
        ui.dialogs.answer(1);   // Yes
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(), c.said.join(u'|').toStdString());
        EXPECT_EQ(rows(w).rowCount(), 3);
        rt::close(&w);
        // Both rounds use the same trigger name, so without the drop the second CREATE TRIGGER
        // would fail.
        exec(QStringLiteral("DROP TRIGGER refuse_delete"));
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylxx")), QStringLiteral("3"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM LOG")), QStringLiteral("0"));
}

TEST_F(Materials, ADeleteWithoutTheModifyRightIsRefused)
{
    // With this right empty the refusal comes before the delete question: no answer is queued, and
    // the refusal is the only text expected.
    common::globals().uxgqx = QString();
    rt::Window& w = open(QStringLiteral("w_ylxx"));
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备删除数据权限")});
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylxx")), QStringLiteral("3"));
}

TEST_F(Materials, TheEntryDialogRefusesAnEmptyCodeOrCategory)
{
    struct Case {
        const char* code;
        const char* category;
        const char* message;
    };
    // A code of blanks counts as empty. The second case lacks both values and expects the code
    // message, which fixes the order of the checks: code first, then category.
    for (const Case& c : {Case{"   ", "01", "原料代码不能为空!"}, Case{"  ", "", "原料代码不能为空!"},
                          Case{"B1", "", "原料种类不能为空!"}}) {
        ui.dialogs.acknowledgeOkMessages();
        const st_return back = runDialog(1, QString(), [&](rt::Window& d) {
            EXPECT_EQ(d.title(), QStringLiteral("成品信息"));
            // A failed ASSERT inside the lambda leaves only the lambda, so the checks after
            // runDialog still run.
            ASSERT_EQ(list(d).setText(1, u"yldm", QString::fromLatin1(c.code)), 1);
            EXPECT_EQ(list(d).setText(1, u"fldm", QString::fromLatin1(c.category)), 1);
            click(d, "cb_1");
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QString::fromUtf8(c.message)) << c.code << "/" << c.category;
            EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示框"));
            click(d, "cb_2");
        });
        // Leaving through cb_2 hands back lx 4, while a successful save hands back 1.
        EXPECT_EQ(back.lx, 4);
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylxx")), QStringLiteral("3"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM LOG")), QStringLiteral("0"));
}

// Typed and confirmed as the operator does: a stored code is told by the list, then by the
// save's failure, and the dialog stays; with nothing typed only the missing code is told.
TEST_F(Materials, TheEntryDialogTellsARefusedCodeThenItsFailedSave)
{
    const struct Case {
        const char* typed;
        QStringList said;
    } cases[] = {
        {"A1", {QStringLiteral("该原料代码已存在!"), QStringLiteral("存盘失败!")}},
        {"", {QStringLiteral("原料代码不能为空!")}},
    };
    ui.dialogs.acknowledgeOkMessages();
    for (const Case& c : cases) {
        const qsizetype before = ui.dialogs.messageTexts().size();
        const st_return back = runDialog(1, QStringLiteral("01"), [&](rt::Window& d) {
            // The typing goes to whichever widget has the focus, so the code column must be
            // focused first.
            test::focusFormColumn(d, list(d), u"yldm");
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            rt::list::test::typeText(QApplication::focusWidget(), QString::fromLatin1(c.typed));
            QTest::mouseClick(d.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            // This has to be checked before cb_2, which closes the dialog whatever the save did.
            EXPECT_TRUE(d.isOpen()) << c.typed;
            click(d, "cb_2");
        });
        EXPECT_EQ(back.lx, 4);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(), c.said.join(u'|').toStdString());
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylxx")), QStringLiteral("3"));
}

TEST_F(Materials, TheEntryDialogSavesLogsAndHandsBackTheCode)
{
    ui.dialogs.acknowledgeOkMessages();
    st_return back = runDialog(1, QStringLiteral("02"), [&](rt::Window& d) {
        EXPECT_EQ(rows(d).item(1, u"fldm").toString(), QStringLiteral("02"));
        ASSERT_EQ(list(d).setText(1, u"yldm", QStringLiteral("B1")), 1);
        ASSERT_EQ(list(d).setText(1, u"ylmc", QStringLiteral("粗砂")), 1);
        click(d, "cb_1");
    });
    EXPECT_EQ(back.lx, 1);
    EXPECT_EQ(back.dh, QStringLiteral("B1"));
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    // Joining both columns checks the preset category and the typed name at once: 02 and 粗砂 give
    // 02粗砂.
    EXPECT_EQ(column(QStringLiteral("SELECT fldm || ylmc AS v FROM ylxx WHERE yldm = 'B1'")), QStringLiteral("02粗砂"));
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")), QStringLiteral("原料信息保存成功"));

    // Modifying shows its title and the one material; a code already stored is refused and
    // the dialog stays with the input.
    back = runDialog(2, QStringLiteral("B1"), [&](rt::Window& d) {
        EXPECT_EQ(d.title(), QStringLiteral("修改记录"));
        ASSERT_EQ(rows(d).rowCount(), 1);
        ASSERT_EQ(list(d).setText(1, u"yldm", QStringLiteral("A1")), 1);
        click(d, "cb_1");
        // Only the first five characters, 存盘失败!, are compared; whatever text follows them is left
        // open.
        EXPECT_EQ(ui.dialogs.messageTexts().back().left(5), QStringLiteral("存盘失败!"));
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(rows(d).item(1, u"yldm").toString(), QStringLiteral("A1"));
        click(d, "cb_2");
    });
    EXPECT_EQ(back.lx, 4);
    // B1 from the first save is still there, so the refused change to A1 neither renamed it nor
    // touched the stored A1.
    EXPECT_EQ(column(QStringLiteral("SELECT yldm AS v FROM ylxx ORDER BY yldm")), QStringLiteral("A1,A2,A3,B1"));
}

TEST_F(Materials, TheListFindsTheChangedMaterialAndAddsUnderTheChosenCategory)
{
    rt::Window& w = open(QStringLiteral("w_ylxx"));
    choose(w, 1);
    ui.dialogs.acknowledgeOkMessages();
    ui.modal.whenOpened(QStringLiteral("w_ylxxlr"), [&](rt::Window& d) {
        EXPECT_EQ(rows(d).item(1, u"fldm").toString(), QStringLiteral("01"));
        EXPECT_EQ(list(d).setText(1, u"yldm", QStringLiteral("A0")), 1);
        click(d, "cb_1");
    });
    click(w, "cb_1");
    // Category 01 held only A1, so with A0 added the list shows two codes, still limited to the
    // chosen category.
    EXPECT_EQ(shown(w, "yldm").split(u',').size(), 2);
    EXPECT_EQ(list(w).getRow(), 2);

    ui.modal.whenOpened(QStringLiteral("w_ylxxlr"), [&](rt::Window& d) {
        EXPECT_EQ(list(d).setText(1, u"ylmc", QStringLiteral("快硬水泥")), 1);
        click(d, "cb_1");
    });
    EXPECT_EQ(list(w).setRow(1), 1);
    // The code is read from row 1 instead of being written out, so the test does not depend on how
    // the list is sorted. After the save the current row must hold this same code.
    const QString code = rows(w).item(1, u"yldm").toString();
    click(w, "cb_2");
    EXPECT_EQ(rows(w).item(list(w).getRow(), u"yldm").toString(), code);
    EXPECT_EQ(column(QStringLiteral("SELECT ylmc AS v FROM ylxx WHERE yldm = '%1'").arg(code)), QStringLiteral("快硬水泥"));

    // Left through 退出, the dialog saved nothing: the list is not read again and keeps its row.
    EXPECT_EQ(list(w).setRow(2), 1);
    // The update goes past the window and renames both materials of 01. If the list were read
    // again after cb_2, 另存 would appear in it.
    exec(QStringLiteral("UPDATE ylxx SET ylmc = '另存' WHERE fldm = '01'"));
    ui.modal.whenOpened(QStringLiteral("w_ylxxlr"), [&](rt::Window& d) { click(d, "cb_2"); });
    click(w, "cb_2");
    EXPECT_EQ(list(w).getRow(), 2);
    EXPECT_FALSE(shown(w, "ylmc").contains(QStringLiteral("另存")));

    choose(w, 2);
    choose(w, 0);
    click(w, "cb_4");
    EXPECT_FALSE(w.isOpen());
}

} // namespace
