// The department column of the material report comes to a database made before it, with
// every department kept.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(MaterialReportSchema, AnOlderDatabaseGetsTheReportOrderWithItsDepartments)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchemaWithout("291_material_report.sql"), "");
    // The later files' views over bmxx come after the rebuild, as in a real upgrade.
    ASSERT_EQ(db.exec("DROP VIEW v_ckd_cx"), "");
    ASSERT_EQ(db.exec("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '搅拌站', 'a'), ('002', '车队', 'b')"), "");
    std::ifstream file(std::string(SCHEMA_DIR) + "/291_material_report.sql");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_EQ(db.exec(text.str()), "");
    EXPECT_EQ(db.rows("SELECT bmdm, bmmc, gsdm, tjxh FROM bmxx ORDER BY bmdm"),
              (std::vector<std::vector<std::string>>{{"001", "搅拌站", "a", "NULL"}, {"002", "车队", "b", "NULL"}}));
    EXPECT_EQ(db.exec("UPDATE bmxx SET tjxh = 1 WHERE bmdm = '002'"), "");
}

} // namespace
