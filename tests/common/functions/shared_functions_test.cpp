/*
 * Exercises shared helpers against a test database and scripted dialogs: adding an entry to a
 * drop-down's lookup table, checking a contract number, loading a picture file and reading or
 * setting a date picker. The lookup tests share a list control whose child list is read from fzxx,
 * so they compare what the user sees with what is stored. The contract and picture tests script
 * the dialog answers before the call that shows the dialog.
 */
#include "common/functions/date_picker.h"
#include "common/functions/f_checkhtno.h"
#include "common/functions/f_insert.h"
#include "common/functions/gf_date.h"
#include "common/functions/gf_open_pic.h"

#include "../schema_database.h"

#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"
#include "widgets/picture_control.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Holds a list whose column bm has a child list of departments, filled from the fzxx rows with
// flag 9.
class LookupInsertion : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/functions/data"));
        ASSERT_EQ(dw.setDataObject(library, QStringLiteral("d_test_person")), 1) << dw.lastError().toStdString();
        dw.setTransaction(&*db);
        // The second row has flag 4 and must not turn up among the departments, so the tests
        // notice a list that is read without its flag.
        ASSERT_TRUE(db->execute(u"INSERT INTO fzxx (name, flag) VALUES ('财务部', 9), ('本科', 4)").ok());
        db->commit();
        // The child list has to be read after the rows are in place, or the tests would start from
        // an empty list.
        dw.getChild(QStringLiteral("bm"))->retrieve();
    }

    // Reads the child's store afresh on each call, since f_insert retrieves the list again. Rows
    // and columns count from 1.
    QStringList departments()
    {
        QStringList names;
        rt::list::ListStore* child = dw.getChild(QStringLiteral("bm"))->store();
        for (int row = 1; row <= child->rowCount(); ++row)
            names << child->item(row, 1).toString();
        return names;
    }

    // The control works with both the library and the database, so it is declared last and
    // destroyed first.
    SchemaDatabase db;
    rt::list::DefinitionLibrary library;
    rt::list::ListControl dw{QStringLiteral("dw_1"), rt::UnitRect{0, 0, 1000, 600}};
};

TEST_F(LookupInsertion, AnEntryIsStoredAsGivenAndShownLast)
{
    common::f_insert(*db, dw, QStringLiteral("bm"), QStringLiteral(" 销售'部 "), 9);
    // The quote and the blanks at both ends come back unchanged: blanks are trimmed neither for
    // storing nor for showing.
    EXPECT_EQ(departments(), (QStringList{QStringLiteral("财务部"), QStringLiteral(" 销售'部 ")}));
    // The count of 2 takes in the fixture's 财务部 and the new entry, both without a dm.
    EXPECT_EQ(db.text(QStringLiteral("SELECT count(*) FROM fzxx WHERE flag = 9 AND dm IS NULL")), QStringLiteral("2"));
    // Committed: another connection sees it.
    rt::Transaction other;
    ASSERT_TRUE(other.connect(db.path()).ok());
    rt::Value count;
    other.selectInto(u"SELECT count(*) FROM fzxx WHERE name = ' 销售''部 '", {}, {&count});
    EXPECT_EQ(count.toInteger(), 1);
}

TEST_F(LookupInsertion, ABlankEntryAddsNothingButTheListIsReadAgain)
{
    // This row goes in behind the list's back, so it can appear among the departments only if
    // f_insert retrieves the list although it adds nothing.
    ASSERT_TRUE(db->execute(u"INSERT INTO fzxx (name, flag) VALUES ('后勤部', 9)").ok());
    db->commit();
    for (const QString& blank : {QString(), QString(), QStringLiteral("   ")}) {
        common::f_insert(*db, dw, QStringLiteral("bm"), blank, 9);
        EXPECT_EQ(departments(), (QStringList{QStringLiteral("财务部"), QStringLiteral("后勤部")}));
    }
    // Two rows from the fixture and the one inserted above: the three blank entries left no row.
    EXPECT_EQ(db.text(QStringLiteral("SELECT count(*) FROM fzxx")), QStringLiteral("3"));
}

TEST_F(LookupInsertion, AnEntryTheListHoldsAlreadyIsNotAddedAgain)
{
    // The same name under another flag is not in this list, so it must not stop the first
    // insertion.
    ASSERT_TRUE(db->execute(u"INSERT INTO fzxx (name, flag) VALUES ('后勤部', 10)").ok());
    db->commit();
    for (int i = 0; i < 2; ++i)
        common::f_insert(*db, dw, QStringLiteral("bm"), QStringLiteral("后勤部"), 9);
    EXPECT_EQ(departments(), (QStringList{QStringLiteral("财务部"), QStringLiteral("后勤部")}));
    // One row has flag 10 and one flag 9; the second pass of the loop found the name in the list
    // and added nothing.
    EXPECT_EQ(db.text(QStringLiteral("SELECT count(*) FROM fzxx WHERE name = '后勤部'")), QStringLiteral("2"));
}

// f_checkhtno returns 0 for a number it accepts and 1 after it has shown its warning.
class ContractNumberCheck : public ::testing::Test {
protected:
    rt::testing::UiTestScope ui;
    SchemaDatabase db;
};

TEST_F(ContractNumberCheck, BlanksAtEitherEndAreIgnored)
{
    // The first number is stored with blanks too, so the comparison has to trim the column as well
    // as the number passed in.
    ASSERT_TRUE(db->execute(u"INSERT INTO htb (htno) VALUES (' HT001 '), ('HT002')").ok());
    db->commit();
    for (const char* number : {"HT001", "  HT001", "HT002  ", " HT002 "})
        EXPECT_EQ(common::f_checkhtno(*db, QString::fromUtf8(number)), 0) << number;
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(ContractNumberCheck, AMissingNumberOrAnUnreadableCountWarns)
{
    ASSERT_TRUE(db->executeScript(u"DROP TABLE htb").ok());
    // Each refused check shows one message box, so an answer is scripted ahead of each call.
    ui.dialogs.answer(1);
    EXPECT_EQ(common::f_checkhtno(*db, QStringLiteral("HT001")), 1);   // no htb at all
    ASSERT_TRUE(db->execute(u"CREATE TABLE htb (htno VARCHAR(20))").ok());
    db->commit();
    ui.dialogs.answer(1);
    // The table exists again but is empty: a count of zero leads to the same warning as a count
    // that could not be read.
    EXPECT_EQ(common::f_checkhtno(*db, QStringLiteral("HT' OR 1=1 --")), 1);
    ASSERT_EQ(ui.dialogs.messages().size(), 2u);
    for (const auto& message : ui.dialogs.messages()) {
        EXPECT_EQ(message.title, QStringLiteral("警告"));
        EXPECT_EQ(message.text, QStringLiteral("请检查合同号，未通过数据完整性检测！"));
        EXPECT_EQ(message.icon, rt::MessageIcon::Information);
    }
}

TEST(PictureLoading, ReadsAreCountedInChunksOf32765Bytes)
{
    // The count is the length divided by 32765 and rounded up, but at least 1, even for an empty
    // file. For example, 65530 is exactly two chunks and 65531 needs a third read for its last
    // byte.
    const std::pair<qint64, int> cases[] = {{0, 1}, {32765, 1}, {32766, 2}, {65530, 2}, {65531, 3}};
    for (const auto& [length, reads] : cases)
        EXPECT_EQ(common::pictureReadCount(length), reads) << length;
}

TEST(PictureLoading, AChosenFileComesBackWholeAndTheControlIsCleared)
{
    rt::testing::UiTestScope ui;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.bmp"));
    // This length takes three reads, the last of a single byte. The values repeat every 256 bytes
    // and 32765 is no multiple of 256, so chunks joined in the wrong order or read twice would
    // show in the comparison.
    QByteArray bytes(65531, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    {
        // The inner block destroys the file object, which flushes and closes the file before
        // gf_open_pic reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    rt::widgets::PictureControl p_1(QStringLiteral("p_1"), QStringLiteral("old.bmp"), rt::UnitRect{0, 0, 100, 100});

    // A cancelled dialog gives no value at all, which differs from the empty bytes of an empty
    // file, and the control keeps its picture.
    ui.dialogs.answerCancel();
    EXPECT_FALSE(common::gf_open_pic(p_1).has_value());
    EXPECT_EQ(p_1.pictureName(), QStringLiteral("old.bmp"));

    ui.dialogs.answerPath(path);
    const auto read = common::gf_open_pic(p_1);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, bytes);
    // After a successful choice the control's picture name is emptied; the bytes reach the caller
    // through the return value.
    EXPECT_EQ(p_1.pictureName(), QString());
    ASSERT_EQ(ui.dialogs.requests().size(), 2u);
    // The cancelled call counts as a request too, so the dialog of the successful call is at index
    // 1.
    EXPECT_EQ(ui.dialogs.requests()[1].title, QStringLiteral("选择图片文件"));
}

TEST(DatePickerDate, ReadAndSetThroughItsService)
{
    // A null picker is allowed in both directions: reading gives an invalid date and setting does
    // nothing.
    EXPECT_FALSE(common::gf_getdate(nullptr).isValid());
    common::gf_setdate(nullptr, QDateTime(QDate(2024, 1, 2), QTime(0, 0)));   // nothing to set

    common::DatePicker uo_1(QStringLiteral("uo_1"), rt::UnitRect{0, 0, 400, 80});
    const QDateTime date(QDate(2023, 7, 15), QTime(0, 0));
    common::gf_setdate(&uo_1, date);
    EXPECT_EQ(common::gf_getdate(&uo_1), date);
    // An invalid date is ignored and does not clear the picker, so the earlier date is still read
    // back.
    common::gf_setdate(&uo_1, QDateTime());
    EXPECT_EQ(common::gf_getdate(&uo_1), date);
}

} // namespace
