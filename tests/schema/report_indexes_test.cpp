// The reports' per-row sums take the indexes made for them: the balance sums read one
// partner's rows by partner and day, the material report's department sums a month's issue
// notes by their day's text. The statements stand here in the shape the reports bind them;
// EXPLAIN QUERY PLAN names the index SQLite picks.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

struct Case {
    const char* sql;
    const char* search;
};

std::string planOf(PlainDatabase& db, const std::string& sql)
{
    std::string plan;
    for (const auto& row : db.rows("EXPLAIN QUERY PLAN " + sql))
        plan += row.back() + "\n";
    return plan;
}

// Each statement's plan on the whole schema holds its expected searches.
void expectPlans(std::initializer_list<Case> cases)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    for (const Case& c : cases)
        EXPECT_NE(planOf(db, c.sql).find(c.search), std::string::npos) << c.sql << "\n" << planOf(db, c.sql);
}

TEST(ReportIndexes, APartnersSumsReadItsRowsByPartnerAndDay)
{
    expectPlans({
        {"SELECT sum(ysje), sum(yfje) FROM v_ywdj WHERE orderno = ?1 AND rq >= ?2 AND rq < ?3 AND lx NOT IN (20, 3, 4)",
         "SEARCH ywdj USING INDEX ywdj_orderno_rq (orderno=? AND rq>? AND rq<?)"},
        {"SELECT sum(ysje), sum(yfje) FROM v_ywdj WHERE orderno = ?1 AND rq IS NOT NULL AND rq < ?2"
         " AND lx NOT IN (20, 3, 4)",
         "SEARCH ywdj USING INDEX ywdj_orderno_rq (orderno=? AND rq>? AND rq<?)"},
        {"SELECT sum(skje), sum(fkje) FROM xjdj WHERE orderno = ?1 AND rq IS NOT NULL AND rq < ?2"
         " AND xjdjhm NOT LIKE 'THXSK%' AND xjdjhm NOT LIKE 'THJHK%'",
         "SEARCH xjdj USING INDEX xjdj_orderno_rq (orderno=? AND rq>? AND rq<?)"},
        {"SELECT sum(skje), sum(fkje) FROM xjdj WHERE orderno = ?1 AND rq < ?2"
         " AND xjdjhm NOT LIKE 'THXSK%' AND xjdjhm NOT LIKE 'THJHK%'",
         "SEARCH xjdj USING INDEX xjdj_orderno_rq (orderno=? AND rq<?)"},
    });
}

TEST(ReportIndexes, TheDepartmentSumsReadAMonthsIssueNotesByTheirDay)
{
    expectPlans({
        {"SELECT SUM(sl) FROM v_ckd WHERE yldm = ?1 AND gsdm = ?2 AND replace(substr(rq, 1, 10), '-', '.') >= ?3"
         " AND replace(substr(rq, 1, 10), '-', '.') <= ?4 AND bmdm = ?5",
         "SEARCH ckd USING COVERING INDEX ckd_bmdm_day (bmdm=? AND gsdm=? AND <expr>>? AND <expr><?)\n"
         "SEARCH ckdmx USING COVERING INDEX ckdmx_ckdh_yldm (ckdh=? AND yldm=?)"},
        {"SELECT SUM(sl) FROM v_ckd_cx WHERE flmc = ?1 AND gsdm = ?2 AND replace(substr(rq, 1, 10), '-', '.') >= ?3"
         " AND replace(substr(rq, 1, 10), '-', '.') <= ?4 AND bmmc = ?5",
         "SEARCH ckd USING COVERING INDEX ckd_day (gsdm=? AND <expr>>? AND <expr><?)"},
    });
}

} // namespace
