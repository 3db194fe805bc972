/*
 * Drives list controls through their instance (modify, retrieve, select text), their store of rows
 * and the widgets on screen, and checks that a change made through one of these is seen through
 * the others. The fixture supplies the database, a window with the lists `header` and `lines`, and
 * a dialog recorder that collects the messages shown. Calls answer with codes: 1 for done, -1 for
 * refused or failed, a row count from retrieve and an empty string from a modify that worked.
 * Tests that send keys activate the window first, because the key goes to whichever widget has the
 * focus.
 */
#include "sales_lists.h"

#include "../def/qt_printers.h"
#include "typing.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/view_layout.h"

#include "database_file_clients.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

using ListControls = SalesLists;

TEST_F(ListControls, AModifyOfTheLayoutShowsAtOnce)
{
    GridView* view = lines->gridView();
    const int spdm = lines->viewLayout()->cellIndex(u"spdm");
    ASSERT_FALSE(view->isColumnHidden(spdm));
    // One modify carries three assignments separated by spaces; the quoted one sets the heading of
    // the column, a text object named after it with _t.
    EXPECT_EQ(lines->instance()->modify(QStringLiteral("spdm.visible=0 spxx_xh.width=1000 spxx_xh_t.text='机型'")),
              QString());
    // View and cell index are asked for again, so the checks hold even if the modify replaced the
    // view or moved its columns.
    view = lines->gridView();
    const int model = lines->viewLayout()->cellIndex(u"spxx_xh");
    EXPECT_TRUE(view->isColumnHidden(lines->viewLayout()->cellIndex(u"spdm")));
    EXPECT_EQ(view->columnWidth(model), 219);   // 1000 units
    EXPECT_EQ(view->model()->headerData(model, Qt::Horizontal).toString(), QStringLiteral("机型"));
    EXPECT_EQ(lines->instance()->describe(QStringLiteral("spxx_xh.width")), QStringLiteral("1000"));
}

TEST_F(ListControls, ANewSelectLeavesTheViewsOnTheRowsTheyShow)
{
    activate();
    const QString select = lines->instance()->sqlSelect();
    // The added space makes the text differ, so this is a real change of select; the next call
    // puts the first text back, and the retrieve with one argument still finds its 3 rows.
    ASSERT_EQ(lines->instance()->setSqlSelect(select + QStringLiteral(" ")), 1);
    ASSERT_EQ(lines->instance()->setSqlSelect(select), 1);
    EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    // repaint() draws at once instead of queueing, so a view left on stale rows would show up here
    // and not after the test.
    lines->gridView()->viewport()->repaint();
    EXPECT_EQ(lines->setText(2, u"bz", QStringLiteral("换货")), 1);
    EXPECT_EQ(lines->store()->item(2, u"bz"), rt::Value("换货"));
}

TEST_F(ListControls, ReadOnlyIsTheListsOwnSetting)
{
    // Set through the instance and read from the control, then the other way round below: both
    // reach one setting, and setText follows it with -1 or 1.
    EXPECT_EQ(header->instance()->modify(QStringLiteral("DataWindow.ReadOnly=yes")), QString());
    EXPECT_TRUE(header->isReadOnly());
    EXPECT_EQ(header->setText(1, u"wb1", QStringLiteral("李先生")), -1);
    header->setReadOnly(false);
    EXPECT_EQ(header->instance()->describe(QStringLiteral("DataWindow.ReadOnly")), QStringLiteral("no"));
    EXPECT_EQ(header->setText(1, u"wb1", QStringLiteral("李先生")), 1);
}

struct DbErrorCase {
    // `answer` is what the dberror handler returns, `messages` the number of dialogs expected
    // after it.
    const char* name;
    long answer;
    size_t messages;
};

class DbErrors : public SalesLists, public ::testing::WithParamInterface<DbErrorCase> {};

TEST_P(DbErrors, DberrorAnsweringOneShowsNoMessage)
{
    ui.dialogs.acknowledgeOkMessages();
    hear(lines, QStringLiteral("dberror"), GetParam().answer);
    // With its table gone the retrieve has to fail. The handler is heard once in both cases; its
    // answer decides only about the message: 0 lets one through, 1 none.
    db.exec(QStringLiteral("DROP TABLE ywdjmx"));
    EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), -1);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(ui.dialogs.messages().size(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(ReturnCodes, DbErrors,
                         ::testing::Values(DbErrorCase{"EngineMessage", 0, 1}, DbErrorCase{"Suppressed", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holding the database file: a write the list cannot make is told in words of
// saving, a reading it cannot make in words of any work, and neither in SQLite's.
TEST_F(ListControls, ADatabaseHeldElsewhereIsToldInWordsOfWhatTheListWasDoing)
{
    ui.dialogs.acknowledgeOkMessages();
    ::test::OtherClient other(db.sqlca().databasePath());
    // Leaves a changed row in the store, so that update() has something to write.
    ASSERT_EQ(lines->store()->setItem(1, u"bz", rt::Value(QStringLiteral("改"))), 1);
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE"), SQLITE_OK);
    EXPECT_EQ(lines->store()->update(), -1);
    // Ends the transaction of the failed update, so that the retrieve meets the other program's
    // lock on its own.
    db.sqlca().rollback();
    EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), -1);
    QStringList told;
    for (const auto& message : ui.dialogs.messages())
        told << message.title + u'|' + message.text;
    EXPECT_EQ(told, (QStringList{QStringLiteral("数据库错误|数据库正被其他操作员使用,请稍后再保存!"),
                                 QStringLiteral("数据库错误|数据库正被其他操作员使用,请稍后再试!")}));
}

struct DefaultButtonCase {
    const char* name;
    // Empty means no key_enter handler is connected at all, which is a different case from a
    // handler answering 0.
    std::optional<long> keyEnter;
    int presses;            // of the window's default button
    int row;
};

class EnterWithADefaultButton : public SalesLists, public ::testing::WithParamInterface<DefaultButtonCase> {};

TEST_P(EnterWithADefaultButton, TheButtonAnswersEnterUnlessKeyEnterTookIt)
{
    auto* ok = new QPushButton(QStringLiteral("确定[&Y]"), window->clientArea());
    // The name has to be set before setDefaultButton, which is given the button by name.
    ok->setObjectName(QStringLiteral("cb_ok"));
    window->setDefaultButton(QStringLiteral("cb_ok"));
    int presses = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++presses; });
    if (GetParam().keyEnter)
        hear(lines, QStringLiteral("key_enter"), *GetParam().keyEnter);
    activate();
    lines->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(presses, GetParam().presses);
    EXPECT_EQ(lines->getRow(), GetParam().row);
}

// No handler and an answer of 0 both leave Enter to the button, one press; an answer of 1 takes
// the key, no press. The row stays 1 each time, so Enter does not move down even when the button
// is not pressed.
INSTANTIATE_TEST_SUITE_P(Keys, EnterWithADefaultButton,
                         ::testing::Values(DefaultButtonCase{"NoKeyEnter", std::nullopt, 1, 1},
                                           DefaultButtonCase{"KeyEnterDefault", 0, 1, 1},
                                           DefaultButtonCase{"KeyEnterHandled", 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListControls, ALosefocusHandlerAcceptsWhatWasTypedBeforeTheFocusLeft)
{
    window->on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { (void)lines->acceptText(); });   // the test reads what was taken
    activate();
    lines->setFocus();
    ASSERT_EQ(lines->setColumn(u"bz"), 1);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    typeText(edit, QStringLiteral("加急"));
    // The typed text is still only in the editor here. Moving the focus runs the handler, whose
    // acceptText must find that editor with its text, or the store would keep the old value.
    header->setFocus();
    EXPECT_EQ(lines->store()->item(1, u"bz"), rt::Value("加急"));
}

TEST_F(ListControls, AnInstanceMadeElsewhereOutlivesItsControl)
{
    ui.dialogs.acknowledgeOkMessages();
    // Declared outside the inner block, so the control, which is given only a pointer, is
    // destroyed first.
    ListInstance shown(db.library());
    ASSERT_EQ(shown.setDataObject(QStringLiteral("d_views_marks")), 1);
    {
        ListControl marks(QStringLiteral("dw_marks"), {0, 0, 2000, 600});
        marks.setInstance(&shown);
        // An answer of 1 refuses the value, hence the -1 from setText. The same column takes a new
        // value once the block has ended, which shows that the handler went with the control.
        marks.on(QStringLiteral("itemchanged"), [] { return 1; });
        EXPECT_EQ(marks.setText(1, u"bz", QStringLiteral("丙")), -1);
    }
    // The store edits on without the control's handlers.
    EXPECT_TRUE(shown.store()->acceptText(1, 5, QStringLiteral("丁")).accepted);
    EXPECT_EQ(shown.store()->item(1, u"bz"), rt::Value("丁"));
}

// The frame's navigation list: stored rows laid out in pixels, with places, colours and
// visibility given by expressions on each row.
TEST_F(ListControls, ATabularListPlacesItsObjectsByTheirExpressionsOnEachRow)
{
    ListControl tree(QStringLiteral("dw_tree"), {0, 0, 900, 1600});
    ASSERT_EQ(tree.setDataObject(db.library(), QStringLiteral("d_dir_tree")), 1) << tree.lastError().toStdString();
    tree.show();
    // No retrieve is needed: the nine rows come with the data object.
    EXPECT_EQ(tree.store()->rowCount(), 9);
    const QRect first = tree.objectRect(1, u"name");
    ASSERT_FALSE(first.isEmpty());
    // x = (level - 1) * 20 + 29 pixels into the band of 36; t_1 shows only below level 1.
    EXPECT_EQ(first.x() - tree.objectRect(1, u"pict").x(), 29 - 25);
    EXPECT_EQ(tree.objectRect(2, u"name").y() - first.y(), 36);
    // An object that is invisible on a row has an empty rectangle there.
    EXPECT_TRUE(tree.objectRect(1, u"t_1").isEmpty());
    auto* name = tree.presenterWidget()->findChild<QLabel*>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().trimmed(), QStringLiteral("基础信息"));
}

} // namespace
} // namespace rt::list::test
