/*
 * Changes lists through Modify strings and checks the effect through describe, the evaluated
 * property values, the store and the propertiesChanged signal. Two tables carry most of the cases:
 * strings that are taken, and strings that are refused and must change nothing at all. The tests
 * after them follow longer sequences in which one change builds on another, such as the sort arrow
 * that is made, moved, turned and destroyed. They also cover setObjectProperty, which sets a value
 * without the syntax of a Modify string.
 */
#include "test_lists.h"

#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"

#include "../def/qt_printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// Serves both tables: in one the answer shows the change, in the other it shows what was there
// before.
struct ModifyCase {
    const char* label;
    // A string may hold several assignments parted by spaces, and values may stand with or without
    // quotes. ~t within a value stands for a tab, which parts the plain value from its expression:
    // "9~tgetrow() * 10" is read back as 9, a tab and getrow() * 10. Objects are made with
    // "create" and removed with "destroy".
    const char* modify;
    const char* request;    // asked after the Modify
    // Not always the text that was sent: the flags Yes, NO, 1 and false come back as yes or no for
    // settings such as ReadOnly and enabled, and as 1 or 0 for visible. For a refused string it is
    // the old value. In "DataWindow.ReadOnly=yes nosuch.text='x'" the first part is valid, yet
    // ReadOnly still answers no, because the second part fails.
    const char* answer;
};

// One row per kind of Modify string the scripts send, on d_props_layout; each is
// taken and shows in what Describe answers afterwards.
const ModifyCase kTaken[] = {
    {"ReadOnlyYes", "DataWindow.ReadOnly=Yes", "DataWindow.ReadOnly", "yes"},
    {"ReadOnlyLowerCase", "DataWindow.ReadOnly=yes", "DataWindow.ReadOnly", "yes"},
    {"ReadOnlyNo", "DataWindow.ReadOnly=NO", "DataWindow.ReadOnly", "no"},
    {"TextOfText", "t_1.text='销售单'", "t_1.text", "销售单"},
    {"ColumnHidden", "spdm.Visible=0", "spdm.visible", "0"},
    {"ComputeHidden", "compute_1.Visible=0", "compute_1.visible", "0"},
    {"ColumnShown", "rq.visible=1", "rq.visible", "1"},
    {"VisibleExpression", "spdm.visible=\"0~tif(lx = 2, 1, 0)\"", "spdm.visible", "0\tif(lx = 2, 1, 0)"},
    {"SeveralByNumber", "#1.width=0 #1.visible=false #3.width=0 #3.visible=false",
     "#1.width #1.visible #3.width #3.visible sl.width", "0\n0\n0\n0\n0"},
    {"ButtonDisabled", "b_1.Enabled=false", "b_1.enabled", "no"},
    {"ButtonEnabled", "b_1.enabled=1", "b_1.enabled", "yes"},
    {"SortArrowMade",
     "create bitmap(band=foreground filename=\"ORDERUP.BMP\"  x=\"500\tInteger(describe('spdm.X')) + "
     "(Integer(describe('spdm.Width')) - 70)\" y=\"24\"  height=\"33\" width=\"51\" border=\"0\" name=p_spdm "
     "visible=\"1\")",
     "p_spdm.type p_spdm.band p_spdm.filename p_spdm.y p_spdm.x",
     "bitmap\nforeground\nORDERUP.BMP\n24\n500\tInteger(describe('spdm.X')) + (Integer(describe('spdm.Width')) - 70)"},
    {"PictureFile", "p_1.filename = \"ORDERDW.BMP\"", "p_1.filename", "ORDERDW.BMP"},
    {"PictureDestroyed", "DESTROY p_1", "p_1.type", "!"},
    {"TextDestroyed", "destroy t_1", "datawindow.objects",
     "spdm\tspmc\tsl\tckdm\tcompute_1\tb_1\tp_1\tl_1\tgb_1\tspdm_t\tspmc_t\tsl_t"},
    {"CodeTableOfChar", "bz.Values='等于\t等于/大于\t大于/大于等于\t大于等于/'", "bz.values",
     "等于\t等于/大于\t大于/大于等于\t大于等于/"},
    {"CodeTableOfLong", "lx.values='甲\t1/乙\t2/丙\t3/'", "Evaluate('LookUpDisplay(lx)', 2)", "乙"},
    {"AllowEdit", "ckdm.dddw.allowedit=yes", "ckdm.dddw.allowedit", "yes"},
    {"HorizontalScrollPosition", "DataWindow.HorizontalScrollPosition=1200", "DataWindow.HorizontalScrollPosition", "1200"},
    {"PrintPreview", "DataWindow.Print.Preview=Yes", "DataWindow.Print.Preview", "yes"},
    {"PreviewZoom", "DataWindow.Print.Preview.Zoom='60'", "DataWindow.Print.Preview.Zoom", "60"},
    {"Zoom", "DataWindow.Zoom=120", "DataWindow.Zoom", "120"},
    {"PaperSize", "DataWindow.Print.Paper.Size='11'", "DataWindow.Print.Paper.Size", "11"},
    {"OrientationAfterATab", "DataWindow.Print.Orientation\t=2", "DataWindow.Print.Orientation", "2"},
    {"Rulers", "DataWindow.Print.Preview.Rulers=yes", "DataWindow.Print.Preview.Rulers", "yes"},
    {"PageRangeCleared", "DataWindow.Print.Page.Range = '' ", "DataWindow.Print.Page.Range", "?"},
    {"PageRange", "DataWindow.Print.Page.Range='1,3,5-7'", "DataWindow.Print.Page.Range", "1,3,5-7"},
    {"TableSort", "DataWindow.Table.Sort='spdm D'", "datawindow.table.sort", "spdm D"},
    {"TableFilter", "DataWindow.Table.Filter='lx = 1'", "datawindow.table.filter", "lx = 1"},
    {"PositionExpression", "spdm.x=\"9~tgetrow() * 10\"", "spdm.x", "9\tgetrow() * 10"},
};

// Strings refused whole: Describe answers as before.
const ModifyCase kRefused[] = {
    {"ReadOnlyNeitherYesNorNo", "DataWindow.ReadOnly=maybe", "DataWindow.ReadOnly", "no"},
    {"VisibleNoFlag", "spdm.visible=sometimes", "spdm.visible", "1"},
    {"NoSuchObject", "nosuch.text='x'", "datawindow.objects",
     "spdm\tspmc\tsl\tckdm\tt_1\tcompute_1\tb_1\tp_1\tl_1\tgb_1\tspdm_t\tspmc_t\tsl_t"},
    {"NoSuchProperty", "t_1.nosuch='x'", "t_1.nosuch", "!"},
    {"ColumnNumberPastTheColumns", "#9.width=0", "#8.width", "0"},
    {"EnabledOfAColumn", "spdm.enabled=no", "spdm.enabled", "!"},
    {"TextOfAColumn", "spdm.text='x'", "spdm.text", "!"},
    {"TypeIsFixed", "spdm.coltype='char(10)'", "spdm.coltype", "char(30)"},
    {"WholeOrNothing", "DataWindow.ReadOnly=yes nosuch.text='x'", "DataWindow.ReadOnly", "no"},
    {"UnclosedQuote", "t_1.text='合计 b_1.enabled=no", "b_1.enabled", "yes"},
    {"NoAssignment", "justaword", "t_1.text", "合计"},
    {"NoEquals", "t_1.text 'x'", "t_1.text", "合计"},
    {"ExpressionThatDoesNotCompile", "spdm.x=\"9~tinteger(nosuch)\"", "spdm.x", "9"},
    {"CodeTableOfWrongType", "lx.values='甲\tabc/'", "lx.values", "并且\t1/或者\t2/"},
    {"AllowEditWithoutDropDown", "spdm.dddw.allowedit=yes", "spdm.dddw.allowedit", "?"},
    {"ScrollPositionBelowZero", "DataWindow.HorizontalScrollPosition=-5", "DataWindow.HorizontalScrollPosition", "0"},
    {"OrientationOutOfRange", "DataWindow.Print.Orientation=3", "DataWindow.Print.Orientation", "0"},
    {"PageRangeBackwards", "DataWindow.Print.Page.Range='7-5'", "DataWindow.Print.Page.Range", "?"},
    {"PageRangeOfWords", "DataWindow.Print.Page.Range='first'", "DataWindow.Print.Page.Range", "?"},
    {"ReadOnlyColumnCount", "DataWindow.Column.Count=3", "DataWindow.Column.Count", "8"},
    {"SortOfUnknownColumn", "DataWindow.Table.Sort='lb a'", "datawindow.table.sort", "?"},
    {"FilterThatDoesNotCompile", "DataWindow.Table.Filter='lx = '", "datawindow.table.filter", "?"},
    {"SelectOfAListWithoutQuery", "DataWindow.Table.Select='SELECT 1'", "DataWindow.Table.Select", "?"},
    {"DestroyOfNothing", "DESTROY p_", "datawindow.objects",
     "spdm\tspmc\tsl\tckdm\tt_1\tcompute_1\tb_1\tp_1\tl_1\tgb_1\tspdm_t\tspmc_t\tsl_t"},
    {"DestroyOfAColumn", "destroy spdm", "spdm.type", "column"},
    {"DestroyColumn", "destroy column bz", "bz.type", "column"},
    {"CreateWithTakenName", "create bitmap(band=header name=p_1 filename=\"x.bmp\")", "p_1.filename", "garrow.gif"},
    {"CreateWithoutName", "create bitmap(band=header filename=\"x.bmp\")", "datawindow.objects",
     "spdm\tspmc\tsl\tckdm\tt_1\tcompute_1\tb_1\tp_1\tl_1\tgb_1\tspdm_t\tspmc_t\tsl_t"},
    {"CreateOfAColumn", "create column(band=detail name=c_1)", "c_1.type", "!"},
    {"CreateInNoBand", "create text(band=nowhere name=t_9 text='x')", "t_9.type", "!"},
    {"CreateWithUnknownAttribute", "create bitmap(band=header name=p_9 sound=yes)", "p_9.type", "!"},
    {"CreateUnclosed", "create bitmap(band=header name=p_9", "p_9.type", "!"},
};

class Modify : public ::testing::TestWithParam<ModifyCase> {
protected:
    // A list of its own for each case, so the order in which the cases run does not matter.
    TestLists lists;
};

TEST_P(Modify, IsTaken)
{
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // An empty text means success; a refusal gives a text that is not empty.
    EXPECT_EQ(list->modify(QString::fromUtf8(GetParam().modify)), QString());
    EXPECT_EQ(list->describe(QString::fromUtf8(GetParam().request)), QString::fromUtf8(GetParam().answer));
}

// The prefix "Strings" serves both suites; the class name keeps their tests apart.
INSTANTIATE_TEST_SUITE_P(Strings, Modify, ::testing::ValuesIn(kTaken),
                         [](const ::testing::TestParamInfo<ModifyCase>& info) { return info.param.label; });

// The same set-up under a class of its own, since a suite is bound to the class and would
// otherwise run each table through both tests.
class RefusedModify : public ::testing::TestWithParam<ModifyCase> {
protected:
    TestLists lists;
};

TEST_P(RefusedModify, ChangesNothing)
{
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // Connected before the call, to catch a signal sent for the valid part of a string that is
    // refused later on.
    QSignalSpy changed(list.get(), &ListInstance::propertiesChanged);
    EXPECT_NE(list->modify(QString::fromUtf8(GetParam().modify)), QString());
    EXPECT_EQ(list->describe(QString::fromUtf8(GetParam().request)), QString::fromUtf8(GetParam().answer));
    // Views redraw on this signal, so a refused string must not send it even once.
    EXPECT_EQ(changed.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Strings, RefusedModify, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<ModifyCase>& info) { return info.param.label; });

// Whatever a text holds, quoted by the one helper it becomes the text and nothing else.
TEST(ModifyOfText, TakesAQuotedValueAsItStands)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // These values hold what has a meaning in a Modify string: both kinds of quote, the escape
    // sign ~, a tab, and a text that reads like a further assignment. The empty text is among them
    // too.
    for (const QString& value : {QStringLiteral("It's"), QStringLiteral("say \"hi\""), QStringLiteral("~t ~~"),
                                 QStringLiteral("50% _x_ \\"), QStringLiteral("a b.visible=0"), QStringLiteral("tab\there"),
                                 QString()}) {
        // The helper can quote with either sign, and each value must survive both.
        for (const QChar quote : {QChar(u'\''), QChar(u'"')}) {
            ASSERT_EQ(list->modify("t_1.text=" + rt::expr::quoteLiteral(value, quote)), QString()) << value.toStdString();
            // Read from the properties and not through describe, which answers "?" for an empty
            // text and so could not show that it was kept.
            EXPECT_EQ(list->properties().attribute(u"t_1", u"text"), std::optional<QString>(value));
            // If "a b.visible=0" broke out of its quotes, the rest would address an object b. The
            // list has none, and none may appear.
            EXPECT_EQ(list->describe(QStringLiteral("b.visible")), "!");
        }
    }
}

// Goes through the life of one arrow in the order of a user's clicks on a heading; each step needs
// the state left by the one before.
TEST(ModifyOfTheSortArrow, FollowsItsColumnAndTurns)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // The value 500 before the tab is the plain position; the expression behind it is what counts
    // once the position is evaluated.
    const QString arrow = QStringLiteral(
        "create bitmap(band=foreground filename=\"ORDERUP.BMP\"  x=\"500\tInteger(describe('spdm.X')) + "
        "(Integer(describe('spdm.Width')) - 70)\" y=\"24\"  height=\"33\" width=\"51\" border=\"0\" name=p_spdm visible=\"1\")");
    // The first heading click removes the arrow of no column: refused, nothing changes.
    EXPECT_NE(list->modify(QStringLiteral("DESTROY p_")), QString());
    ASSERT_EQ(list->modify(arrow), QString());
    // Evaluated for row 1: 9 + (300 - 70) = 239.
    EXPECT_EQ(list->propertyValue(QStringLiteral("p_spdm"), QStringLiteral("x"), 1), rt::Value(qint64(239)));
    ASSERT_EQ(list->modify(QStringLiteral("spdm.width=400")), QString());
    // The expression is evaluated anew when asked, so the wider column moves the arrow with no
    // further change to it: 9 + (400 - 70) = 339.
    EXPECT_EQ(list->propertyValue(QStringLiteral("p_spdm"), QStringLiteral("x"), 1), rt::Value(qint64(339)));
    ASSERT_EQ(list->modify(QStringLiteral("p_spdm.filename = \"ORDERDW.BMP\"")), QString());
    EXPECT_EQ(list->describe(QStringLiteral("p_spdm.filename")), "ORDERDW.BMP");
    EXPECT_NE(list->modify(arrow), QString());   // one arrow of that name at a time
    ASSERT_EQ(list->modify(QStringLiteral("DESTROY p_spdm")), QString());
    EXPECT_EQ(list->describe(QStringLiteral("p_spdm.filename")), "!");
    // Once destroyed, the name is free and the very same string is taken again.
    EXPECT_EQ(list->modify(arrow), QString());
}

// describe gives a property's text, while propertyValue works out its value for one row. A view
// that draws rows needs the second.
TEST(ModifyOfPositions, EvaluatesPerRowForTheViews)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->modify(QStringLiteral("spdm.x=\"9~tgetrow() * 10\"")), QString());
    // Row 2 gives 2 * 10 = 20; the plain 9 before the expression is not used.
    EXPECT_EQ(list->propertyValue(QStringLiteral("spdm"), QStringLiteral("x"), 2), rt::Value(qint64(20)));
    // The layout shows spmc if lx is 1. That holds in the first row and not in the second, so the
    // same object is visible in one and hidden in the other.
    EXPECT_EQ(list->propertyValue(QStringLiteral("spmc"), QStringLiteral("visible"), 1), rt::Value(qint64(1)));
    EXPECT_EQ(list->propertyValue(QStringLiteral("spmc"), QStringLiteral("visible"), 2), rt::Value(qint64(0)));
    // Without an expression the value is the text as it stands, and not a number as in the lines
    // above.
    EXPECT_EQ(list->propertyValue(QStringLiteral("spmc"), QStringLiteral("width"), 1), rt::Value("500"));
    // An unknown property gives a null value here, where describe would answer "!".
    EXPECT_EQ(list->propertyValue(QStringLiteral("spmc"), QStringLiteral("nosuch"), 1), rt::Value());
}

// The same settings that describe answers as text are read by the views as typed values.
TEST(ModifyOfSettings, ReachesWhatTheViewsRead)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    QSignalSpy changed(list.get(), &ListInstance::propertiesChanged);
    ASSERT_EQ(list->modify(QStringLiteral("DataWindow.ReadOnly=Yes DataWindow.Zoom=80 DataWindow.HorizontalScrollPosition=30 "
                                          "b_1.enabled=no")),
              QString());
    const ListProperties& properties = list->properties();
    EXPECT_TRUE(properties.isReadOnly());
    EXPECT_EQ(properties.zoom(), 80);
    EXPECT_EQ(properties.horizontalScrollPosition(), 30);
    // Not touched by the string, so it still has the paper size of the definition.
    EXPECT_EQ(properties.integerSetting(u"print.paper.size"), 9);
    // Four assignments in one string make one signal, so the views are brought up to date once.
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the names of the changed objects. DataWindow appears once although three
    // of its settings changed.
    EXPECT_EQ(changed.front().front().toStringList(), QStringList({"DataWindow", "b_1"}));
}

// A value set to what the object already holds changes nothing, so no view or report is told
// of a change: a window that writes its texts at every search does not lay its pages out again.
TEST(ModifyOfAHeldValue, TellsOfNoChange)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // Brings both properties to the values that the first cases set again. The spy is made after
    // it and does not see this change.
    ASSERT_EQ(list->modify(QStringLiteral("t_1.text='期初' spmc.width=500")), QString());
    QSignalSpy changed(list.get(), &ListInstance::propertiesChanged);
    struct Case {
        const char* modify;
        QStringList told;  // the objects told of a change; none when empty
    };
    // The cases run on one list and in this order. The fourth changes the text to 期末, so in the
    // fifth that text is already held and only the width, from 500 to 520, is told. Moving a case
    // changes what the later ones should expect.
    for (const Case& c : std::vector<Case>{{"t_1.text='期初'", {}},
                                           {"spmc.width=500", {}},
                                           {"spmc.width='500'  t_1.text='期初'", {}},
                                           {"t_1.text='期末' spmc.width=500", {"t_1"}},
                                           {"t_1.text='期末' spmc.width=520", {"spmc"}}}) {
        // Adds the string to a failure message, as the cases share the same lines of code.
        SCOPED_TRACE(c.modify);
        // Drops the signal of the case before, or the counts would add up.
        changed.clear();
        ASSERT_EQ(list->modify(QString::fromUtf8(c.modify)), QString());
        // No change means no signal at all, and not a signal with an empty list of names.
        if (c.told.isEmpty()) {
            EXPECT_EQ(changed.count(), 0);
        } else {
            // Fatal, because the next line takes the first signal and there must be one.
            ASSERT_EQ(changed.count(), 1);
            EXPECT_EQ(changed.front().front().toStringList(), c.told);
        }
    }
    EXPECT_EQ(list->describe(QStringLiteral("t_1.text")), "期末");
    EXPECT_EQ(list->describe(QStringLiteral("spmc.width")), "520");

    changed.clear();
    // Setting a value already held is a success and returns 1, although nothing is told.
    EXPECT_EQ(list->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(QStringLiteral("期末"))), 1);
    EXPECT_EQ(changed.count(), 0);
    // A real change through the same call does send the signal, so the silence before it is not
    // for want of a connection.
    EXPECT_EQ(list->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(QStringLiteral("期初"))), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().front().toStringList(), QStringList({"t_1"}));
    EXPECT_EQ(list->describe(QStringLiteral("t_1.text")), "期初");
}

// Setting a filter and applying it are two steps: Modify does the first, filter() of the store the
// second.
TEST(ModifyOfAFilterOrSort, SetsItWithoutApplyingIt)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->modify(QStringLiteral("DataWindow.Table.Filter='lx = 2' DataWindow.Table.Sort='spdm D'")), QString());
    // Both rows are still there, although only one of them has lx = 2.
    EXPECT_EQ(list->store()->rowCount(), 2);
    // The 1 is the result code for success and not the number of rows left, which the next line
    // checks.
    ASSERT_EQ(list->store()->filter(), 1);
    EXPECT_EQ(list->store()->rowCount(), 1);
    EXPECT_EQ(list->store()->item(1, u"spdm"), rt::Value("B002"));
}

// setObjectProperty takes an object, a property and a value, and returns 1 or -1 in place of the
// text that modify gives.
TEST(ObjectProperties, NullKeepsTheTextAndOthersAreSetAsModifySetsThem)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // Null is accepted but ignored: the call succeeds and the old text stays. To clear a text an
    // empty one has to be passed.
    EXPECT_EQ(list->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value()), 1);
    EXPECT_EQ(list->describe(QStringLiteral("t_1.text")), "合计");
    // The value is not part of a Modify string, so quotes and ~ need no escaping and arrive as
    // they are.
    EXPECT_EQ(list->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value("It's ~ \"报表\"")), 1);
    EXPECT_EQ(list->describe(QStringLiteral("t_1.text")), "It's ~ \"报表\"");
    EXPECT_EQ(list->setObjectProperty(QStringLiteral("DataWindow"), QStringLiteral("Zoom"), rt::Value(120)), 1);
    EXPECT_EQ(list->properties().zoom(), 120);
    // A boolean is turned into the flag the property knows, and false is read back as "no".
    EXPECT_EQ(list->setObjectProperty(QStringLiteral("b_1"), QStringLiteral("enabled"), rt::Value(false)), 1);
    EXPECT_EQ(list->describe(QStringLiteral("b_1.enabled")), "no");
    // There is no t_3 in the layout. The call fails with -1 and leaves the reason in lastError().
    EXPECT_EQ(list->setObjectProperty(QStringLiteral("t_3"), QStringLiteral("text"), rt::Value("x")), -1);
    EXPECT_FALSE(list->lastError().isEmpty());
}

// A new code table changes how lx is shown and not what the rows hold, so it must not reload or
// reset the store.
TEST(ModifyOfACodeTable, ChangesWhatTheStoreShowsAndKeepsTheRows)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    ListStore& store = *list->store();
    // An edit that is not saved yet, made first so that its loss would be noticed.
    ASSERT_EQ(store.setItem(1, u"spmc", rt::Value("改")), 1);
    ASSERT_EQ(list->modify(QStringLiteral("lx.values='甲\t1/乙\t2/'")), QString());
    EXPECT_EQ(store.rowCount(), 2);
    EXPECT_EQ(store.item(1, u"spmc"), rt::Value("改"));
    // The row must still count as modified, or the edit would be missed when the list is saved.
    EXPECT_EQ(store.modifiedCount(), 1);
    // Columns count from 0 in this list, so 3 is lx, the fourth. The store has a definition of its
    // own to change; the library's one is compared below.
    EXPECT_EQ(store.definition().columns[3].codeTable.text(), "甲\t1/乙\t2/");
    // The definition as loaded stays as it was for every other list on it.
    EXPECT_EQ(lists.library().definition(QStringLiteral("d_props_layout"))->columns[3].codeTable.text(),
              "并且\t1/或者\t2/");
}

} // namespace
} // namespace rt::list::test
