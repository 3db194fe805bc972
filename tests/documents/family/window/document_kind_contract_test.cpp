// Every member shows and writes only documents of its own kind: a document of another kind
// stored under the number the windows read for "no document" ("-1"), or under a number a pick
// list hands back, is neither shown nor written over. A "-1" typed into the number is refused
// by the save; a document of the window's own kind an older database stored under it still
// opens, and is saved under it again.
#include "contract_fixture.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <cstring>

namespace {

using test::contract::ContractMember;
using test::contract::ContractView;
using test::contract::MemberName;

// What both suites store and read back.
class KindFixture : public test::contract::ContractFixture {
protected:
    // A stock count (a purchase, for the stock count's own window) of one line under `number`.
    static void storeOtherKind(const ContractMember& m, const QString& number)
    {
        const bool count = std::strcmp(m.className, "w_ysd_cktz") == 0;
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, zy, bz, je, ckdm)"
                            " VALUES ('%1', '2014-04-10 00:00:00', %2, 'K1', 'A', '%3', '原备注', 0, '01');"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm, je1, je2, zkdj, ysje, yfje)"
                            " VALUES ('%1', 'P1', 2, %2, '01', 10, 12, 5, 0, 0)")
                 .arg(number, count ? QStringLiteral("1") : QStringLiteral("5"),
                      count ? QStringLiteral("进货: 从[华强电讯]") : QStringLiteral("库存盘点")));
    }

    // Everything stored of the document `number`: its header and its lines.
    static QString storedDocument(const QString& number)
    {
        return text(QStringLiteral("SELECT (SELECT lx || '|' || zy || '|' || bz || '|' || je FROM ywdj WHERE djhm = '%1') || '|'"
                                   " || (SELECT group_concat(spdm || ':' || sl || ':' || lx, ',') FROM ywdjmx WHERE djhm = '%1')")
                        .arg(number));
    }

    // Whether any list of `w` holds a row of the document `number`.
    static bool shows(documents::DocumentWindow& w, const QString& number)
    {
        for (rt::list::ListControl* list : {w.dw_1, static_cast<rt::list::ListControl*>(w.dw_2), w.dw_5}) {
            if (!list || list->store()->columnNumber(u"djhm") == 0)
                continue;
            for (int row = 1; row <= list->store()->rowCount(); ++row)
                if (list->store()->item(row, u"djhm").toString() == number)
                    return true;
        }
        return false;
    }
};

class DocumentKind : public KindFixture, public ::testing::WithParamInterface<ContractMember> {};
class ViewKind : public KindFixture, public ::testing::WithParamInterface<ContractView> {};

TEST_P(DocumentKind, ADocumentOfAnotherKindIsNeitherShownNorWrittenOver)
{
    const ContractMember& m = GetParam();
    const QString handedBack = QStringLiteral("PD-140410009");
    storeOtherKind(m, QStringLiteral("-1"));
    storeOtherKind(m, handedBack);
    const QString underNoNumber = storedDocument(QStringLiteral("-1"));
    const QString underHandedBack = storedDocument(handedBack);

    auto& w = openMember(m);
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(shows(w, QStringLiteral("-1")));
    EXPECT_NE(test::number(w), "-1");

    // A pick list that hands back the other's number opens a new document in its place.
    ui.modal.whenOpened(QString::fromLatin1(w.member().pickList),
                        [&](rt::Window& list) { rt::closeWithReturn(&list, handedBack); });
    press(w, "cb_9");
    EXPECT_EQ(said(), QStringLiteral("单据[%1]已不存在,现新增单据!").arg(handedBack));
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(shows(w, handedBack));

    // The operator's document is stored under its own number; the others stay as they were.
    typeDocument(w, m, {"P1", "Q2"});
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("新备注"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedDocument(QStringLiteral("-1")), underNoNumber);
    EXPECT_EQ(storedDocument(handedBack), underHandedBack);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "3");
}

// The number of a stored document of another kind, typed into the header, is taken like the
// number of one of the member's own: refused where it is typed, or by the save, which leaves
// the other as it was.
TEST_P(DocumentKind, TheNumberOfADocumentOfAnotherKindTypedIsRefused)
{
    const ContractMember& m = GetParam();
    const QString other = QStringLiteral("PD-140410009");
    storeOtherKind(m, other);
    const QString before = storedDocument(other);
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    const QString own = test::number(w);
    typeInto(*w.dw_1, 1, u"djhm", other);
    if (m.takesTypedNumber) {
        EXPECT_EQ(said(), "");
        press(w, "cb_3");
        EXPECT_EQ(said(), "该单据号码已存在!请检查!");
        EXPECT_EQ(storedCount(), "1/1/0");
    } else {
        EXPECT_EQ(said(), QStringLiteral("该单据号码已存在!请检查!|“%1”不是“单据号码”的有效值。").arg(other));
        EXPECT_EQ(test::number(w), own);
    }
    EXPECT_EQ(storedDocument(other), before);
}

TEST_P(DocumentKind, ANumberTypedThatStandsForNoDocumentIsRefusedAtTheSave)
{
    const ContractMember& m = GetParam();
    for (const char* typed : {"-1", " -1 "}) {
        SCOPED_TRACE(typed);
        auto& w = openMember(m);
        typeDocument(w, m, {"P1"});
        typeInto(*w.dw_1, 1, u"djhm", QString::fromLatin1(typed));
        said();
        press(w, "cb_3");
        EXPECT_EQ(said(), "单据号码[-1]不能使用!请检查!");
        EXPECT_EQ(storedCount(), "0/0/0");
        EXPECT_TRUE(w.if_add && w.if_changed);
        closeUnsaved(w);
    }
}

TEST_P(DocumentKind, AnOwnDocumentAnOlderDatabaseStoredUnderItStillOpens)
{
    const ContractMember& m = GetParam();
    auto& entry = openMember(m);
    const QString number = saveDocument(entry, m, {"P1", "Q2"});
    rt::close(&entry);
    // The header's trigger carries its lines along.
    exec(QStringLiteral("UPDATE ywdj SET djhm = '-1' WHERE djhm = '%1'; UPDATE xjdj SET djhm = '-1' WHERE djhm = '%1'")
             .arg(number));
    const QString lines = text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE djhm = '-1'"));
    ASSERT_NE(lines, "0");

    auto& w = openMember(m);
    EXPECT_EQ(test::number(w), "-1");
    EXPECT_EQ(QString::number(w.dw_2->store()->rowCount() * m.storedPerLine), lines);
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("改过"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT bz FROM ywdj WHERE djhm = '-1'")), "改过");
}

// A view opened by the number of a document of another kind shows that document, header and
// lines, and leaves it as it was; a view whose close saves edited lines shows the new header
// of a number not stored and none of the other's lines instead.
TEST_P(ViewKind, ADocumentOfAnotherKindIsShownUnlessTheViewSavesLines)
{
    const ContractView& v = GetParam();
    const ContractMember& m = test::contract::member(v.memberClassName);
    v.registerWindows(rt::windowClasses(), test::documentClock());
    const QString other = QStringLiteral("PD-140410009");
    storeOtherKind(m, other);
    const QString before = storedDocument(other);
    auto& w = openView(v.className, other);
    EXPECT_EQ(shows(w, other), !v.savesEditedLines);
    if (!v.savesEditedLines) {
        EXPECT_EQ(test::number(w), other);
        EXPECT_EQ(w.dw_1->store()->item(1, u"bz").toString(), QStringLiteral("原备注"));
    }
    rt::close(&w);
    EXPECT_EQ(storedDocument(other), before);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewKind, ::testing::ValuesIn(test::contract::views()), MemberName());
INSTANTIATE_TEST_SUITE_P(Members, DocumentKind, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace
