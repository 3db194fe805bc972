// The material-issue window's opening, its number rule and the header's edits.
#include "material_issue_fixture.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

namespace {

using test::MaterialIssueFixture;
using test::number;

class MaterialIssueOpen : public MaterialIssueFixture {};

TEST_F(MaterialIssueOpen, OpensOnANewIssueOfTheWorkingDay)
{
    auto& w = openIssue();
    const rt::list::ListStore& header = *w.dw_1->store();
    EXPECT_EQ(w.title(), "原料领用");
    EXPECT_EQ(number(w), "LY_140411001");
    EXPECT_EQ(header.item(1, u"lx").toInteger(), 44);
    EXPECT_EQ(header.item(1, u"orderno").toString(), "zzsys");
    EXPECT_EQ(header.item(1, u"ckdm").toString(), "01");
    EXPECT_EQ(header.item(1, u"qk").toString(), "现款销售");
    EXPECT_EQ(header.item(1, u"kpqk").toString(), "收据");
    EXPECT_TRUE(header.item(1, u"je").toDecimal().isZero());
    const QDateTime day(QDate(2014, 4, 11), QTime(0, 0));
    EXPECT_EQ(header.item(1, u"rq").toDateTime(), day);
    EXPECT_EQ(header.item(1, u"qx").toDateTime(), day);
    EXPECT_EQ(header.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    EXPECT_EQ(w.ld_rq, QDate(2014, 4, 11));
    for (const char* name : {"dw_3", "dw_4", "dw_5", "dw_6", "cbx_1", "cbx_2", "cb_15", "cb_16", "st_1", "st_xy"})
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
    for (const char* name : {"dw_1", "dw_2", "cb_1", "cb_5", "cb_6", "cb_14", "cb_17", "cb_18", "cb_9", "cb_8", "cb_10",
                             "cb_13"})
        EXPECT_TRUE(w.control(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

} // namespace
