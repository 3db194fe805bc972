// The reports' per-row sums take the indexes made for them: the balance sums read one
// partner's rows by partner and day. The statements stand here in the shape the reports
// bind them; EXPLAIN QUERY PLAN names the index SQLite picks.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string planOf(PlainDatabase& db, const std::string& sql)
{
    std::string plan;
    for (const auto& row : db.rows("EXPLAIN QUERY PLAN " + sql))
        plan += row.back() + "\n";
    return plan;
}

TEST(ReportIndexes, APartnersSumsReadItsRowsByPartnerAndDay)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    struct Case {
        const char* sql;
        const char* search;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases)
        EXPECT_NE(planOf(db, c.sql).find(c.search), std::string::npos) << c.sql << "\n" << planOf(db, c.sql);
}

} // namespace
