// The partner entry dialogs: the code proposal, the rules while typing, saves that report
// and log, the add chain of w_khxxlr and the one-partner w_khxxlr_sel.
#include "entry_form_place.h"
#include "partner_database.h"

#include "masterdata/categories/register_category_windows.h"
#include "masterdata/codes/register_code_windows.h"
#include "masterdata/partners/partner_codes.h"
#include "tests/runtime/list/views/typing.h"

#include "common/globals/app_globals.h"
#include "common/records/entry_dialog_protocol.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

class PartnerEntry : public PartnerDatabase {
protected:
    // Opens the dialog with the request, runs `steps` on it while it is open, and gives back
    // what it handed back when it closed.
    st_return run(const QString& dialog, const st_appstyle& request, std::function<void(rt::Window&)> steps)
    {
        ui.modal.whenOpened(dialog, [&](rt::Window& w) {
            form = w.control<rt::list::ListControl>(QStringLiteral("dw_1"));
            ASSERT_NE(form, nullptr);
            steps(w);
        });
        return common::openEntryDialog(dialog, request);
    }

    rt::list::ListStore& rows() { return *form->store(); }
    QString item(int row, const char* column) { return rows().item(row, QString::fromLatin1(column)).toString(); }
    static st_appstyle modify(const QString& code)
    {
        st_appstyle request;
        request.lx = 2;
        request.bh = code;
        return request;
    }

    rt::list::ListControl* form = nullptr;
};

TEST_F(PartnerEntry, TheNextCodeIsTheNumericMaximumPlusOneInFourDigits)
{
    struct Case {
        QStringList codes;
        const char* proposed;
        bool exhausted;
    } cases[] = {
        {{}, "0001", false},                       // only the reserved rows
        {{"0012"}, "0013", false},
        {{"0041", "0999"}, "1000", false},
        {{"9998"}, "9999", false},
        {{"9999"}, "", true},
        {{"A12", "0001"}, "0002", false},           // letters do not count
        {{"12", "0010"}, "0013", false},           // a short code counts by its number
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM yhda WHERE orderno NOT IN ('zzsys', '零售')"));
        for (const QString& code : c.codes)
            addPartner(code, QStringLiteral("单位") + code);
        const common::CodeProposal proposal = masterdata::nextPartnerCode(rt::sqlca());
        EXPECT_EQ(proposal.code, QString::fromLatin1(c.proposed)) << c.codes.join(u',').toStdString();
        EXPECT_EQ(proposal.exhausted, c.exhausted) << c.codes.join(u',').toStdString();
    }
}

TEST_F(PartnerEntry, AddOpensWithTheNextCodeAndTheStartingValues)
{
    addPartner(QStringLiteral("0012"), QStringLiteral("甲公司"));
    run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("增加记录"));
        ASSERT_EQ(rows().rowCount(), 1);
        EXPECT_EQ(item(1, "orderno"), QStringLiteral("0013"));
        EXPECT_EQ(item(1, "khxz"), QStringLiteral("客户"));
        for (const char* coded : {"dqdm", "hydm", "lbdm"})
            EXPECT_EQ(item(1, coded), QStringLiteral("001")) << coded;
        EXPECT_EQ(form->getColumnName(), QStringLiteral("unit"));
        click(w, "cb_2");
    });
}

TEST_F(PartnerEntry, WithTheFourDigitsUsedUpNothingIsProposedAndTheOperatorIsTold)
{
    addPartner(QStringLiteral("9999"), QStringLiteral("末单位"));
    run(QStringLiteral("w_khxxlr_sel"), {}, [&](rt::Window& w) {
        EXPECT_TRUE(item(1, "orderno").isEmpty());
        EXPECT_EQ(form->getColumnName(), QStringLiteral("orderno"));
        click(w, "cb_2");
    });
    EXPECT_EQ(messages(), QStringList{QStringLiteral("客户代码已超过9999,请自行输入客户代码!")});
}

// Typed codes must be four characters and unused, names unused; the short name gives the
// mnemonic and the full name leaves it alone.
TEST_F(PartnerEntry, TypedCodesNamesAndShortNamesFollowThePartnerRules)
{
    addPartner(QStringLiteral("0007"), QStringLiteral("甲公司"));
    addPartner(QStringLiteral(" 0008"), QStringLiteral(" 乙公司 "));
    run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        struct Case {
            const char* column;
            const char* typed;
            const char* message;   // empty: taken
        } cases[] = {
            {"orderno", "12", "该客户代码不足4位: \"####\""},
            {"orderno", "0007", "该客户代码已存在"},
            {"orderno", "0008", "该客户代码已存在"},
            {"unit", "乙公司", "该客户名称已存在"},
            {"orderno", "0020", ""},
            {"unit", "丙公司", ""},
        };
        for (const Case& c : cases) {
            const qsizetype before = messages().size();
            const QString kept = item(1, c.column);
            const int taken = form->setText(1, QString::fromLatin1(c.column), QString::fromUtf8(c.typed));
            const QStringList said = messages().mid(before);
            if (*c.message) {
                EXPECT_EQ(taken, -1) << c.typed;
                ASSERT_FALSE(said.isEmpty()) << c.typed;
                EXPECT_EQ(said.first(), QString::fromUtf8(c.message)) << c.typed;
                EXPECT_EQ(item(1, c.column), kept) << c.typed;
                // The refused text waits in the field; the operator types the old one back.
                EXPECT_EQ(form->setText(kept), 1);
                EXPECT_EQ(form->acceptText(), 1) << c.typed;
            } else {
                EXPECT_EQ(taken, 1) << c.typed;
                EXPECT_EQ(item(1, c.column), QString::fromUtf8(c.typed));
            }
        }
        EXPECT_TRUE(item(1, "zjm").isEmpty());   // the full name leaves the mnemonic alone
        ASSERT_EQ(form->setText(1, u"jc", QStringLiteral("华南仓库")), 1);
        EXPECT_EQ(item(1, "zjm"), QStringLiteral("HNCK"));
        click(w, "cb_2");
    });
}

TEST_F(PartnerEntry, TheAddChainSavesConsecutiveCodesAndExitHandsBackTheNextOne)
{
    const st_return back = run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        ASSERT_EQ(form->setText(1, u"unit", QStringLiteral("甲公司")), 1);
        click(w, "cb_1");
        ASSERT_EQ(rows().rowCount(), 2);
        EXPECT_EQ(form->getRow(), 2);
        EXPECT_EQ(item(2, "orderno"), QStringLiteral("0002"));
        ASSERT_EQ(form->setText(2, u"unit", QStringLiteral("乙公司")), 1);
        ASSERT_EQ(form->setText(2, u"jc", QStringLiteral("乙")), 1);
        click(w, "cb_1");
        EXPECT_EQ(item(3, "orderno"), QStringLiteral("0003"));
        click(w, "cb_2");
    });
    EXPECT_EQ(back.lx, 4);
    EXPECT_EQ(back.bh, QStringLiteral("0003"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(orderno || unit || khxz || dqdm, ',') FROM "
                                  "(SELECT * FROM yhda WHERE orderno LIKE '000%' ORDER BY orderno)")),
              QStringLiteral("0001甲公司客户001,0002乙公司客户001"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda WHERE orderno = '0003'")), QStringLiteral("0"));
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("存盘成功!"), QStringLiteral("存盘成功!")}));
    EXPECT_EQ(logJobs(), (QStringList{QStringLiteral("客户信息维护成功"), QStringLiteral("客户信息维护成功")}));
}

// The save answers for every partner it writes, not only the one with the cursor: a partner
// of the chain left without a name, or a saved one changed without the modify right, writes
// nothing.
TEST_F(PartnerEntry, TheAddChainChecksEveryPartnerItWrites)
{
    const struct {
        const char* name;
        const char* right;
        const char* nextName;   // typed into the next partner
        int cursorRow;          // where the cursor stands at the save
        const char* told;
    } cases[] = {
        {"next unnamed", "1", "", 1, "客户名称不能为空!"},
        {"saved one changed", "0", "乙公司", 2, "你不具备修改数据权限"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM yhda WHERE orderno LIKE '000%'"));
        run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
            ASSERT_EQ(form->setText(1, u"unit", QStringLiteral("甲公司")), 1);
            click(w, "cb_1");
            ASSERT_EQ(rows().rowCount(), 2);
            common::globals().uxgqx = QString::fromLatin1(c.right);
            ASSERT_EQ(rows().setItem(1, u"phone", QStringLiteral("12345")), 1);
            ASSERT_EQ(rows().setItem(2, u"unit", QString::fromUtf8(c.nextName)), 1);
            ASSERT_EQ(form->setRow(c.cursorRow), 1);
            click(w, "cb_1");
            EXPECT_EQ(messages().last(), QString::fromUtf8(c.told));
            EXPECT_EQ(form->getRow(), 2);
            click(w, "cb_2");
        });
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(orderno || unit || coalesce(phone, '-'), ',') FROM yhda"
                                      " WHERE orderno LIKE '000%'")),
                  QStringLiteral("0001甲公司-"));
    }
}

// The next partner after a save comes to the top of the form where the first one stood, so
// that its fields stand beside their "..." buttons, and typing on through it moves nothing.
TEST_F(PartnerEntry, TheNextPartnerStandsWhereTheFirstStoodAndTabsMoveNothing)
{
    run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        test::focusFormColumn(w, *form, u"unit");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        const test::FormPlace first = test::formPlace(w, *form);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jia Trading"));
        click(w, "cb_1");
        ASSERT_EQ(form->getRow(), 2);
        EXPECT_EQ(item(1, "unit"), QStringLiteral("Jia Trading"));
        const test::FormPlace next = test::formPlace(w, *form);
        EXPECT_EQ(next.field, first.field);
        EXPECT_EQ(next.sidewaysRange, 0);
        for (int tab = 1; tab <= 6; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const test::FormPlace now = test::formPlace(w, *form);
            EXPECT_EQ(now.scrolled, next.scrolled) << "tab " << tab;
            EXPECT_EQ(now.range, next.range) << "tab " << tab;
            EXPECT_EQ(now.sidewaysRange, 0) << "tab " << tab;
        }
        click(w, "cb_2");
    });
}

// The form's vertical bar stands from the first partner on: the save that brings the next
// partner leaves the dialog as it was, bars and room for the fields alike.
TEST_F(PartnerEntry, TheFormsScrollBarsStayAsTheyWereAfterASave)
{
    run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        test::focusFormColumn(w, *form, u"unit");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        auto* area = qobject_cast<QAbstractScrollArea*>(form->presenterWidget());
        ASSERT_NE(area, nullptr);
        const auto bars = [area] {
            return QStringLiteral("vertical %1, horizontal %2, room %3")
                .arg(area->verticalScrollBar()->isVisible())
                .arg(area->horizontalScrollBar()->isVisible())
                .arg(area->viewport()->width());
        };
        const QString opened = bars();
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jia Trading"));
        click(w, "cb_1");
        ASSERT_EQ(rows().rowCount(), 2);
        QApplication::processEvents();
        EXPECT_EQ(bars().toStdString(), opened.toStdString());
        click(w, "cb_2");
    });
}

// Typed with the keys into a new partner: a name in use is told by the dialog and then by the
// list's validation message, at Tab and at 保存 alike, and the save pressed again then finds no
// name; a code in use is told by the dialog alone. Told once by Tab, the name is not told again by 保存: the
// field takes back what the row holds and the save goes on.
TEST_F(PartnerEntry, ARefusedTypedValueIsToldInTheDialogsOrder)
{
    addPartner(QStringLiteral("0007"), QStringLiteral("甲公司"));
    const QString nameRefused = QStringLiteral("“甲公司”不是“单位名称”的有效值。");
    struct Case {
        const char16_t* column;
        const char* typed;
        bool tab;    // Tab pressed after the text
        bool save;   // 保存 clicked afterwards, the text still in the field
        QStringList said;
    } cases[] = {
        {u"unit", "甲公司", true, false, {QStringLiteral("该客户名称已存在"), nameRefused}},
        {u"unit", "甲公司", false, true,
         {QStringLiteral("该客户名称已存在"), nameRefused, QStringLiteral("客户名称不能为空!")}},
        {u"unit", "甲公司", true, true,
         {QStringLiteral("该客户名称已存在"), nameRefused, QStringLiteral("客户名称不能为空!")}},
        {u"orderno", "0007", true, false, {QStringLiteral("该客户代码已存在")}},
        {u"orderno", "0007", false, true, {QStringLiteral("该客户代码已存在"), QStringLiteral("客户名称不能为空!")}},
    };
    for (const Case& c : cases) {
        const qsizetype before = messages().size();
        run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
            test::focusFormColumn(w, *form, c.column);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            // Typed over what the field holds, the proposed code's digits too.
            auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!line)
                line = QApplication::focusWidget()->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            line->selectAll();
            rt::list::test::typeText(QApplication::focusWidget(), QString::fromUtf8(c.typed));
            if (c.tab)
                rt::testing::typeKey(Qt::Key_Tab);
            if (c.save)
                QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            // A refusal that keeps the text in its field stops 保存: pressed again, it goes on.
            if (c.save && form->hasPendingEdit())
                QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            EXPECT_EQ(rows().rowCount(), 1) << c.typed;
            EXPECT_NE(item(1, c.column == QStringView(u"unit") ? "unit" : "orderno"), QString::fromUtf8(c.typed));
            click(w, "cb_2");
        });
        EXPECT_EQ(messages().mid(before), c.said) << c.typed << (c.tab ? " tabbed" : "") << (c.save ? " saved" : "");
    }
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda WHERE unit = '甲公司'")), QStringLiteral("1"));
}

// A name told refused, taken back by 保存, and then typed anew in the same field is the name the
// save stores: the field's typing is the row's again.
TEST_F(PartnerEntry, ANameTypedAgainAfterARefusalTakenBackIsSaved)
{
    addPartner(QStringLiteral("0007"), QStringLiteral("甲公司"));
    run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        test::focusFormColumn(w, *form, u"unit");
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        rt::list::test::typeText(field, QStringLiteral("甲公司"));
        rt::testing::typeKey(Qt::Key_Tab);
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        QTest::mouseClick(field, Qt::LeftButton);
        rt::list::test::typeText(QApplication::focusWidget(), QStringLiteral("乙公司"));
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        click(w, "cb_2");
    });
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("该客户名称已存在"), QStringLiteral("“甲公司”不是“单位名称”的有效值。"),
                                       QStringLiteral("客户名称不能为空!"), QStringLiteral("存盘成功!")}));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda WHERE unit = '乙公司'")), QStringLiteral("1"));
}

// A refused code still in the field when 保存 is pressed is told once; the row saves with the
// code it held, and the next row gets the next code.
TEST_F(PartnerEntry, SavingWithARefusedCodeInTheFieldKeepsTheRowsCode)
{
    addPartner(QStringLiteral("0007"), QStringLiteral("甲公司"));
    run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        ASSERT_EQ(form->setText(1, u"unit", QStringLiteral("乙公司")), 1);
        ASSERT_EQ(form->setColumn(u"orderno"), 1);
        EXPECT_EQ(form->setText(QStringLiteral("0007")), 1);   // typed, not yet taken
        click(w, "cb_1");
        ASSERT_EQ(rows().rowCount(), 2);
        EXPECT_EQ(item(2, "orderno"), QStringLiteral("0009"));
        click(w, "cb_2");
    });
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("该客户代码已存在"), QStringLiteral("存盘成功!")}));
    EXPECT_EQ(text(QStringLiteral("SELECT unit FROM yhda WHERE orderno = '0008'")), QStringLiteral("乙公司"));
}

TEST_F(PartnerEntry, ModifySavesAndClosesWithTheCode)
{
    addPartner(QStringLiteral("0005"), QStringLiteral("甲公司"));
    const st_return back = run(QStringLiteral("w_khxxlr"), modify(QStringLiteral("0005")), [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("修改记录"));
        ASSERT_EQ(rows().rowCount(), 1);
        ASSERT_EQ(form->setText(1, u"phone", QStringLiteral("12345")), 1);
        click(w, "cb_1");
    });
    EXPECT_EQ(back.lx, 1);
    EXPECT_EQ(back.bh, QStringLiteral("0005"));
    EXPECT_EQ(text(QStringLiteral("SELECT phone FROM yhda WHERE orderno = '0005'")), QStringLiteral("12345"));
}

TEST_F(PartnerEntry, RecodingAPartnerInUseIsRefusedAndRolledBack)
{
    addPartner(QStringLiteral("0005"), QStringLiteral("甲公司"));
    exec(QStringLiteral("INSERT INTO ywdj (djhm, orderno) VALUES ('XS1', '0005')"));
    run(QStringLiteral("w_khxxlr"), modify(QStringLiteral("0005")), [&](rt::Window& w) {
        ASSERT_EQ(form->setText(1, u"orderno", QStringLiteral("0006")), 1);
        click(w, "cb_1");
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(item(1, "orderno"), QStringLiteral("0006"));   // as edited, to correct
        click(w, "cb_2");
    });
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("该代码已经在其它地方使用，不能更改或删除"),
                                       QStringLiteral("存盘失败!")}));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda WHERE orderno = '0005'")), QStringLiteral("1"));
    EXPECT_TRUE(logJobs().isEmpty());
}

TEST_F(PartnerEntry, WithoutTheModifyRightAChangeOfAStoredPartnerWritesNothing)
{
    for (const char* right : {"0", ""}) {
        addPartner(QStringLiteral("0005"), QStringLiteral("甲公司"));
        common::globals().uxgqx = right[0] ? QString::fromLatin1(right) : QString();
        run(QStringLiteral("w_khxxlr"), modify(QStringLiteral("0005")), [&](rt::Window& w) {
            ASSERT_EQ(form->setText(1, u"phone", QStringLiteral("12345")), 1);
            click(w, "cb_1");
            EXPECT_TRUE(w.isOpen());
            click(w, "cb_2");
        });
        EXPECT_EQ(messages().last(), QStringLiteral("你不具备修改数据权限"));
        EXPECT_EQ(text(QStringLiteral("SELECT phone FROM yhda WHERE orderno = '0005'")), QStringLiteral("NULL"));
        exec(QStringLiteral("DELETE FROM yhda WHERE orderno = '0005'"));
    }
}

// A code that no longer exists leaves the form empty: the save asks for a code, exit hands
// back none.
TEST_F(PartnerEntry, ModifyOfAMissingPartnerGivesAnEmptyForm)
{
    const st_return back = run(QStringLiteral("w_khxxlr"), modify(QStringLiteral("0404")), [&](rt::Window& w) {
        EXPECT_EQ(rows().rowCount(), 0);
        click(w, "cb_1");
        click(w, "cb_2");
    });
    EXPECT_EQ(messages(), QStringList{QStringLiteral("客户代码不能为空!")});
    EXPECT_EQ(back.lx, 4);
    EXPECT_TRUE(back.bh.isEmpty());
}

// The partner and supplier entry dialogs and the partner picker are modal dialogs with a title
// bar alone: no control menu and so no close box, no minimise or maximise box, a frame of fixed
// size. A close by the window system does nothing: each ends only through its buttons.
TEST_F(PartnerEntry, TheDialogsHaveATitleBarAloneAndKeepTheirSize)
{
    for (const char* name : {"w_khxxlr", "w_khxxlr_sel", "w_gysxxlr", "w_sel_khxx"}) {
        SCOPED_TRACE(name);
        const QString dialog = QString::fromLatin1(name);
        Qt::WindowFlags flags;
        bool fixed = false;
        bool ignoredClose = false;
        ui.modal.whenOpened(dialog, [&](rt::Window& w) {
            QWidget* shown = w.widget()->window();
            flags = shown->windowFlags();
            fixed = shown->minimumSize() == shown->maximumSize() && shown->minimumSize() == shown->size();
            ignoredClose = !shown->close() && w.isOpen();
            click(w, "cb_2");
        });
        if (dialog == u"w_sel_khxx") {
            rt::open(dialog);
        } else {
            st_appstyle request;
            request.lx = 1;
            (void)common::openEntryDialog(dialog, request);
        }
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
        for (const Qt::WindowType box : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                         Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            EXPECT_FALSE(flags.testFlag(box)) << Qt::WindowFlags::Int(box);
        EXPECT_TRUE(fixed);
        EXPECT_TRUE(ignoredClose);
    }
}

TEST_F(PartnerEntry, ThePickersDialogNeedsCodeThenNameAndClosesOnceSaved)
{
    const st_return left = run(QStringLiteral("w_khxxlr_sel"), {}, [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("增加记录"));
        click(w, "cb_1");   // name empty
        EXPECT_EQ(rows().setItem(1, u"orderno", QString()), 1);
        click(w, "cb_1");   // both empty: only the code is asked for
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(rows().setItem(1, u"orderno", QStringLiteral("0001")), 1);
        click(w, "cb_2");
    });
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("客户名称不能为空!"), QStringLiteral("客户代码不能为空!")}));
    EXPECT_EQ(left.lx, 4);
    EXPECT_EQ(left.bh, QStringLiteral("0001"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda")), QStringLiteral("2"));   // the reserved rows

    const st_return saved = run(QStringLiteral("w_khxxlr_sel"), {}, [&](rt::Window& w) {
        ASSERT_EQ(form->setText(1, u"unit", QStringLiteral("新单位")), 1);
        click(w, "cb_1");
    });
    EXPECT_EQ(saved.lx, 1);
    EXPECT_EQ(saved.bh, QStringLiteral("0001"));
    EXPECT_EQ(text(QStringLiteral("SELECT unit FROM yhda WHERE orderno = '0001'")), QStringLiteral("新单位"));
    EXPECT_EQ(logJobs(), QStringList{QStringLiteral("客户信息维护成功")});
}

// "+" opens the category window over the dialog; each double-click there appends a comma and
// the category's name to 主营业务, which is saved with the partner.
TEST_F(PartnerEntry, CategoriesDoubleClickedInTheCategoryWindowFillTheMainBusiness)
{
    masterdata::registerCategoryWindows(rt::windowClasses());
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '名1'), ('02', '名2')"));
    ui.modal.whenOpened(QStringLiteral("w_sel_splbsz"), [](rt::Window& categories) {
        auto* majors = categories.control<rt::list::ListControl>(QStringLiteral("dw_3"));
        ASSERT_NE(majors, nullptr);
        for (int row : {1, 2}) {
            const QPoint at = majors->objectRect(row, u"lbmc").center();
            QWidget* target = majors->childAt(at);
            ASSERT_NE(target, nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(majors, at));
            target = majors->childAt(at);
            QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(majors, at));
            QApplication::processEvents();   // the double-click is told once it is delivered
        }
        rt::close(&categories);
    });
    run(QStringLiteral("w_khxxlr_sel"), {}, [&](rt::Window& w) {
        click(w, "cb_3");
        EXPECT_EQ(item(1, "hkdz"), QStringLiteral(",名1,名2"));
        ASSERT_EQ(form->setText(1, u"unit", QStringLiteral("甲公司")), 1);
        click(w, "cb_1");
    });
    EXPECT_EQ(text(QStringLiteral("SELECT hkdz FROM yhda WHERE orderno = '0001'")), QStringLiteral(",名1,名2"));
}

// 主营业务 typed and "+" clicked without leaving it: the typed text is taken first, trimmed
// when the category double-clicked is appended, and the appended text is what the form
// shows and the save stores.
TEST_F(PartnerEntry, MainBusinessTypedBeforeThePlusKeepsTheCategoryChosen)
{
    masterdata::registerCategoryWindows(rt::windowClasses());
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '名1')"));
    ui.modal.whenOpened(QStringLiteral("w_sel_splbsz"), [](rt::Window& categories) {
        auto* majors = categories.control<rt::list::ListControl>(QStringLiteral("dw_3"));
        ASSERT_NE(majors, nullptr);
        const QPoint at = majors->objectRect(1, u"lbmc").center();
        QWidget* target = majors->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(majors, at));
        QApplication::processEvents();
        rt::close(&categories);
    });
    run(QStringLiteral("w_khxxlr_sel"), {}, [&](rt::Window& w) {
        test::focusFormColumn(w, *form, u"hkdz");
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        rt::list::test::typeText(field, QStringLiteral("  旧 "));
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(item(1, "hkdz"), QStringLiteral("旧,名1"));
        EXPECT_EQ(form->getText(), QStringLiteral("旧,名1"));   // the field shows it
        ASSERT_EQ(form->setText(1, u"unit", QStringLiteral("甲公司")), 1);
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
    });
    EXPECT_EQ(text(QStringLiteral("SELECT hkdz FROM yhda WHERE unit = '甲公司'")), QStringLiteral("旧,名1"));
}

// Each "..." opens the code tables at its own page; a code added there can be chosen in the
// dialog as soon as they close.
TEST_F(PartnerEntry, CodesAddedInTheCodeTablesCanBeChosenOnceTheyClose)
{
    masterdata::registerCodeWindows(rt::windowClasses());
    struct Case {
        const char* button;
        const char* column;
        const char* insert;
    } cases[] = {
        {"cb_4", "dqdm", "INSERT INTO dqdm (dqdm, dqmc) VALUES ('001', '华南')"},
        {"cb_5", "lbdm", "INSERT INTO khlb (lbdm, lbmc) VALUES ('001', '批发')"},
        {"cb_3", "hydm", "INSERT INTO hydm (hydm, hymc) VALUES ('001', '通信')"},
    };
    run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
        for (const Case& c : cases) {
            rt::list::ListInstance* choices = form->getChild(QString::fromLatin1(c.column));
            ASSERT_NE(choices, nullptr) << c.column;
            EXPECT_EQ(choices->store()->rowCount(), 0) << c.column;
            ui.modal.whenOpened(QStringLiteral("w_brelundsz_sel"), [&](rt::Window& codes) {
                exec(QString::fromUtf8(c.insert));
                rt::close(&codes);
            });
            click(w, c.button);
            EXPECT_EQ(choices->store()->rowCount(), 1) << c.column;
        }
        click(w, "cb_2");
    });
}

// A region typed and its "..." clicked without leaving the field: the typed text is taken
// before the code tables reload the regions, so that a region known is kept and one not yet
// known is told as typed; the region the tables add can be chosen afterwards.
TEST_F(PartnerEntry, ARegionTypedBeforeItsCodeTablesIsTakenFirst)
{
    masterdata::registerCodeWindows(rt::windowClasses());
    exec(QStringLiteral("INSERT INTO dqdm (dqdm, dqmc) VALUES ('001', '华南'), ('002', '华北')"));
    const struct {
        const char* typed;
        const char* added;   // by the code tables
        const char* kept;
        const char* told;
    } cases[] = {
        {"华北", nullptr, "002", nullptr},
        {"华东", "INSERT INTO dqdm (dqdm, dqmc) VALUES ('003', '华东')", "001", "“华东”不是“所属地区”的有效值。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype toldBefore = ui.dialogs.messageTexts().size();
        run(QStringLiteral("w_khxxlr"), common::addRequest(), [&](rt::Window& w) {
            test::focusFormColumn(w, *form, u"dqdm");
            QWidget* field = QApplication::focusWidget();
            ASSERT_NE(field, nullptr);
            if (auto* line = field->findChild<QLineEdit*>())
                field = line;
            rt::list::test::typeText(field, QString::fromUtf8(c.typed));
            ui.modal.whenOpened(QStringLiteral("w_brelundsz_sel"), [&](rt::Window& codes) {
                if (c.added)
                    exec(QString::fromUtf8(c.added));
                rt::close(&codes);
            });
            QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_4")), Qt::LeftButton);
            // A region no row names is refused, which stops "...": pressed again, it goes on.
            if (c.told)
                QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_4")), Qt::LeftButton);
            EXPECT_FALSE(form->hasPendingEdit());
            (void)form->acceptText();   // as leaving the field does
            EXPECT_EQ(rows().item(1, u"dqdm").toString(), QString::fromUtf8(c.kept));
            EXPECT_EQ(ui.dialogs.messageTexts().mid(toldBefore),
                      c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList{});
            if (c.added)
                EXPECT_EQ(form->setText(1, u"dqdm", QString::fromUtf8(c.typed)), 1);
            click(w, "cb_2");
        });
    }
}

} // namespace

