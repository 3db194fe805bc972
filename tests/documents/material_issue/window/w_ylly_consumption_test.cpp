// The material issue's consumption table: what the issued products consume of their parts,
// from the bill of parts, and the hidden table's button.
#include "material_issue_fixture.h"

#include "list/store/list_store.h"

namespace {

using test::MaterialIssueFixture;

class MaterialIssueConsumption : public MaterialIssueFixture {
protected:
    void SetUp() override
    {
        MaterialIssueFixture::SetUp();
        // P1 takes 0.3333 of A and 1 of B; P2 takes 2 of A, then a row without part ends its bill
        // before C; P3's bill begins with a row without part.
        exec(QStringLiteral("INSERT INTO pjb (spdm, pjdm, yl) VALUES ('P1', 'A', 0.3333), ('P1', 'B', 1),"
                            " ('P2', 'A', 2), ('P2', '', 1), ('P2', 'C', 5), ('P3', NULL, 1), ('P3', 'D', 1)"));
    }

    static QString table(documents::material_issue::w_ylly& w)
    {
        QStringList rows;
        const rt::list::ListStore& t = *w.dw_5->store();
        for (int row = 1; row <= t.rowCount(); ++row) {
            QStringList cells;
            for (const char16_t* column : {u"djhm", u"spdm", u"sl", u"ywdjmx_ckdm", u"ywdjmx_wb1", u"ywdjmx_lx"})
                cells.append(t.item(row, column).toString());
            rows.append(cells.join(u'/'));
        }
        return rows.join(u',');
    }
};

TEST_F(MaterialIssueConsumption, PartsAddUpOverTheIssuedProducts)
{
    auto& w = openIssue();
    w.wf_calylhy(QStringLiteral("LY1"), QStringLiteral("P3"), rt::Decimal(4), 0);
    EXPECT_EQ(table(w), "");

    w.wf_calylhy(QStringLiteral("LY1"), QStringLiteral("P1"), rt::Decimal(2), 0);
    EXPECT_EQ(table(w), "LY1/A/0.667/01/P1/200,LY1/B/2.000/01/P1/200");

    // A part already there takes the later product and warehouse and keeps its number.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"ckdm", QStringLiteral("02")), 1);
    w.wf_calylhy(QStringLiteral("LY2"), QStringLiteral("P2"), rt::Decimal(1), 7);
    EXPECT_EQ(table(w), "LY1/A/2.667/02/P2/200,LY1/B/2.000/01/P1/200");

    // A quantity left empty counts as nothing.
    EXPECT_EQ(w.dw_5->store()->setItem(2, u"sl", rt::Value()), 1);
    w.wf_calylhy(QStringLiteral("LY1"), QStringLiteral("P1"), rt::Decimal(1), 0);
    EXPECT_EQ(w.dw_5->store()->item(2, u"sl").toString(), "1.000");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx_wlxh")), "0");
}

// The table's button shows it only for a saved state; its b_1 hides it. 增加 empties it.
TEST_F(MaterialIssueConsumption, TheTableShowsOnlyWithoutPendingEdits)
{
    auto& edited = openIssue();
    edited.markLinesChanged();
    click(edited, "cb_16");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    EXPECT_FALSE(edited.dw_5->isVisibleTo(edited.widget()));
    closeUnsaved(edited);

    auto& w = openIssue();
    click(w, "cb_16");
    EXPECT_TRUE(w.dw_5->isVisibleTo(w.widget()));
    w.wf_calylhy(QStringLiteral("LY1"), QStringLiteral("P1"), rt::Decimal(1), 0);
    click(w, "cb_1");
    EXPECT_FALSE(w.dw_5->isVisibleTo(w.widget()));
    EXPECT_EQ(w.dw_5->store()->rowCount(), 0);
}

// Saving an issue reads its consumption table again under its number: what was added and
// not stored goes, what is stored under the number shows.
TEST_F(MaterialIssueConsumption, SavingAnIssueReadsItsTableAgain)
{
    auto& w = openIssue();
    const QString djhm = test::number(w);
    exec(QStringLiteral("INSERT INTO ywdjmx_wlxh (djhm, spdm, sl, ckdm, wb1) VALUES ('%1', 'A', 2, '01', 'P1'),"
                        " ('LY9', 'B', 1, '01', 'P1')")
             .arg(djhm));
    w.wf_calylhy(QStringLiteral("LY1"), QStringLiteral("P1"), rt::Decimal(1), 0);
    ASSERT_EQ(w.dw_5->store()->rowCount(), 2);
    test::putLine(w, "P1", 1, 7);
    test::toDepartment(w);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(table(w), djhm + "/A/2.000/01/P1/200");
}

} // namespace
