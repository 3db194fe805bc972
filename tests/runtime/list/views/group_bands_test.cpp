// A banded list on screen: the trailer of each group follows its rows with the group's
// totals, the summary follows the last, as the report prints them.
#include "sales_lists.h"

#include "list/store/list_store.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace rt::list::test {
namespace {

class GroupBands : public SalesLists {
protected:
    // "name=text" of every text and field shown under the headings, from the top down, a
    // band a line.
    static QString shownTexts(const ListControl& list)
    {
        QWidget* shown = list.presenterWidget();
        std::vector<std::pair<int, QString>> found;
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            if (label->isHidden() || label->objectName().endsWith(u"_t"))
                continue;
            found.emplace_back(label->mapTo(shown, QPoint(0, 0)).y(), label->objectName() + u'=' + label->text());
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QString texts;
        for (size_t i = 0; i < found.size(); ++i)
            texts += (i == 0 ? QString() : found[i].first == found[i - 1].first ? QStringLiteral(" ") : QStringLiteral("\n"))
                + found[i].second;
        return texts;
    }
};

TEST_F(GroupBands, EachPartnersSubtotalFollowsItsRowsAndTheTotalEndsTheList)
{
    db.library().addFolder(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/report/data"));
    ListControl list(QStringLiteral("dw_1"), {0, 0, 2000, 1400});
    ASSERT_EQ(list.setDataObject(db.library(), QStringLiteral("d_partner_totals")), 1);
    list.resize(700, 500);
    list.show();
    ASSERT_EQ(list.store()->rowCount(), 3);
    EXPECT_EQ(shownTexts(list), QString::fromUtf8("unit=一号店 spmc=诺基亚 sl=1 je=100.00\n"
                                                  "unit=一号店 spmc=华为 sl=3 je=90.00\n"
                                                  "t_2=小计 compute_1=4 compute_2=190.00\n"
                                                  "unit=二号店 spmc=小米 sl=2 je=200.00\n"
                                                  "t_2=小计 compute_1=2 compute_2=200.00\n"
                                                  "t_3=总计 compute_3=6 compute_4=390.00"))
        << shownTexts(list).toStdString();
    // The subtotal of 一号店 stands between its last row and the row of 二号店.
    QWidget* shown = list.presenterWidget();
    std::vector<int> subtotals;
    for (const QLabel* label : shown->findChildren<QLabel*>(QStringLiteral("t_2")))
        subtotals.push_back(label->mapTo(shown, QPoint(0, 0)).y());
    std::sort(subtotals.begin(), subtotals.end());
    ASSERT_EQ(subtotals.size(), 2u);
    EXPECT_GE(subtotals[0], list.objectRect(2, u"spmc").bottom());
    EXPECT_LT(subtotals[0], list.objectRect(3, u"spmc").top());
    EXPECT_GE(subtotals[1], list.objectRect(3, u"spmc").bottom());

    // A row that moves into the other partner's group moves its amount into that subtotal.
    ASSERT_EQ(list.store()->setItem(2, u"unit", rt::Value(QStringLiteral("二号店"))), 1);
    EXPECT_EQ(shownTexts(list), QString::fromUtf8("unit=一号店 spmc=诺基亚 sl=1 je=100.00\n"
                                                  "t_2=小计 compute_1=1 compute_2=100.00\n"
                                                  "unit=二号店 spmc=华为 sl=3 je=90.00\n"
                                                  "unit=二号店 spmc=小米 sl=2 je=200.00\n"
                                                  "t_2=小计 compute_1=5 compute_2=290.00\n"
                                                  "t_3=总计 compute_3=6 compute_4=390.00"))
        << shownTexts(list).toStdString();
}

// In a view too low for every band, scrolling to the last row brings it into sight with
// the subtotal under it.
TEST_F(GroupBands, TheLastRowScrolledToShowsAboveItsSubtotal)
{
    db.library().addFolder(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/report/data"));
    ListControl list(QStringLiteral("dw_1"), {0, 0, 2000, 400});
    ASSERT_EQ(list.setDataObject(db.library(), QStringLiteral("d_partner_totals")), 1);
    list.resize(700, 90);
    list.show();
    ASSERT_EQ(list.scrollToRow(3), 1);
    const QRect last = list.objectRect(3, u"spmc");
    ASSERT_FALSE(last.isEmpty());
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), list.height());
    int lowest = -1;
    for (const QLabel* label : list.presenterWidget()->findChildren<QLabel*>(QStringLiteral("t_2")))
        lowest = std::max(lowest, label->mapTo(&list, QPoint(0, 0)).y());
    EXPECT_GE(lowest, last.bottom());
}

} // namespace
} // namespace rt::list::test
