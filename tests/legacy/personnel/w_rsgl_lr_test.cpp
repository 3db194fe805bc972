// The personnel record window: its browse and edit states, the record buttons over the six
// lists, the name check, the photo, the save and the questions of 退出.
#include "masterdata_database.h"

#include "tests/runtime/list/views/typing.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/st_appstyle.h"
#include "common/records/st_return.h"
#include "common/windows/register_common_windows.h"
#include "legacy/personnel/register_personnel_windows.h"
#include "legacy/personnel/w_rsgl_lr.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/picture_control.h"
#include "widgets/static_text.h"
#include "widgets/tab_control.h"
#include "tests/runtime/list/views/typing.h"
#include "tests/runtime/widgets/active_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <any>
#include <array>
#include <functional>
#include <vector>

namespace {

class PersonnelRecord : public MasterdataDatabase {
protected:
    void SetUp() override
    {
        MasterdataDatabase::SetUp();
        legacy::registerPersonnelWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
    }

    // Five people, 甲 … 戊 in name order, ids 1 … 5; 丁 (id 4) has a photo.
    static void storePeople()
    {
        exec(QStringLiteral("INSERT INTO ygxx (id, xm, bm, zt) VALUES (1, 'A甲', '销售部', '在职'), (2, 'B乙', NULL, NULL),"
                            " (3, 'C丙', NULL, NULL), (4, 'D丁', NULL, NULL), (5, 'E戊', NULL, NULL)"));
        exec(QStringLiteral("UPDATE ygxx SET photo = x'89504e47' WHERE id = 4"));
    }

    static QByteArray pictureFile(const QString& path)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path, "BMP");
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    void inRecordWindow(short lx, long long id, const std::function<void(legacy::w_rsgl_lr&)>& work)
    {
        ui.modal.whenOpened(QStringLiteral("w_rsgl_lr"), [&](rt::Window& w) {
            auto& record = dynamic_cast<legacy::w_rsgl_lr&>(w);
            work(record);
            if (w.isOpen()) {
                if (record.if_changed)
                    ui.dialogs.answer(2);   // No to the exit's question
                click(w, "cb_tc");
            }
        });
        st_appstyle request;
        request.lx = lx;
        request.id = id;
        rt::openWithParm(QStringLiteral("w_rsgl_lr"), std::any(request));
    }

    static QString name(legacy::w_rsgl_lr& w) { return w.st_xm->text(); }

    // Puts the cursor into `column` of the current row of `list`, its text selected for the keys
    // to replace, and hands back the editor; null when no editor took the cursor.
    static QWidget* intoCell(rt::list::ListControl& list, const QString& column)
    {
        list.setFocus();
        if (list.setColumn(column) != 1)
            return nullptr;
        QWidget* editor = QApplication::focusWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->selectAll();
        return editor;
    }

    // Selects the pages in turn, as the operator does, and goes back to the first.
    static void showEveryPage(legacy::w_rsgl_lr& w)
    {
        for (int page = 1; page < w.tab_1->count(); ++page)
            w.tab_1->setCurrentIndex(page);
        w.tab_1->setCurrentIndex(0);
    }
};

TEST_F(PersonnelRecord, ARecordWithoutPhotoOpensInTheBrowseState)
{
    storePeople();
    inRecordWindow(2, 2, [&](legacy::w_rsgl_lr& w) {
        EXPECT_EQ(w.title(), QStringLiteral("修改记录"));
        EXPECT_EQ(name(w), QStringLiteral("B乙"));
        EXPECT_EQ(w.p_1->pictureName(), QStringLiteral(".\\pic.bmp"));
        for (QWidget* enabled : std::initializer_list<QWidget*>{w.cb_f, w.cb_p, w.cb_n, w.cb_b, w.cb_xg, w.cb_tc})
            EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
        for (QWidget* disabled : std::initializer_list<QWidget*>{w.cb_bc, w.cb_qx, w.cb_1, w.cb_2})
            EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
        showEveryPage(w);
        for (rt::list::ListControl* list : w.lists)
            EXPECT_TRUE(list->isReadOnly()) << list->objectName().toStdString();
        EXPECT_EQ(w.f_get_pic(99), std::nullopt);
    });
}

// Only the first page is made when the window opens; each other page is made when it is first
// shown, on the rows of the first page and the record shown, read-only in the browse state and
// editable in the edit state and when adding.
TEST_F(PersonnelRecord, APageIsMadeWhenFirstShownOnTheRecordShownInTheWindowsState)
{
    storePeople();
    inRecordWindow(2, 3, [&](legacy::w_rsgl_lr& w) {
        ASSERT_NE(w.lists[0], nullptr);
        EXPECT_TRUE(w.lists[0]->isVisible());
        EXPECT_TRUE(w.p_1->isVisible());
        for (size_t page = 1; page < w.lists.size(); ++page)
            EXPECT_EQ(w.lists[page], nullptr) << page;
        w.tab_1->setCurrentIndex(2);
        ASSERT_NE(w.lists[2], nullptr);
        EXPECT_TRUE(w.lists[2]->isVisible());
        EXPECT_EQ(w.lists[1], nullptr);
        EXPECT_EQ(w.lists[2]->store()->rowCount(), 5);
        EXPECT_EQ(w.lists[2]->getRow(), 3);
        EXPECT_EQ(w.lists[2]->store()->item(3, u"xm").toString(), QStringLiteral("C丙"));
        EXPECT_TRUE(w.lists[2]->isReadOnly());
        click(w, "cb_xg");
        w.tab_1->setCurrentIndex(3);
        ASSERT_NE(w.lists[3], nullptr);
        EXPECT_FALSE(w.lists[3]->isReadOnly());
        // What one page takes in is on the shared row of every page.
        ASSERT_EQ(w.lists[3]->setText(3, u"yddh", QStringLiteral("13800000000")), 1);
        EXPECT_EQ(w.lists[0]->store()->item(3, u"yddh").toString(), QStringLiteral("13800000000"));
        EXPECT_TRUE(w.if_changed);
        click(w, "cb_qx");
    });
    inRecordWindow(1, 0, [&](legacy::w_rsgl_lr& w) {
        w.tab_1->setCurrentIndex(1);
        ASSERT_NE(w.lists[1], nullptr);
        EXPECT_EQ(w.lists[1]->store()->rowCount(), 1);
        EXPECT_FALSE(w.lists[1]->isReadOnly());
    });
}

// Every page stands on the record of the window, whole at its top and alone: no field of
// another record is in sight and no scroll bar leads to one, when the window opens, when a page
// is first shown, after each move and in the edit state. The page of text boxes keeps its own
// scroll bar over its one record.
TEST_F(PersonnelRecord, EveryPageShowsTheRecordOfTheWindowAloneAtItsTop)
{
    storePeople();
    // A field of each page.
    const std::array<const char16_t*, 6> fields{u"xm", u"fh", u"grjl", u"czdz", u"gzjb", u"sbhm"};
    inRecordWindow(2, 4, [&](legacy::w_rsgl_lr& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        const auto standsAlone = [&](size_t page, int record) {
            SCOPED_TRACE(page + 1);
            rt::list::ListControl& list = *w.lists[page];
            rt::testing::processEvents();
            const auto* form = list.findChild<QScrollArea*>();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->verticalScrollBar()->value(), 0);
            EXPECT_EQ(form->verticalScrollBar()->isVisible(), page == 2);
            EXPECT_EQ(list.getRow(), record);
            const QString field = QString::fromUtf16(fields[page]);
            const QRect shown = list.objectRect(record, field);
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_LT(shown.top(), list.height() / 2);
            for (int other = 1; other <= list.store()->rowCount(); ++other)
                if (other != record)
                    EXPECT_TRUE(list.objectRect(other, field).isEmpty()) << other;
        };
        for (int page = 0; page < w.tab_1->count(); ++page) {
            w.tab_1->setCurrentIndex(page);
            standsAlone(size_t(page), 4);
        }
        for (const auto& [button, record] : {std::pair{"cb_f", 1}, std::pair{"cb_n", 2}, std::pair{"cb_b", 5}}) {
            click(w, button);
            for (int page = 0; page < w.tab_1->count(); ++page) {
                w.tab_1->setCurrentIndex(page);
                standsAlone(size_t(page), record);
            }
        }
        QTest::mouseClick(w.cb_xg, Qt::LeftButton);
        for (int page = 0; page < w.tab_1->count(); ++page) {
            w.tab_1->setCurrentIndex(page);
            standsAlone(size_t(page), 5);
        }
        click(w, "cb_qx");
        w.tab_1->setCurrentIndex(1);
        standsAlone(1, 5);
    });
}

// A value the drop-down of 商品粮 does not hold is told; the save then takes the stored value
// back, and the field shows what the row holds (nothing), not the first entry.
TEST_F(PersonnelRecord, AfterARefusedEntryTheFieldShowsWhatTheRowHolds)
{
    storePeople();
    inRecordWindow(2, 2, [&](legacy::w_rsgl_lr& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        QTest::mouseClick(w.cb_xg, Qt::LeftButton);
        w.tab_1->setCurrentIndex(1);
        rt::list::ListControl& list = *w.lists[1];
        ui.dialogs.acknowledgeOkMessages();
        QWidget* box = intoCell(list, QStringLiteral("spl"));
        ASSERT_NE(box, nullptr);
        QTest::keyClick(QApplication::focusWidget(), 'Z');
        rt::testing::typeKey(Qt::Key_Tab);
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("“Z”不是“商品粮”的有效值。")});
        QTest::mouseClick(w.cb_bc, Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("存盘成功!"));
        EXPECT_TRUE(list.store()->item(2, u"spl").isNull());
        auto* shown = qobject_cast<QComboBox*>(box);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->currentIndex(), -1);
        EXPECT_EQ(shown->currentText(), QString());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT spl FROM ygxx WHERE id = 2")), QStringLiteral("NULL"));
}

// 删除 takes the photo away: the record keeps none, stored or shown.
TEST_F(PersonnelRecord, DeletingThePhotoLeavesNoPicture)
{
    storePeople();
    inRecordWindow(2, 4, [&](legacy::w_rsgl_lr& w) {
        EXPECT_TRUE(w.lb_image.has_value());
        click(w, "cb_xg");
        click(w, "cb_2");
        EXPECT_FALSE(w.lb_image.has_value());
        EXPECT_EQ(w.p_1->pictureName(), QString());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT photo FROM ygxx WHERE id = 4")), QStringLiteral("NULL"));
}

TEST_F(PersonnelRecord, TheRecordButtonsMoveAllSixListsAndTheArrowKeysNone)
{
    storePeople();
    inRecordWindow(2, 5, [&](legacy::w_rsgl_lr& w) {
        click(w, "cb_n");   // on the last record: nothing
        EXPECT_EQ(w.lists[0]->getRow(), 5);
        w.tab_1->setCurrentIndex(2);   // the other pages are first shown after the move
        click(w, "cb_p");
        showEveryPage(w);
        for (rt::list::ListControl* list : w.lists)
            EXPECT_EQ(list->getRow(), 4) << list->objectName().toStdString();
        EXPECT_EQ(name(w), QStringLiteral("D丁"));
        EXPECT_EQ(w.id, 4);
        ASSERT_TRUE(w.lb_image.has_value());
        EXPECT_EQ(*w.lb_image, QByteArray::fromHex("89504e47"));

        w.lists[0]->setFocus();
        QTest::keyClick(w.lists[0], Qt::Key_Up);
        QTest::keyClick(w.lists[0], Qt::Key_Down);
        EXPECT_EQ(w.lists[0]->getRow(), 4);
        click(w, "cb_f");
        EXPECT_EQ(name(w), QStringLiteral("A甲"));
        EXPECT_EQ(w.p_1->pictureName(), QStringLiteral(".\\pic.bmp"));
        click(w, "cb_tc");
    });
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->lx, 4);
    EXPECT_EQ(back->id, 1);
}

// The name is checked without its surrounding blanks against every stored name, the record's
// own included; a new name is taken and shown above the pages.
TEST_F(PersonnelRecord, TheNameCheckTrimsTheTypedNameAndCountsTheRecordsOwn)
{
    storePeople();
    inRecordWindow(2, 1, [&](legacy::w_rsgl_lr& w) {
        click(w, "cb_xg");
        rt::list::ListControl& list = *w.lists[0];
        QApplication::setActiveWindow(list.window());
        const auto typeName = [&](const QString& keys) {
            QWidget* editor = intoCell(list, QStringLiteral("xm"));
            ASSERT_NE(editor, nullptr);
            rt::list::test::typeText(editor, keys);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        ui.dialogs.acknowledgeOkMessages();
        // What each typing said, apart from what was said before it.
        const auto saidWhileTyping = [&](const char* keys) {
            const qsizetype before = ui.dialogs.messageTexts().size();
            typeName(QString::fromUtf8(keys));
            return ui.dialogs.messageTexts().mid(before);
        };
        for (const char* refused : {" C丙 ", "A甲 "}) {
            SCOPED_TRACE(refused);
            EXPECT_EQ(saidWhileTyping(refused), QStringList{QStringLiteral("姓名有重复,请检查!")});
            EXPECT_EQ(list.store()->item(1, u"xm").toString(), QStringLiteral("A甲"));
        }
        EXPECT_EQ(saidWhileTyping("F己"), QStringList{});
        EXPECT_EQ(list.store()->item(1, u"xm").toString(), QStringLiteral("F己"));
        EXPECT_EQ(name(w), QStringLiteral("F己"));
    });
}

// Enter moves on to the next field on the pages of fields, the sortable lists; the pages of
// text boxes are plain lists, where Enter moves nothing and breaks the line in a text box.
TEST_F(PersonnelRecord, EnterMovesOnOnThePagesOfFieldsAndStaysOnThePagesOfTextBoxes)
{
    storePeople();
    inRecordWindow(2, 1, [&](legacy::w_rsgl_lr& w) {
        click(w, "cb_xg");
        struct Case {
            int page;
            const char16_t* column;
            const char16_t* after;   // the column Enter leaves the focus in
            const char* keys = "34";  // typed there next, over what it shows selected
        };
        // The date Enter reaches shows its date selected: the keys typed next make a whole date.
        for (const Case& c : {Case{1, u"ldwyy", u"lzrq", "20240102"}, Case{3, u"czdz", u"czyb"}, Case{4, u"gzjb", u"gzjb"},
                              Case{5, u"sbhm", u"sbhm"}, Case{2, u"grjl", u"grjl"}}) {
            SCOPED_TRACE(QString::fromUtf16(c.column).toStdString());
            w.tab_1->setCurrentIndex(c.page);
            rt::list::ListControl& list = *w.lists[size_t(c.page)];
            QApplication::setActiveWindow(list.window());
            list.setFocus();
            ASSERT_EQ(list.setColumn(c.column), 1);
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            rt::list::test::typeText(editor, QStringLiteral("12"));
            QTest::keyClick(editor, Qt::Key_Return);
            rt::list::test::typeText(QApplication::focusWidget(), QString::fromLatin1(c.keys));
            EXPECT_EQ(list.getColumnName(), QString::fromUtf16(c.after));
        }
        (void)w.lists[2]->acceptText();   // what became of it is read below
        EXPECT_EQ(w.lists[0]->store()->item(1, u"grjl").toString(), QStringLiteral("12\n34"));
        EXPECT_EQ(w.lists[0]->store()->item(1, u"ldwyy").toString(), QStringLiteral("12"));
    });
}

// A date the engine refuses on the basic and the further-details page, typed and left with Tab:
// an impossible date is told and keeps the cursor, and Tab once more takes the stored date back
// and moves on; an emptied date goes back to the stored one without a word and lets the cursor
// leave.
TEST_F(PersonnelRecord, ARefusedDateIsToldUnlessItIsEmpty)
{
    storePeople();
    exec(QStringLiteral("UPDATE ygxx SET csrq = '1990-02-03 00:00:00', ldwrq = '2020-05-01 00:00:00' WHERE id = 1"));
    const struct Case {
        int page;
        const char16_t* column;
        const char* label;
        QDate stored;
    } cases[] = {{0, u"csrq", "出生日期", QDate(1990, 2, 3)}, {1, u"ldwrq", "来单位日期", QDate(2020, 5, 1)}};
    inRecordWindow(2, 1, [&](legacy::w_rsgl_lr& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        QTest::mouseClick(w.cb_xg, Qt::LeftButton);
        ui.dialogs.acknowledgeOkMessages();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            w.tab_1->setCurrentIndex(c.page);
            rt::list::ListControl& list = *w.lists[size_t(c.page)];
            const QString column = QString::fromUtf16(c.column);
            const auto intoTheDate = [&] { ASSERT_NE(intoCell(list, column), nullptr); };
            const qsizetype before = ui.dialogs.messageTexts().size();
            intoTheDate();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20241345"));
            rt::testing::typeKey(Qt::Key_Tab);
            EXPECT_EQ(ui.dialogs.messageTexts().mid(before),
                      QStringList{QStringLiteral("“2024-13-45”不是“%1”的有效值。").arg(QString::fromUtf8(c.label))});
            EXPECT_EQ(list.getColumnName(), column);
            rt::testing::typeKey(Qt::Key_Tab);
            EXPECT_EQ(ui.dialogs.messageTexts().size(), before + 1);
            EXPECT_NE(list.getColumnName(), column);
            EXPECT_EQ(list.store()->item(1, column).toDateTime().date(), c.stored);

            intoTheDate();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            for (int key = 0; key < 10; ++key)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            rt::testing::typeKey(Qt::Key_Tab);
            EXPECT_EQ(ui.dialogs.messageTexts().mid(before + 1).join(u'|').toStdString(), "");
            EXPECT_NE(list.getColumnName(), column);
            EXPECT_EQ(list.store()->item(1, column).toDateTime().date(), c.stored);
        }
    });
}

TEST_F(PersonnelRecord, ANameAnotherRecordHasIsRefusedAndCancelShowsTheStoredValue)
{
    storePeople();
    inRecordWindow(2, 1, [&](legacy::w_rsgl_lr& w) {
        click(w, "cb_xg");
        EXPECT_FALSE(w.lists[0]->isReadOnly());
        ui.dialogs.acknowledgeOkMessages();
        EXPECT_NE(w.lists[0]->setText(1, u"xm", QStringLiteral("C丙")), 1);
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("姓名有重复,请检查!")});
        EXPECT_EQ(ui.dialogs.messages().back().icon, rt::MessageIcon::Information);
        EXPECT_EQ(w.lists[0]->store()->item(1, u"xm").toString(), QStringLiteral("A甲"));

        ASSERT_EQ(w.lists[0]->setText(1, u"bm", QStringLiteral("财务部")), 1);
        EXPECT_TRUE(w.if_changed);
        click(w, "cb_qx");
        EXPECT_FALSE(w.if_changed);
        EXPECT_EQ(w.lists[0]->store()->item(w.lists[0]->getRow(), u"bm").toString(), QStringLiteral("销售部"));
        w.tab_1->setCurrentIndex(3);
        EXPECT_TRUE(w.lists[3]->isReadOnly());
        click(w, "cb_xg");
        click(w, "cb_bc");
    });
    EXPECT_EQ(text(QStringLiteral("SELECT bm FROM ygxx WHERE id = 1")), QStringLiteral("销售部"));
}

// A name another record has, typed with the keys and 保存 clicked at once: the refusal is told,
// and the save goes on with the name the record held, which a new record has not.
TEST_F(PersonnelRecord, ADuplicateNameStillInTheFieldAtTheSaveIsToldAndTheSaveGoesOn)
{
    const struct Case {
        const char* label;
        short lx;
        long long id;
        QStringList said;
    } cases[] = {
        {"new", 1, 0, {QStringLiteral("姓名有重复,请检查!"), QStringLiteral("姓名不能为空!")}},
        {"stored", 2, 2, {QStringLiteral("姓名有重复,请检查!"), QStringLiteral("存盘成功!")}},
    };
    storePeople();
    ui.dialogs.acknowledgeOkMessages();
    for (const Case& c : cases) {
        const qsizetype before = ui.dialogs.messageTexts().size();
        inRecordWindow(c.lx, c.id, [&](legacy::w_rsgl_lr& w) {
            if (c.lx == 2)
                click(w, "cb_xg");
            rt::list::ListControl& list = *w.lists[0];
            QApplication::setActiveWindow(list.window());
            QWidget* editor = intoCell(list, QStringLiteral("xm"));
            ASSERT_NE(editor, nullptr) << c.label;
            rt::list::test::typeText(editor, QStringLiteral("C丙"));
            QTest::mouseClick(w.cb_bc, Qt::LeftButton);
        });
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before), c.said) << c.label;
    }
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(xm) FROM ygxx WHERE xm = 'C丙'")), QStringLiteral("C丙"));
    EXPECT_EQ(text(QStringLiteral("SELECT xm FROM ygxx WHERE id = 2")), QStringLiteral("B乙"));
}

TEST_F(PersonnelRecord, LeavingWithChangesAsksAndAFailedSaveKeepsTheWindowOpen)
{
    storePeople();
    inRecordWindow(2, 3, [&](legacy::w_rsgl_lr& w) {
        click(w, "cb_xg");
        ASSERT_EQ(w.lists[0]->setText(3, u"xm", QStringLiteral("   ")), 1);
        ui.dialogs.answer(1);   // Yes: save
        ui.dialogs.acknowledgeOkMessages();
        click(w, "cb_tc");
        ASSERT_EQ(ui.dialogs.messages().size(), 2u);
        EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("保存数据？"));
        EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("数据已被修改，是否保存?"));
        EXPECT_EQ(ui.dialogs.messages()[1].text, QStringLiteral("姓名不能为空!"));
        EXPECT_TRUE(w.isOpen());
        ui.dialogs.answer(3);   // Cancel
        click(w, "cb_tc");
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT xm FROM ygxx WHERE id = 3")), QStringLiteral("C丙"));
}

// 修改 and 退出 pressed with the mouse and the name typed: a name emptied is told after the exit's
// question and the cursor goes back to it; a name the database refuses is told by the list,
// then, the notice gone, by the save.
TEST_F(PersonnelRecord, TypedAndPressedTheExitsQuestionAndTheSavesRefusalsComeInOrder)
{
    storePeople();
    exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON ygxx WHEN NEW.xm = 'X未入职'"
                        " BEGIN SELECT RAISE(ABORT, '人员未入职'); END"));
    inRecordWindow(2, 3, [&](legacy::w_rsgl_lr& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        QTest::mouseClick(w.cb_xg, Qt::LeftButton);
        rt::list::ListControl& list = *w.lists[0];
        const auto typeName = [&](const QString& typed) {
            QWidget* editor = intoCell(list, QStringLiteral("xm"));
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_Delete);
            rt::list::test::typeText(editor, typed);
        };
        std::optional<bool> noticeAtFailure;
        ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
            if (request.text == QStringLiteral("存盘失败!"))
                noticeAtFailure = rt::findWindow(QStringLiteral("w_message")) != nullptr;
            return rt::DialogReply{1, {}};
        });
        typeName(QStringLiteral("   "));
        QTest::mouseClick(w.cb_tc, Qt::LeftButton);   // 1 = Yes: save
        EXPECT_EQ(ui.dialogs.messageTexts().join(u'|').toStdString(),
                  QStringLiteral("数据已被修改，是否保存?|姓名不能为空!").toStdString());
        EXPECT_TRUE(w.isOpen());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == &list || list.isAncestorOf(focus)));

        const qsizetype before = ui.dialogs.messageTexts().size();
        typeName(QStringLiteral("X未入职"));
        QTest::mouseClick(w.cb_bc, Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(),
                  QStringLiteral("人员未入职|存盘失败!").toStdString());
        EXPECT_EQ(noticeAtFailure, std::optional<bool>(false));
        EXPECT_TRUE(w.isOpen());
        ui.dialogs.answerWith({});
        ui.dialogs.answer(2);   // No to the exit's question
        click(w, "cb_tc");
    });
    EXPECT_EQ(text(QStringLiteral("SELECT xm FROM ygxx WHERE id = 3")), QStringLiteral("C丙"));
}

// A new record, its name typed, left with 退出 and 否 to the question: nothing is stored, and
// the record handed back has no key, not the key 0.
TEST_F(PersonnelRecord, ANewRecordLeftUnsavedHandsBackANullId)
{
    storePeople();
    ui.modal.whenOpened(QStringLiteral("w_rsgl_lr"), [&](rt::Window& shown) {
        auto& w = dynamic_cast<legacy::w_rsgl_lr&>(shown);
        ASSERT_TRUE(showActive(*w.widget()->window()));
        QWidget* editor = intoCell(*w.lists[0], QStringLiteral("xm"));
        ASSERT_NE(editor, nullptr);
        rt::list::test::typeText(editor, QStringLiteral("F"));
        ui.dialogs.answer(2);   // 否 to the exit's question
        QTest::mouseClick(w.cb_tc, Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().join(u'|'), QStringLiteral("数据已被修改，是否保存?"));
    });
    st_appstyle request;
    request.lx = 1;
    rt::openWithParm(QStringLiteral("w_rsgl_lr"), std::any(request));
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->lx, 4);
    EXPECT_EQ(back->id, std::nullopt);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx")), QStringLiteral("5"));
}

TEST_F(PersonnelRecord, ANewRecordIsSavedWithItsPhotoAndItsOwnIdentity)
{
    exec(QStringLiteral("INSERT INTO ygxx (id, xm) VALUES (7, '旧人')"));
    const QString path = folder.filePath(QStringLiteral("photo.bmp"));
    const QByteArray photo = pictureFile(path);
    inRecordWindow(1, 0, [&](legacy::w_rsgl_lr& w) {
        EXPECT_EQ(w.title(), QStringLiteral("增加记录"));
        EXPECT_FALSE(w.cb_xg->isEnabled());
        EXPECT_EQ(w.lists[0]->store()->item(1, u"zt").toString(), QStringLiteral("在职"));
        ASSERT_EQ(w.lists[0]->setText(1, u"xm", QStringLiteral("新人")), 1);
        // The same looked-up value chosen twice is one entry.
        ASSERT_EQ(w.lists[0]->setText(1, u"whcd", QStringLiteral("硕士")), 1);
        ASSERT_EQ(w.lists[0]->setText(1, u"whcd", QStringLiteral("博士")), 1);
        ASSERT_EQ(w.lists[0]->setText(1, u"whcd", QStringLiteral("硕士")), 1);
        ui.dialogs.answerCancel();
        click(w, "cb_1");
        EXPECT_FALSE(w.lb_image.has_value());
        ui.dialogs.answerPath(path);
        click(w, "cb_1");
        ui.dialogs.acknowledgeOkMessages();
        w.tab_1->setCurrentIndex(4);   // shown before the save, the others after it
        click(w, "cb_bc");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("存盘成功!")});
        EXPECT_EQ(w.id, 8);
        showEveryPage(w);
        for (rt::list::ListControl* list : w.lists)
            EXPECT_TRUE(list->isReadOnly());
        click(w, "cb_tc");
    });
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx WHERE xm = '新人' AND id = 8 AND whcd = '硕士'")),
              QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT hex(photo) FROM ygxx WHERE id = 8")), QString::fromLatin1(photo.toHex().toUpper()));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(name, ',') FROM fzxx WHERE flag = 4")), QStringLiteral("硕士,博士"));
    EXPECT_EQ(logged(), QStringLiteral("人事信息维护成功"));
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id, 8);
}

// A looked-up value typed with blanks around it joins its list without them, once; the record
// keeps the value as typed.
TEST_F(PersonnelRecord, ALookedUpValueTypedWithBlanksJoinsItsListWithoutThem)
{
    inRecordWindow(1, 0, [&](legacy::w_rsgl_lr& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        rt::list::ListControl& list = *w.lists[0];
        QWidget* box = intoCell(list, QStringLiteral("whcd"));
        ASSERT_NE(box, nullptr);
        rt::list::test::typeText(QApplication::focusWidget(), QStringLiteral("  本科 "));
        rt::testing::typeKey(Qt::Key_Tab);
        EXPECT_EQ(list.store()->item(1, u"whcd").toString().trimmed(), QStringLiteral("本科"));
    });
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat('[' || name || ']', ',') FROM fzxx WHERE flag = 4")),
              QStringLiteral("[本科]"));
}

// A name of 文化程度 chosen with the mouse from the open drop-down goes into the record, and
// the list, read afresh, holds it once; emptying the field with the keys adds nothing.
TEST_F(PersonnelRecord, ANameChosenFromTheDropDownIsTakenAndListedOnce)
{
    exec(QStringLiteral("INSERT INTO fzxx (name, flag) VALUES ('本科', 4), ('大专', 4)"));
    const auto listed = [] {
        return text(QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM fzxx WHERE flag = 4 ORDER BY id)"));
    };
    inRecordWindow(1, 0, [&](legacy::w_rsgl_lr& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        rt::list::ListControl& list = *w.lists[0];
        const auto boxOfCell = [&]() -> QComboBox* {
            QWidget* editor = intoCell(list, QStringLiteral("whcd"));
            if (!editor)
                return nullptr;
            if (auto* box = qobject_cast<QComboBox*>(editor))
                return box;
            return qobject_cast<QComboBox*>(editor->parentWidget());
        };
        const auto choose = [&](const QString& name) {
            QComboBox* box = boxOfCell();
            ASSERT_NE(box, nullptr);
            box->showPopup();
            QAbstractItemView* open = box->view();
            ASSERT_TRUE(open->isVisible());
            const int at = box->findText(name);
            ASSERT_GE(at, 0);
            QTest::mouseClick(open->viewport(), Qt::LeftButton, {},
                              open->visualRect(box->model()->index(at, box->modelColumn())).center());
            rt::testing::typeKey(Qt::Key_Tab);
        };
        choose(QStringLiteral("本科"));
        EXPECT_EQ(list.store()->item(1, u"whcd").toString(), QStringLiteral("本科"));
        EXPECT_EQ(listed(), QStringLiteral("本科,大专"));
        QComboBox* box = boxOfCell();
        ASSERT_NE(box, nullptr);
        int shown = 0;
        for (int i = 0; i < box->count(); ++i)
            shown += box->itemText(i) == u"本科";
        EXPECT_EQ(shown, 1);
        rt::testing::typeKey(Qt::Key_Tab);
        choose(QStringLiteral("大专"));
        EXPECT_EQ(list.store()->item(1, u"whcd").toString(), QStringLiteral("大专"));
        EXPECT_TRUE(w.if_changed);

        // Emptied with the keys: the record holds nothing and the list gains no row.
        ASSERT_NE(boxOfCell(), nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            edit->selectAll();
        rt::testing::typeKey(Qt::Key_Delete);
        rt::testing::typeKey(Qt::Key_Tab);
        EXPECT_TRUE(list.store()->item(1, u"whcd").toString().trimmed().isEmpty());
        EXPECT_EQ(listed(), QStringLiteral("本科,大专"));
    });
}

// Typed text stops at the column's width, on the basic page and on a page shown later: 姓名
// (10) and 邮编 of the permanent address (6) take no more than they hold.
TEST_F(PersonnelRecord, TypedTextStopsAtTheColumnsWidth)
{
    inRecordWindow(1, 0, [&](legacy::w_rsgl_lr& w) {
        ASSERT_TRUE(showActive(*w.widget()->window()));
        struct Case {
            int page;
            const char* column;
            const char* typed;
            const char* kept;
        };
        for (const Case& c : {Case{0, "xm", "ABCDEFGHIJKLMN", "ABCDEFGHIJ"}, Case{3, "czyb", "123456789", "123456"}}) {
            SCOPED_TRACE(c.column);
            w.tab_1->setCurrentIndex(c.page);
            rt::list::ListControl& list = *w.lists[size_t(c.page)];
            ASSERT_NE(intoCell(list, QString::fromLatin1(c.column)), nullptr);
            rt::list::test::typeText(QApplication::focusWidget(), QString::fromLatin1(c.typed));
            rt::testing::typeKey(Qt::Key_Tab);
            EXPECT_EQ(list.store()->item(1, QString::fromLatin1(c.column)).toString(), QString::fromLatin1(c.kept));
        }
    });
}

// The notice stands while the record is written and is gone before the outcome is told; a
// record refused before writing shows none.
TEST_F(PersonnelRecord, TheSaveShowsItsNoticeWhileItWrites)
{
    struct Case {
        const char* label;
        const char* name;
        bool refuseUpdate;
        QString told;
        bool noticed;
    };
    const Case cases[] = {
        {"written", "B乙", false, QStringLiteral("存盘成功!"), true},
        {"refused by the database", "B乙", true, QStringLiteral("存盘失败!"), true},
        {"without a name", "  ", false, QStringLiteral("姓名不能为空!"), false},
    };
    storePeople();
    for (const Case& c : cases) {
        if (c.refuseUpdate)
            exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON ygxx BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        std::optional<bool> noticeAtOutcome;
        ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
            if (request.text == c.told)
                noticeAtOutcome = rt::findWindow(QStringLiteral("w_message")) != nullptr;
            return rt::DialogReply{1, {}};
        });
        QString noticeText;
        QString storedMeanwhile;
        if (c.noticed) {
            ui.modal.whenOpened(QStringLiteral("w_message"), [&](rt::Window& notice) {
                noticeText = notice.control<rt::widgets::StaticText>(QStringLiteral("st_1"))->text();
                storedMeanwhile = text(QStringLiteral("SELECT fh FROM ygxx WHERE id = 2"));
            });
        }
        inRecordWindow(2, 2, [&](legacy::w_rsgl_lr& w) {
            click(w, "cb_xg");
            ASSERT_EQ(w.lists[0]->setText(2, u"xm", QString::fromUtf8(c.name)), 1) << c.label;
            w.tab_1->setCurrentIndex(1);
            ASSERT_EQ(w.lists[1]->setText(2, u"fh", QStringLiteral("101")), 1) << c.label;
            click(w, "cb_bc");
            EXPECT_EQ(ui.dialogs.messages().back().text, c.told) << c.label;
            EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr) << c.label;
            click(w, "cb_qx");
        });
        EXPECT_EQ(noticeAtOutcome, std::optional<bool>(false)) << c.label;
        EXPECT_EQ(noticeText, c.noticed ? QStringLiteral("保存中....") : QString()) << c.label;
        if (c.noticed) {
            EXPECT_EQ(storedMeanwhile, QStringLiteral("NULL")) << c.label << ": the notice comes before the write";
        }
        exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_update"));
        exec(QStringLiteral("UPDATE ygxx SET fh = NULL"));
    }
}

TEST_F(PersonnelRecord, ChangingAStoredRecordNeedsTheModifyRight)
{
    storePeople();
    common::globals().uxgqx = QString();
    inRecordWindow(2, 2, [&](legacy::w_rsgl_lr& w) {
        click(w, "cb_xg");
        w.tab_1->setCurrentIndex(1);
        ASSERT_EQ(w.lists[1]->setText(2, u"fh", QStringLiteral("101")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click(w, "cb_bc");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备修改数据权限")});
    });
    EXPECT_EQ(text(QStringLiteral("SELECT fh FROM ygxx WHERE id = 2")), QStringLiteral("NULL"));
}

// With PERSONNEL_SCREENSHOT_DIR set the basic page with its photo, and each further page made
// when it is first shown, are kept there for a look by eye.
TEST_F(PersonnelRecord, TheBasicPageRenders)
{
    exec(QStringLiteral("INSERT INTO ygxx (id, xm, xb, csrq, mc, hyzk, whcd, bm, zw, zt, sfzh) VALUES"
                        " (1, '张三', '男', '1990-05-01', '汉族', '已婚', '本科', '销售部', '经理', '在职', '410100199005010011')"));
    QImage face(120, 160, QImage::Format_RGB32);
    face.fill(QColor(120, 160, 200));
    const QString path = folder.filePath(QStringLiteral("face.bmp"));
    face.save(path, "BMP");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    rt::sqlca().execute(u"UPDATE ygxx SET photo = :p WHERE id = 1", {{QStringLiteral("p"), rt::Value(file.readAll())}});
    rt::sqlca().commit();
    QImage shown;
    std::vector<QImage> pages;
    inRecordWindow(2, 1, [&](legacy::w_rsgl_lr& w) {
        QApplication::processEvents();
        shown = w.widget()->window()->grab().toImage();
        for (int page = 1; page < w.tab_1->count(); ++page) {
            w.tab_1->setCurrentIndex(page);
            QApplication::processEvents();
            pages.push_back(w.widget()->window()->grab().toImage());
        }
    });
    EXPECT_FALSE(shown.isNull());
    const QString folderName = qEnvironmentVariable("PERSONNEL_SCREENSHOT_DIR");
    if (folderName.isEmpty())
        return;
    QDir().mkpath(folderName);
    shown.save(folderName + QStringLiteral("/w_rsgl_lr.png"));
    for (size_t page = 0; page < pages.size(); ++page)
        pages[page].save(folderName + QStringLiteral("/w_rsgl_lr_page%1.png").arg(page + 2));
}

} // namespace
