// The schema files: carried in the program as they stand in the source folder, and plain
// enough for the sqlite3 command-line shell.
#include "plain_database.h"
#include "schema_files.h"

#include "db/schema_installer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Walks both lists by position, so a file missing from the program, one out of order and one whose
// text differs each fail here. schemaFilePaths() sorts by file name, which makes that order the
// one the carried list has to follow.
TEST(SchemaFiles, CarriedInFileNameOrder)
{
    const auto carried = schema::files();
    const std::vector<std::string> paths = schemaFilePaths();
    // With no file found and none carried, the loop below would compare nothing and the test would
    // pass.
    ASSERT_FALSE(paths.empty());
    // Asserted rather than expected, because the loop runs to paths.size() and indexes carried
    // with it. The cast is there because Qt's sizes are signed and the vector's are not.
    ASSERT_EQ(carried.size(), static_cast<qsizetype>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // A carried name has no folder, so the path is cut down to its last part before the two
        // are compared.
        EXPECT_EQ(carried[i].first.toStdString(), std::filesystem::path(paths[i]).filename().string());
        EXPECT_EQ(carried[i].second.toStdString(), readTextFile(paths[i]));
    }
}

// The checksums made by the build are those a database records of the carried texts:
// a start that compares them finds every file held where the texts would.
TEST(SchemaFiles, ChecksumsMadeAtBuildAreThoseOfTheCarriedTexts)
{
    // Both lists are pairs with the file name first; the second part is the text in one and its
    // checksum in the other. They are matched by position, so the order must agree as well as the
    // values.
    const auto carried = schema::files();
    const auto checksums = schema::checksums();
    // Stops the test on unequal lengths, since the loop indexes checksums with positions of
    // carried.
    ASSERT_EQ(checksums.size(), carried.size());
    for (qsizetype i = 0; i < carried.size(); ++i) {
        EXPECT_EQ(checksums[i].first, carried[i].first);
        // The checksum is worked out afresh from the carried text with rt::schemaChecksum, so a
        // changed text or a changed algorithm shows up against the value made by the build.
        EXPECT_EQ(checksums[i].second, rt::schemaChecksum(carried[i].second)) << carried[i].first.toStdString();
    }
}

// Feeds each file to its own run of the shell on one database file, then opens that file through
// PlainDatabase and checks what it holds. Only the database file links the runs: a temporary
// object or a connection setting made by one script is gone when the next starts.
TEST(SchemaFiles, ApplyThroughSqliteShell)
{
    const std::string shell = SQLITE3_SHELL;
    // An empty path skips the test instead of failing it, so a machine without the shell can still
    // run the suite.
    if (shell.empty())
        GTEST_SKIP() << "no sqlite3 shell installed";
    // Declared before db, so it is destroyed after it: the folder and its files go only once the
    // PlainDatabase object is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string database = dir.filePath("shell.db").toStdString();
    const std::string errors = dir.filePath("errors.txt").toStdString();

    for (const std::string& path : schemaFilePaths()) {
        // With -bail the shell stops at the first error instead of running the rest of the script.
        // The redirection 2> empties errors.txt at each run, so the text read below belongs to
        // this file alone.
        const std::string command =
            "'" + shell + "' -bail '" + database + "' < '" + path + "' 2> '" + errors + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << path;
        // Checked besides the exit status, so a message printed by a run that still ended with 0
        // fails too.
        EXPECT_EQ(readTextFile(errors), "") << path;
    }

    // applySchema() is not called on this connection: everything found below was put there by the
    // shell.
    PlainDatabase db(database);
    // Sorted as the query sorts, by type and then by name in byte order, which puts LOG before the
    // lower-case names. A new table, trigger or view has to be entered at its sorted place;
    // indexes are not selected and need no entry.
    const std::vector<std::vector<std::string>> expected = {
        {"table", "LOG"},
        {"table", "bmxx"},
        {"table", "cd"},
        {"table", "ckd"},
        {"table", "ckdb"},
        {"table", "ckdmx"},
        {"table", "ckxx"},
        {"table", "cpxx"},
        {"table", "dqdm"},
        {"table", "dwxx"},
        {"table", "fgsxx"},
        {"table", "fwjl"},
        {"table", "fykm"},
        {"table", "fzxx"},
        {"table", "gysxx"},
        {"table", "htb"},
        {"table", "htsp"},
        {"table", "hydm"},
        {"table", "jdht"},
        {"table", "jldw"},
        {"table", "jshzb"},
        {"table", "kctz"},
        {"table", "key_guard"},
        {"table", "key_guard_breach"},
        {"table", "khlb"},
        {"table", "khxx"},
        {"table", "mrscb"},
        {"table", "password"},
        {"table", "pjb"},
        {"table", "qckc"},
        {"table", "qcyhzh"},
        {"table", "qcysk"},
        {"table", "qxb"},
        {"table", "skfs"},
        {"table", "sndm"},
        {"table", "sntd"},
        {"table", "spdl"},
        {"table", "spkc"},
        {"table", "spxl"},
        {"table", "spxx"},
        {"table", "t_scbb_flhz"},
        {"table", "t_sntdyb"},
        {"table", "t_snzb"},
        {"table", "t_yfkbb"},
        {"table", "t_ylkcbb"},
        {"table", "xjdj"},
        {"table", "ygxx"},
        {"table", "yhda"},
        {"table", "yhzh"},
        {"table", "yldj"},
        {"table", "ylfl"},
        {"table", "ylxx"},
        {"table", "ywdj"},
        {"table", "ywdjmx"},
        {"table", "ywdjmx_wlxh"},
        {"table", "ywyxx"},
        {"table", "zgd"},
        {"table", "zgdmx"},
        {"trigger", "ckxx_in_use_delete"},
        {"trigger", "ckxx_in_use_update"},
        {"trigger", "dqdm_in_use_delete"},
        {"trigger", "dqdm_in_use_update"},
        {"trigger", "hydm_in_use_delete"},
        {"trigger", "hydm_in_use_update"},
        {"trigger", "jdht_lines_delete"},
        {"trigger", "khlb_in_use_delete"},
        {"trigger", "khlb_in_use_update"},
        {"trigger", "spdl_in_use_delete"},
        {"trigger", "spdl_in_use_update"},
        {"trigger", "spxx_in_use_delete"},
        {"trigger", "spxx_in_use_update"},
        {"trigger", "spxx_stock_in_use_delete"},
        {"trigger", "spxx_stock_in_use_update"},
        {"trigger", "v_ywdj_cbdj"},
        {"trigger", "xjdj_number_insert"},
        {"trigger", "xjdj_number_update"},
        {"trigger", "yhda_in_use_delete"},
        {"trigger", "yhda_in_use_update"},
        {"trigger", "yhzh_in_use_delete"},
        {"trigger", "yhzh_in_use_update"},
        {"trigger", "ylfl_in_use_delete"},
        {"trigger", "ylfl_in_use_update"},
        {"trigger", "ylxx_in_use_delete"},
        {"trigger", "ylxx_in_use_update"},
        {"trigger", "ywdj_lines_delete"},
        {"trigger", "ywdj_lines_renumber"},
        {"trigger", "ywdjmx_del"},
        {"trigger", "ywdjmx_insert"},
        {"trigger", "ywdjmx_update"},
        {"trigger", "ywyxx_in_use_delete"},
        {"trigger", "ywyxx_in_use_update"},
        {"view", "v_ckd"},
        {"view", "v_ckd_cx"},
        {"view", "v_cx_ywdj"},
        {"view", "v_dj_yw"},
        {"view", "v_jylc"},
        {"view", "v_mc"},
        {"view", "v_mrscb"},
        {"view", "v_mrscb_dwgc"},
        {"view", "v_mrscb_dwgc_fck"},
        {"view", "v_mrscb_tb"},
        {"view", "v_scbb"},
        {"view", "v_scbb_fck"},
        {"view", "v_xjdj"},
        {"view", "v_xs_tb"},
        {"view", "v_ywdj"},
    };
    // The name filter leaves out SQLite's own tables, such as sqlite_sequence, which appears with
    // the first AUTOINCREMENT table.
    EXPECT_EQ(db.rows("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'trigger', 'view')"
                      " AND name NOT LIKE 'sqlite%' ORDER BY type, name"),
              expected);
    // Rows the scripts insert must arrive too, and the second key shows that text beyond ASCII
    // passes through the shell unchanged. A null reads as "NULL" here.
    EXPECT_EQ(db.rows("SELECT orderno, bz FROM yhda ORDER BY orderno"),
              (std::vector<std::vector<std::string>>{{"zzsys", "V8.M.4"}, {"零售", "NULL"}}));
}

} // namespace
