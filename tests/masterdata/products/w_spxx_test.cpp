// The product list and its entry dialog: category search, guarded deletion, the modify
// right, the add chain and the modify round trip, and the code lists that reload the
// dialog's drop-downs when they close.
#include "entry_form_place.h"
#include "list_presses.h"
#include "product_fixture.h"
#include "typed_cells.h"

#include "common/globals/app_globals.h"
#include "common/records/st_return.h"

#include "common/dialogs/filter/register_filter_windows.h"
#include "common/preview_selcol/register_preview_selcol_windows.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"

#include <QApplication>
#include <QTest>

namespace {

class ProductList : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        seedCategories();
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, orderno, spdl, spxl, zbm, zjm, kcsx) VALUES"
                            " ('M101001001', '直板机', 'A1', 'M1', '01', '001', '001', 'ZBJ', 3),"
                            " ('M102001001', '耳机', 'E1', 'M1', '02', '001', '001', 'EJ', 0),"
                            " ('Z1', '无类别', 'Z', 'M1', '09', '001', '001', 'WLB', 0)"));
    }

    rt::Window& openList()
    {
        EXPECT_EQ(rt::open(QStringLiteral("w_spxx")), 1);
        window = rt::findWindow(QStringLiteral("w_spxx"));
        return *window;
    }
    rt::list::ListStore& products() { return rows(*window, "dw_khxx"); }
    QStringList shownCodes()
    {
        QStringList codes;
        for (int row = 1; row <= products().rowCount(); ++row)
            codes << products().item(row, u"spdm").toString();
        codes.sort();
        return codes;
    }
    void chooseCategory(const QString& name)
    {
        auto* box = window->control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
        ASSERT_NE(box, nullptr);
        box->selectItem(name, 0);
        click(*window, "cb_9");
    }
};

TEST_F(ProductList, ListsProductsWithACategoryAndSearchesByCategory)
{
    rt::Window& w = openList();
    EXPECT_EQ(w.title(), QStringLiteral("商品信息管理"));
    EXPECT_EQ(shownCodes(), (QStringList{QStringLiteral("M101001001"), QStringLiteral("M102001001")}));
    EXPECT_EQ(products().item(1, u"spdl_lbmc").toString().isEmpty(), false);

    chooseCategory(QStringLiteral("配件"));
    EXPECT_EQ(shownCodes(), QStringList{QStringLiteral("M102001001")});
    chooseCategory(QString());
    EXPECT_EQ(shownCodes().size(), 2);

    // A second open shows the one list.
    EXPECT_EQ(rt::open(QStringLiteral("w_spxx")), 1);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_spxx")), window);
}

// The used product is refused by the database, reported, logged with its reason, and shown
// again; the unused one deleted next goes.
TEST_F(ProductList, AProductInUseIsNotDeletedAndTheNextDeleteStillWorks)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (spdm, ckdm, lx, sl) VALUES ('M101001001', '01', 20, 1)"));
    openList();
    const auto select = [&](const char* code) {
        const int row = products().find(QStringLiteral("spdm = '%1'").arg(QString::fromLatin1(code)), 1, products().rowCount());
        ASSERT_GT(row, 0);
        EXPECT_EQ(list(*window, "dw_khxx").setRow(row), 1);
    };
    select("M101001001");
    ui.dialogs.answer(1);   // Yes
    ui.dialogs.acknowledgeOkMessages();
    click(*window, "cb_2");
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("商品信息"));
    EXPECT_EQ(ui.dialogs.messageTexts().mid(1),
              (QStringList{QStringLiteral("该代码已经在其它地方使用，不能更改或删除"), QStringLiteral("存盘失败!")}));
    EXPECT_EQ(shownCodes().size(), 2);
    const QString logged = text(QStringLiteral("SELECT JOB FROM LOG"));
    EXPECT_TRUE(logged.startsWith(QStringLiteral("商品信息维护失败"))) << logged.toStdString();
    EXPECT_GT(logged.size(), QStringLiteral("商品信息维护失败").size());

    select("M102001001");
    ui.dialogs.answer(1);
    click(*window, "cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(shownCodes(), QStringList{QStringLiteral("M101001001")});
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(spdm) FROM spxx ORDER BY spdm")), QStringLiteral("M101001001,Z1"));
    EXPECT_EQ(text(QStringLiteral("SELECT JOB FROM LOG ORDER BY rowid DESC LIMIT 1")), QStringLiteral("商品信息维护成功"));
}

// A deletion the database refuses, pressed with the mouse: the question, then the list's word
// on the refusal (the code in use, or the list's box for any other cause), then the failure.
TEST_F(ProductList, ARefusedDeletionIsToldAfterTheQuestionAndBeforeTheFailure)
{
    const struct {
        const char* refusal;
        const char* told;
    } cases[] = {
        {"INSERT INTO ywdjmx (spdm, ckdm, lx, sl) VALUES ('M101001001', '01', 20, 1)", "该代码已经在其它地方使用，不能更改或删除"},
        {"CREATE TRIGGER keep_spxx BEFORE DELETE ON spxx BEGIN SELECT RAISE(ABORT, '保留'); END", "数据库错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        exec(QStringLiteral("DELETE FROM ywdjmx"));
        exec(QString::fromUtf8(c.refusal));
        openList();
        QWidget* shown = window->widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        const int row = products().find(QStringLiteral("spdm = 'M101001001'"), 1, products().rowCount());
        ASSERT_GT(row, 0);
        test::clickObject(list(*window, "dw_khxx"), row, "spdm");
        ASSERT_EQ(list(*window, "dw_khxx").getRow(), row);
        ui.dialogs.answer(1);   // Yes
        ui.dialogs.acknowledgeOkMessages();
        EXPECT_EQ(test::pressAndRead(ui.dialogs, *window, "cb_2"),
                  QStringLiteral("请确认是否删除当前记录?|%1|存盘失败!").arg(QString::fromUtf8(c.told)));
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spxx WHERE spdm = 'M101001001'")), QStringLiteral("1"));
        rt::close(window);
    }
}

// 删除 on an empty product list, pressed with the mouse: the question, then after Yes the
// save's success.
TEST_F(ProductList, DeletingOnAnEmptyListAsksAndThenReportsASave)
{
    exec(QStringLiteral("DELETE FROM spxx"));
    openList();
    QWidget* shown = window->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ui.dialogs.answer(1);   // Yes
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(test::pressAndRead(ui.dialogs, *window, "cb_2"), QStringLiteral("请确认是否删除当前记录?|存盘成功!"));
}

TEST_F(ProductList, ChangingAndDeletingNeedTheModifyRight)
{
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        openList();
        ui.dialogs.acknowledgeOkMessages();
        click(*window, "cb_3");
        ::test::doubleClickBelowRows(*window->control<rt::list::ListControl>(QStringLiteral("dw_khxx")));
        click(*window, "cb_2");
        EXPECT_EQ(ui.dialogs.messageTexts().mid(ui.dialogs.messageTexts().size() - 3),
                  (QStringList{QStringLiteral("你不具备修改数据权限"), QStringLiteral("你不具备修改数据权限"),
                               QStringLiteral("你不具备删除数据权限")}));
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spxx")), QStringLiteral("3"));
        rt::close(window);
    }
}

// Adding: the first product starts as a copy of the listed one without minor category, own
// code, code and maker; two saves give consecutive own codes; leaving hands back lx 4 and the
// empty code of the fresh row.
TEST_F(ProductList, TheAddChainSavesProductsOneAfterAnother)
{
    openList();
    EXPECT_EQ(list(*window, "dw_khxx").setRow(products().find(QStringLiteral("spdm = 'M101001001'"), 1, 2)), 1);
    int listReads = 0;
    QObject::connect(&products(), &rt::list::ListStore::rowsReset, [&] { ++listReads; });
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), QStringLiteral("增加记录"));
        rt::list::ListControl& form = list(dialog, "dw_1");
        rt::list::ListStore& row = *form.store();
        ASSERT_EQ(row.rowCount(), 1);
        EXPECT_EQ(row.item(1, u"spmc").toString(), QStringLiteral("直板机"));
        EXPECT_EQ(row.item(1, u"spdl").toString(), QStringLiteral("01"));
        EXPECT_EQ(row.item(1, u"kcsx").toString(), QStringLiteral("3.00"));
        for (const char16_t* column : {u"spxl", u"zbm", u"spdm", u"orderno"})
            EXPECT_EQ(row.item(1, QStringView(column)).toString(), QString());

        ui.dialogs.acknowledgeOkMessages();
        for (int saved = 1; saved <= 2; ++saved) {
            ASSERT_EQ(form.setText(saved, u"spxl", QStringLiteral("001")), 1);
            click(dialog, "cb_1");
            ASSERT_EQ(row.rowCount(), saved + 1);
            EXPECT_EQ(form.getRow(), saved + 1);
            EXPECT_EQ(form.getColumnName(), QStringLiteral("spdm"));
        }
        EXPECT_EQ(row.item(1, u"spdm").toString(), QStringLiteral("01001002"));
        EXPECT_EQ(row.item(2, u"spdm").toString(), QStringLiteral("01001003"));
        // The minor categories offered are those of the product's major category.
        rt::list::ListInstance* minors = form.getChild(QStringLiteral("spxl"));
        ASSERT_NE(minors, nullptr);
        EXPECT_EQ(minors->store()->rowCount(), 2);
        EXPECT_EQ(listReads, 2);

        click(dialog, "cb_2");
    });
    click(*window, "cb_1");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(orderno || zbm) FROM spxx WHERE spdm LIKE '01001%'")),
              QStringLiteral("zzsys002,zzsys003"));
    EXPECT_EQ(list(*window, "dw_khxx").getRow(), 1);
    EXPECT_EQ(shownCodes().size(), 4);
}

// Each 存盘 of the add chain, clicked: commit, "存盘成功!", the log row, and only then the
// list read again, so that it shows the product as the database stored it (a trigger changes
// its remark); the dialog keeps the rows it saved as typed and reads none of them again.
TEST_F(ProductList, EachSaveOfTheAddChainReadsTheListAgainAfterItsBoxAndLog)
{
    exec(QStringLiteral("CREATE TRIGGER remark_kept AFTER INSERT ON spxx BEGIN"
                        " UPDATE spxx SET bz = '库里' WHERE spdm = NEW.spdm; END"));
    openList();
    EXPECT_EQ(list(*window, "dw_khxx").setRow(products().find(QStringLiteral("spdm = 'M101001001'"), 1, 2)), 1);
    QStringList atTheBox;
    ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
        atTheBox << asked.text + QStringLiteral(" over %1 rows, log [%2]").arg(products().rowCount()).arg(logged());
        return rt::DialogReply{1, {}};
    });
    QString keptInTheDialog;
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        rt::list::ListControl& form = list(dialog, "dw_1");
        test::typeIntoCell(dialog, form, 1, u"spxl", QStringLiteral("直板"));
        test::typeIntoCell(dialog, form, 1, u"bz", QStringLiteral("键入"));
        test::pressButton(dialog, "cb_1");
        keptInTheDialog = form.store()->item(1, u"bz").toString();
        test::pressButton(dialog, "cb_2");
    });
    test::pressButton(*window, "cb_1");
    EXPECT_EQ(atTheBox.join(u'|'), QStringLiteral("存盘成功! over 2 rows, log []"));
    EXPECT_EQ(logged(), QStringLiteral("商品信息维护成功"));
    EXPECT_EQ(keptInTheDialog, QStringLiteral("键入"));
    const int saved = products().find(QStringLiteral("spdm = '01001002'"), 1, products().rowCount());
    ASSERT_GT(saved, 0);
    EXPECT_EQ(products().item(saved, u"bz").toString(), QStringLiteral("库里"));
}

// The next product after a save comes to the top of the form where the first one stood, and
// typing on through its fields moves neither the form nor its scroll range.
TEST_F(ProductList, TheNextProductStandsWhereTheFirstStoodAndTabsMoveNothing)
{
    openList();
    EXPECT_EQ(list(*window, "dw_khxx").setRow(products().find(QStringLiteral("spdm = 'M101001001'"), 1, 2)), 1);
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        rt::list::ListControl& form = list(dialog, "dw_1");
        test::focusFormColumn(dialog, form, u"spdm");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        const test::FormPlace first = test::formPlace(dialog, form);
        ASSERT_EQ(form.setText(1, u"spxl", QStringLiteral("001")), 1);
        test::focusFormColumn(dialog, form, u"spmc");
        // The name shows selected where the cursor was put: End, and the keys go after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Pro"));
        ui.dialogs.acknowledgeOkMessages();
        click(dialog, "cb_1");
        ASSERT_EQ(form.getRow(), 2);
        EXPECT_EQ(form.store()->item(1, u"spmc").toString(), QStringLiteral("直板机 Pro"));
        const test::FormPlace next = test::formPlace(dialog, form);
        EXPECT_EQ(next.field, first.field);
        EXPECT_EQ(next.sidewaysRange, 0);
        for (int tab = 1; tab <= 6; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const test::FormPlace now = test::formPlace(dialog, form);
            EXPECT_EQ(now.scrolled, next.scrolled) << "tab " << tab;
            EXPECT_EQ(now.range, next.range) << "tab " << tab;
            EXPECT_EQ(now.sidewaysRange, 0) << "tab " << tab;
        }
        click(dialog, "cb_2");
    });
    click(*window, "cb_1");
}

TEST_F(ProductList, ModifyingSavesClosesAndShowsTheProduct)
{
    openList();
    const int row = products().find(QStringLiteral("spdm = 'M102001001'"), 1, 2);
    EXPECT_EQ(list(*window, "dw_khxx").setRow(row), 1);
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), QStringLiteral("修改记录"));
        rt::list::ListControl& form = list(dialog, "dw_1");
        ASSERT_EQ(form.store()->rowCount(), 1);
        EXPECT_EQ(form.store()->item(1, u"spmc").toString(), QStringLiteral("耳机"));
        EXPECT_EQ(form.getChild(QStringLiteral("spxl"))->store()->rowCount(), 1);   // the minors of 02
        ASSERT_EQ(form.setText(1, u"spmc", QStringLiteral("蓝牙耳机")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click(dialog, "cb_1");
        EXPECT_FALSE(dialog.isOpen());
        const st_return* back = rt::message().powerObject<st_return>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->lx, 1);
        EXPECT_EQ(back->bh, QStringLiteral("M102001001"));
    });
    click(*window, "cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT zjm FROM spxx WHERE spdm = 'M102001001'")), QStringLiteral("LYEJ"));
    const int shown = list(*window, "dw_khxx").getRow();
    EXPECT_EQ(products().item(shown, u"spdm").toString(), QStringLiteral("M102001001"));
}

// Every stored code counts when a code is typed into the product being changed, its own
// included: typed again after another code, it is refused as any stored code is.
TEST_F(ProductList, ModifyingRefusesEveryStoredCodeTypedItsOwnIncluded)
{
    openList();
    EXPECT_EQ(list(*window, "dw_khxx").setRow(products().find(QStringLiteral("spdm = 'M102001001'"), 1, 2)), 1);
    const struct {
        const char* typed;
        const char* told;
        const char* held;
    } cases[] = {
        {"B201", "", "B201"},
        {"M102001001", "该商品代码已存在|“M102001001”不是“商品代码”的有效值。", "B201"},
        {"M101001001", "该商品代码已存在|“M101001001”不是“商品代码”的有效值。", "B201"},
    };
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        rt::list::ListControl& form = list(dialog, "dw_1");
        ui.dialogs.acknowledgeOkMessages();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            const qsizetype before = ui.dialogs.messageTexts().size();
            test::typeIntoCell(dialog, form, 1, u"spdm", QString::fromLatin1(c.typed));
            EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|'), QString::fromUtf8(c.told));
            EXPECT_EQ(form.store()->item(1, u"spdm").toString(), QString::fromLatin1(c.held));
            form.acceptTextOrRevert();
        }
        test::pressButton(dialog, "cb_2");
    });
    click(*window, "cb_3");
}

// The filter dialog starts from every row and works on the list itself; the print preview
// shows the list's rows in the printed layout, under its title.
TEST_F(ProductList, FilterAndPrintWorkOnTheListsRows)
{
    common::registerFilterWindows(rt::windowClasses());
    common::registerPreviewSelcolWindows(rt::windowClasses());
    openList();
    chooseCategory(QStringLiteral("配件"));
    ASSERT_EQ(products().rowCount(), 1);
    ui.modal.whenOpened(QStringLiteral("w_filter"), [&](rt::Window& filter) {
        EXPECT_EQ(products().rowCount(), 2);
        rt::close(&filter);
    });
    click(*window, "cb_8");
    ui.modal.whenOpened(QStringLiteral("w_preview_selcol"), [&](rt::Window& preview) {
        auto* shown = preview.control<rt::list::ListPreviewControl>(QStringLiteral("dw_pre"));
        EXPECT_NE(shown, nullptr);
        if (shown) {
            EXPECT_EQ(shown->dataObject(), QStringLiteral("d_spxx_p"));
            EXPECT_EQ(shown->rowCount(), products().rowCount());
            // The title stands where the preview's 表头 button reads and writes it.
            EXPECT_EQ(shown->instance()->describe(QStringLiteral("t_1.text")), QStringLiteral("商品信息"));
        }
        rt::close(&preview);
    });
    click(*window, "cb_7");
}

// A product deleted by someone else after the list was read has nothing to change.
TEST_F(ProductList, AProductGoneMeanwhileIsNotOpenedForChange)
{
    openList();
    EXPECT_EQ(list(*window, "dw_khxx").setRow(1), 1);
    exec(QStringLiteral("DELETE FROM spxx"));
    ui.dialogs.acknowledgeOkMessages();
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(rows(dialog, "dw_1").rowCount(), 0);
        rt::testing::processEvents();
        EXPECT_FALSE(dialog.isOpen());
    });
    click(*window, "cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("该商品信息已不存在!")});
    EXPECT_EQ(products().rowCount(), 0);
}

// A category or an origin saved while the dialog of the list is open is offered in its
// drop-downs once the window that keeps them closes; the pickers' dialog keeps its lists.
TEST_F(ProductList, CodeListsClosingReloadTheOpenDialogsDropDowns)
{
    openList();
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        rt::list::ListControl& form = list(dialog, "dw_1");
        rt::list::ListInstance* majors = form.getChild(QStringLiteral("spdl"));
        rt::list::ListInstance* origins = form.getChild(QStringLiteral("cd"));
        ASSERT_NE(majors, nullptr);
        ASSERT_NE(origins, nullptr);
        const int majorsBefore = majors->store()->rowCount();

        ui.modal.whenOpened(QStringLiteral("w_splbsz_sel"), [&](rt::Window& categories) {
            click(categories, "cb_9");
            ASSERT_EQ(list(categories, "dw_3").setText(3, u"lbmc", QStringLiteral("平板")), 1);
            ui.dialogs.answer(1);   // OK: save at the exit
            click(categories, "cb_12");
        });
        click(dialog, "cb_3");
        ASSERT_EQ(majors->store()->rowCount(), majorsBefore + 1);
        EXPECT_EQ(majors->store()->item(majorsBefore + 1, u"lbmc").toString(), QStringLiteral("平板"));
        EXPECT_EQ(majors->store()->sortText().trimmed().toLower(), QStringLiteral("lbdm a"));

        ASSERT_EQ(rt::open(QStringLiteral("w_cd")), 1);
        rt::Window* originWindow = rt::findWindow(QStringLiteral("w_cd"));
        click(*originWindow, "cb_1");
        ASSERT_EQ(list(*originWindow, "dw_1").setText(1, u"cdmc", QStringLiteral("深圳")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click(*originWindow, "cb_3");
        EXPECT_EQ(origins->store()->rowCount(), 0);
        rt::close(originWindow);
        EXPECT_EQ(origins->store()->rowCount(), 1);
        click(dialog, "cb_2");
    });
    click(*window, "cb_1");

    ui.modal.whenOpened(QStringLiteral("w_spxxlr_sel"), [&](rt::Window& dialog) {
        rt::list::ListInstance* majors = list(dialog, "dw_1").getChild(QStringLiteral("spdl"));
        const int majorsBefore = majors->store()->rowCount();
        ui.modal.whenOpened(QStringLiteral("w_splbsz_sel"), [&](rt::Window& categories) {
            click(categories, "cb_9");
            ui.dialogs.answer(1);
            click(categories, "cb_12");
        });
        click(dialog, "cb_3");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spdl")), QStringLiteral("4"));
        EXPECT_EQ(majors->store()->rowCount(), majorsBefore);

        rt::list::ListInstance* origins = list(dialog, "dw_1").getChild(QStringLiteral("cd"));
        const int before = origins->store()->rowCount();
        exec(QStringLiteral("INSERT INTO cd (cdmc) VALUES ('东莞')"));
        ASSERT_EQ(rt::open(QStringLiteral("w_cd")), 1);
        rt::close(rt::findWindow(QStringLiteral("w_cd")));
        EXPECT_EQ(origins->store()->rowCount(), before);
        click(dialog, "cb_2");
    });
    rt::open(QStringLiteral("w_spxxlr_sel"));
}

} // namespace
