// The lists of entries below the splitter: an entry is found by its label and tests the
// right of its menu entry; clicks beside the entries and on blank entries do nothing.
#include "page_fixture.h"

#include "app/pages/page_entry_list.h"

#include <optional>

namespace app::test {
namespace {

// One row per entry. Page and window are plain Latin-1 class names, converted with fromLatin1
// where they are used; label and right carry Chinese text and so are QStrings.
struct EntryCase {
    const char* page;
    QString label;
    // Empty means that the entry opens without a grant, and the refusal half of the test is
    // skipped. The text may differ from the label: 客户对帐单 is opened by the right 客户对帐单0.
    std::optional<QString> right;
    const char* window;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase; without it a failing row would be printed as raw bytes.
void PrintTo(const EntryCase& entry, std::ostream* out)
{
    *out << entry.page << " " << entry.label.toStdString();
}

// The point is in viewport coordinates, so events for it go to list->viewport() and not to the
// list itself.
QPoint entryCentre(PageEntryList* list, const QString& label)
{
    const QList<QListWidgetItem*> found = list->findItems(label, Qt::MatchExactly);
    // EXPECT, since an ASSERT cannot stand in a function that returns a value. A missing label
    // gives a null point; of two equal labels the first is used, and the test fails in both cases.
    EXPECT_EQ(found.size(), 1) << label.toStdString();
    return found.isEmpty() ? QPoint() : list->visualItemRect(found.first()).center();
}

// The page is dereferenced at once, so it must not be null.
PageEntryList* listOf(NavigationPage* page)
{
    return page->control<PageEntryList>(QStringLiteral("lv_1"));
}

// PageFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PageEntries : public PageFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PageEntries, OpenOnlyUnderTheirRight)
{
    const EntryCase& entry = GetParam();
    PageEntryList* list = listOf(openPage(QString::fromLatin1(entry.page)));
    ASSERT_NE(list, nullptr);
    const QPoint at = entryCentre(list, entry.label);
    if (entry.right) {
        click(list->viewport(), at);
        // Comparing the whole list also proves that the click raised exactly one message. The
        // expected text has two spaces before 的权限!.
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你没有 ") + *entry.right + QStringLiteral("  的权限!")});
        EXPECT_EQ(openedCount(), 0);
        // The page stays open while the right is added, so the next click succeeds only if the
        // right is looked up at the click and not when the page was opened.
        grant(*entry.right);
    }
    // The second click for an entry with a right, the first and only one for an entry without.
    click(list->viewport(), at);
    EXPECT_TRUE(isOpen(QString::fromLatin1(entry.window)));
    EXPECT_EQ(openedCount(), 1);
}

// Label and right are listed apart because they need not agree: 应收,应付表 is opened by 应收应付报表0.
// w_dqdj appears twice, since two pages offer it under the same right.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageEntries,
    ::testing::Values(EntryCase{"w_display_j", QStringLiteral("其它基础信息设置"), QStringLiteral("其它信息"), "w_brelundsz"},
                      EntryCase{"w_display_j", QStringLiteral("产地信息"), std::nullopt, "w_cd"},
                      EntryCase{"w_display_j", QStringLiteral("商品类别"), QStringLiteral("商品类别"), "w_splbsz"},
                      EntryCase{"w_display_jh", QStringLiteral("进货调价查询"), QStringLiteral("进货调价查询"), "w_cx_jhtj"},
                      EntryCase{"w_display_jh", QStringLiteral("到期单据提醒"), QStringLiteral("到期单据提醒"), "w_dqdj"},
                      EntryCase{"w_display_kc", QStringLiteral("库存明细帐查询"), QStringLiteral("库存明细帐查询"), "w_sfcmx_v"},
                      EntryCase{"w_display_xs", QStringLiteral("到期单据提醒"), QStringLiteral("到期单据提醒"), "w_dqdj"},
                      EntryCase{"w_display_xs", QStringLiteral("销售排行"), QStringLiteral("销售排行"), "w_xsph"},
                      EntryCase{"w_display_cw", QStringLiteral("客户对帐单"), QStringLiteral("客户对帐单0"), "w_skjsmxb"},
                      EntryCase{"w_display_cw", QStringLiteral("应收,应付表"), QStringLiteral("应收应付报表0"), "w_yfkbb_ysk"}));

// The windows whose only way in is a page's entry, each from every page that offers it.
INSTANTIATE_TEST_SUITE_P(
    OnlyWaysIn, PageEntries,
    ::testing::Values(EntryCase{"w_display_kc", QStringLiteral("成品拆分"), QStringLiteral("成品拆分"), "w_cpcf"},
                      EntryCase{"w_display_kc", QStringLiteral("成品组装"), QStringLiteral("成品组装"), "w_cpzz"},
                      EntryCase{"w_display_cw", QStringLiteral("现金流水帐"), QStringLiteral("现金流水帐"), "w_xjlsz"},
                      EntryCase{"w_display_cw", QStringLiteral("付款查询"), QStringLiteral("付款查询"), "w_cx_fk"},
                      EntryCase{"w_display_xs", QStringLiteral("外出服务记录"), QStringLiteral("外出服务记录"), "w_shfw"},
                      EntryCase{"w_display_xs", QStringLiteral("销售收款单打印"), std::nullopt, "w_xssk"},
                      EntryCase{"w_display_wx", QStringLiteral("外出服务记录"), QStringLiteral("外出服务记录"), "w_shfw"},
                      EntryCase{"w_display_wx", QStringLiteral("销售收款单打印"), std::nullopt, "w_xssk"},
                      EntryCase{"w_display_jh", QStringLiteral("进货付款单打印"), std::nullopt, "w_cgfk"}));

TEST_F(PageFixture, AClickBesideTheEntriesOrOnABlankOneDoesNothing)
{
    // Messages and opened windows add up over the three pages, so one check after the loop covers
    // them all.
    for (const char* name : {"w_display_jh", "w_display_cw", "w_display_xs"}) {
        PageEntryList* list = listOf(openPage(QString::fromLatin1(name)));
        ASSERT_NE(list, nullptr);
        // Two pixels inside the bottom right corner of the viewport, where a list that does not
        // fill its area has no entry.
        const QPoint beside(list->viewport()->width() - 2, list->viewport()->height() - 2);
        // Guards the premise: if the entries ever reached this corner, the clicks below would hit
        // one and the test would no longer be about empty space.
        ASSERT_EQ(list->itemAt(beside), nullptr) << name;
        click(list->viewport(), beside);
        doubleClick(list->viewport(), beside);
        // The blank entry is reached by its position, the fifth item, because it has no label to
        // search for.
        if (QString::fromLatin1(name) == u"w_display_cw")
            click(list->viewport(), list->visualItemRect(list->item(4)).center());
    }
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_EQ(openedCount(), 0);
}

TEST_F(PageFixture, ListsOfBlankEntriesOpenNothing)
{
    for (const char* name : {"w_display_c", "w_display_xz"}) {
        PageEntryList* list = listOf(openPage(QString::fromLatin1(name)));
        ASSERT_NE(list, nullptr);
        // One doubleClick sends a press, a release, a double click and a release, so a handler on
        // any of these events would show itself here.
        for (int i = 0; i < list->count(); ++i)
            doubleClick(list->viewport(), list->visualItemRect(list->item(i)).center());
        click(list->viewport(), {5, 5});
    }
    // The repair page lists only the two windows nothing else opens.
    EXPECT_EQ(listOf(openPage(QStringLiteral("w_display_wx")))->count(), 2);
    // Also covers the repair page opened just above: opening a page must raise no message and open
    // no work window.
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_EQ(openedCount(), 0);
}

// Each page's list draws its labels in its own size; the two pages of blank entries hold
// exactly their blank labels, without pictures. (The faces all resolve to the installed CJK
// face here, so only the size tells them apart.)
TEST_F(PageFixture, EachListHasItsSizeAndLabels)
{
    // A row gives the expected point size and, for a page of blank entries, the exact labels in
    // order.
    struct ListCase {
        const char* page;
        int points;
        QStringList blankLabels;   // empty: a page of real entries
    };
    // An empty label and a single space are different values here: the four entries of w_display_c
    // must read "", " ", " ", "" in that order.
    const ListCase cases[] = {
        {"w_display_c", 9, {"", " ", " ", ""}},
        {"w_display_xz", 11, {"", ""}},
        {"w_display_j", 10, {}},
        {"w_display_xs", 10, {}},
    };
    for (const ListCase& c : cases) {
        PageEntryList* list = listOf(openPage(QString::fromLatin1(c.page)));
        ASSERT_NE(list, nullptr) << c.page;
        EXPECT_EQ(list->font().pointSize(), c.points) << c.page;
        // For a page of real entries only the font size is compared.
        if (c.blankLabels.isEmpty())
            continue;
        QStringList labels;
        for (int i = 0; i < list->count(); ++i) {
            labels << list->item(i)->text();
            EXPECT_TRUE(list->item(i)->icon().isNull()) << c.page << " " << i;
        }
        // Compares number, order and text together, so an added or missing blank entry fails as
        // well.
        EXPECT_EQ(labels, c.blankLabels) << c.page;
    }
}

TEST_F(PageFixture, TheEntryUnderThePointerIsSelected)
{
    PageEntryList* list = listOf(openPage(QStringLiteral("w_display_xs")));
    // No button is held during the move, so the selection below comes from the pointer alone, and
    // the count at the end shows that hovering opens nothing.
    moveOver(list->viewport(), entryCentre(list, QStringLiteral("销售利润")));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("销售利润"));
    EXPECT_EQ(openedCount(), 0);
}

// The labels of the basic-information page are all underlined; the other pages underline a
// label only while the pointer is over it.
TEST_F(PageFixture, TheBasicInformationPageUnderlinesEveryLabelTheOthersTheOneUnderThePointer)
{
    // Returns the labels drawn underlined, in list order. An item with a font of its own in
    // FontRole is judged by that font, any other by the font of the list, so both ways of
    // underlining are seen.
    const auto underlined = [](PageEntryList* list) {
        QStringList labels;
        for (int i = 0; i < list->count(); ++i) {
            const QVariant own = list->item(i)->data(Qt::FontRole);
            if ((own.isValid() ? own.value<QFont>() : list->font()).underline())
                labels << list->item(i)->text();
        }
        return labels;
    };
    PageEntryList* basic = listOf(openPage(QStringLiteral("w_display_j")));
    // As many underlined labels as entries means that none is left out.
    EXPECT_EQ(underlined(basic).size(), basic->count());
    for (const char* name : {"w_display_jh", "w_display_xs"}) {
        PageEntryList* list = listOf(openPage(QString::fromLatin1(name)));
        EXPECT_TRUE(underlined(list).isEmpty()) << name;
        // Items 1 and 2 need labels that are unique in their list, because entryCentre looks them
        // up by text.
        const QString label = list->item(1)->text();
        moveOver(list->viewport(), entryCentre(list, label));
        EXPECT_EQ(underlined(list), QStringList{label}) << name;
        // Straight from one entry to the next, with no empty space between: the first must lose
        // its underline as the second gains it.
        moveOver(list->viewport(), entryCentre(list, list->item(2)->text()));
        EXPECT_EQ(underlined(list), QStringList{list->item(2)->text()}) << name;
        // The pointer is still inside the viewport but over no entry, so the underline must go on
        // a plain move, without a leave event.
        moveOver(list->viewport(), {list->viewport()->width() - 2, list->viewport()->height() - 2});
        EXPECT_TRUE(underlined(list).isEmpty()) << name;
    }
}

TEST_F(PageFixture, ADoubleClickOnAnEntryActsOnce)
{
    PageEntryList* list = listOf(openPage(QStringLiteral("w_display_kc")));
    const QPoint at = entryCentre(list, QStringLiteral("库存报警"));
    // The helper presses the button twice at this point. Exactly one message is expected, so the
    // second press must not act again.
    doubleClick(list->viewport(), at);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你没有 库存报警  的权限!")});
    grant(QStringLiteral("库存报警"));
    doubleClick(list->viewport(), at);
    EXPECT_TRUE(isOpen(QStringLiteral("w_kcbj")));
    // Still the one refusal from before the grant; the second double click added none.
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);
}

} // namespace
} // namespace app::test
