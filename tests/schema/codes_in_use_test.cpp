// Codes that other rows use cannot be deleted or recoded while foreign keys are
// enforced; the refusal is SQLite's foreign-key error, which the program reports as 547.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Checks which rows hold a code against deletion or recoding, with one GuardCase per kind of use
// run through two parameterized tests. SetUp applies the schema and stores codes that nothing uses
// yet; a test then runs the use and the statement, and compares the text exec returns, which is
// empty on success. With foreign keys on the statement must be refused, on a connection left as it
// was opened it must pass. The plain tests after them cover zero balances, empty or null codes,
// updates that keep the code, and records that name codes without a row.
const std::string kForeignKeyError = "FOREIGN KEY constraint failed";

// The two SQL texts are a pair: statement has to pass on the rows of SetUp alone and be refused
// once use has run. PartnerOfADocument, for instance, deletes partner 0001, which goes through
// until document D1 names it.
struct GuardCase
{
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // it must be unique among the cases and hold only letters, digits or underscores.
    std::string name;
    std::string use;        // the row that uses the code
    std::string statement;  // deletes or recodes the code
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of GuardCase.
void PrintTo(const GuardCase& guardCase, std::ostream* out)
{
    *out << guardCase.name;
}

class CodesInUse : public ::testing::TestWithParam<GuardCase>
{
protected:
    // Leaves the foreign-key setting alone, because the tests differ in it. The asserts are fatal:
    // when one fails here, GoogleTest skips the test body.
    void SetUp() override
    {
        ASSERT_EQ(db.applySchema(), "");
        // The rows keep each guarded code unused at the start: product P1 belongs to zzsys and not
        // to 0001, and material A1 sits in category 09 so that 01 stays free. The account code is
        // ZH'01, its quote doubled in SQL, so a code containing a quote is tried too.
        ASSERT_EQ(db.exec("INSERT INTO yhda (orderno, unit) VALUES ('0001', '甲');"
                          "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
                          "INSERT INTO spxx (spdm, orderno) VALUES ('P1', 'zzsys');"
                          "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库');"
                          "INSERT INTO yhzh (zh, zhmc) VALUES ('ZH''01', '工行');"
                          "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三');"
                          "INSERT INTO dqdm (dqdm, dqmc) VALUES ('001', '华东');"
                          "INSERT INTO khlb (lbdm, lbmc) VALUES ('001', '批发');"
                          "INSERT INTO hydm (hydm, hymc) VALUES ('001', '零售');"
                          "INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('09', '其他');"
                          "INSERT INTO ylxx (yldm, ylmc, fldm) VALUES ('A1', '水泥', '09');"),
                  "");
    }

    std::string remaining(const std::string& statement)
    {
        return db.rows("SELECT count(*) FROM key_guard_breach")[0][0] + " breach rows after " + statement;
    }

    PlainDatabase db;
};

// The statement passes before the use and fails after it, which shows that the use alone causes
// the refusal and that no row of SetUp does.
TEST_P(CodesInUse, AreRefusedWhileForeignKeysAreOn)
{
    const GuardCase& guardCase = GetParam();
    ASSERT_EQ(db.exec("PRAGMA foreign_keys = ON"), "");
    // Unused, the code goes; the test then runs again on a fresh copy of the row.
    ASSERT_EQ(db.exec("SAVEPOINT unused"), "");
    EXPECT_EQ(db.exec(guardCase.statement), "") << "unused code refused";
    // ROLLBACK TO brings the deleted or recoded row back but keeps the savepoint; RELEASE removes
    // it and so ends the transaction. Without it the use and the second run would still be inside
    // that transaction.
    ASSERT_EQ(db.exec("ROLLBACK TO unused; RELEASE unused"), "");

    ASSERT_EQ(db.exec(guardCase.use), "");
    // The whole text is compared, so a refusal for another cause, such as a unique key or a
    // misspelled column, does not count.
    EXPECT_EQ(db.exec(guardCase.statement), kForeignKeyError);
    EXPECT_EQ(remaining(guardCase.statement), "0 breach rows after " + guardCase.statement);
}

// Relies on SQLite leaving foreign keys off on a new connection unless it was built otherwise. The
// same use and statement then both pass, so a code in use can go.
TEST_P(CodesInUse, AreNotGuardedWithoutForeignKeys)
{
    const GuardCase& guardCase = GetParam();
    ASSERT_EQ(db.exec(guardCase.use), "");
    EXPECT_EQ(db.exec(guardCase.statement), "");
    EXPECT_EQ(remaining(guardCase.statement), "0 breach rows after " + guardCase.statement);
}

// A new case needs a code that SetUp stores and leaves unused. Stock balances hold on either side
// of zero: 3, 0.5, -1 and -2 all lead to a refusal. An opening balance holds its partner when
// either amount is set, as 100 and 0 or 0 and 5 show. Opening stock differs from spkc:
// WarehouseOfOpeningStock is refused with a quantity of 0. Product X has no row, which leaves the
// warehouse as the one stored code that such a row uses.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodesInUse,
    ::testing::Values(
        GuardCase{"PartnerOfADocument", "INSERT INTO ywdj (djhm, orderno) VALUES ('D1', '0001')",
                  "DELETE FROM yhda WHERE orderno = '0001'"},
        GuardCase{"PartnerOfACashRow", "INSERT INTO xjdj (orderno) VALUES ('0001')",
                  "UPDATE yhda SET orderno = '0002' WHERE orderno = '0001'"},
        GuardCase{"MakerOfAProduct", "INSERT INTO spxx (spdm, orderno, spdl) VALUES ('P2', '0001', '01')",
                  "DELETE FROM yhda WHERE orderno = '0001'"},
        GuardCase{"ProductOfALine", "INSERT INTO ywdjmx (spdm, ckdm, lx, sl) VALUES ('P1', '02', 20, 1)",
                  "DELETE FROM spxx WHERE spdm = 'P1'"},
        GuardCase{"RecodedProductOfALine", "INSERT INTO ywdjmx (spdm, ckdm, lx, sl) VALUES ('P1', '02', 20, 1)",
                  "UPDATE spxx SET spdm = 'P9' WHERE spdm = 'P1'"},
        GuardCase{"ProductInStock", "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', 3)",
                  "DELETE FROM spxx WHERE spdm = 'P1'"},
        GuardCase{"RecodedProductOwedToStock", "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', -1)",
                  "UPDATE spxx SET spdm = 'P9' WHERE spdm = 'P1'"},
        GuardCase{"WarehouseOfALine", "INSERT INTO ywdjmx (spdm, ckdm, lx, sl) VALUES ('X', '02', 20, 1)",
                  "DELETE FROM ckxx WHERE ckdm = '02'"},
        GuardCase{"WarehouseOfAHeader", "INSERT INTO ywdj (djhm, ckdm) VALUES ('D1', '02')",
                  "UPDATE ckxx SET ckdm = '03' WHERE ckdm = '02'"},
        GuardCase{"MajorCategoryOfAProduct", "INSERT INTO spxx (spdm, spdl) VALUES ('P2', '01')",
                  "DELETE FROM spdl WHERE lbdm = '01'"},
        GuardCase{"MajorCategoryOfAMinorOne", "INSERT INTO spxl (spdl, lbdm) VALUES ('01', '001')",
                  "UPDATE spdl SET lbdm = '02' WHERE lbdm = '01'"},
        GuardCase{"WarehouseOfAStockBalance", "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', -2)",
                  "DELETE FROM ckxx WHERE ckdm = '02'"},
        GuardCase{"RecodedWarehouseOfAStockBalance", "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', 0.5)",
                  "UPDATE ckxx SET ckdm = '03' WHERE ckdm = '02'"},
        GuardCase{"AccountOfACashRow", "INSERT INTO xjdj (zh, fkje) VALUES ('ZH''01', 10)",
                  "DELETE FROM yhzh WHERE zh = 'ZH''01'"},
        GuardCase{"RecodedAccountOfACashRow", "INSERT INTO xjdj (zh, skje) VALUES ('ZH''01', 10)",
                  "UPDATE yhzh SET zh = '现金' WHERE zh = 'ZH''01'"},
        GuardCase{"PartnerOfAnOpeningBalance", "INSERT INTO qcysk (orderno, je, yfje) VALUES ('0001', 100, 0)",
                  "DELETE FROM yhda WHERE orderno = '0001'"},
        GuardCase{"RecodedPartnerOfAnOpeningBalance", "INSERT INTO qcysk (orderno, je, yfje) VALUES ('0001', 0, 5)",
                  "UPDATE yhda SET orderno = '0002' WHERE orderno = '0001'"},
        GuardCase{"AccountOfAnOpeningBalance", "INSERT INTO qcyhzh (zh, je) VALUES ('ZH''01', 10)",
                  "DELETE FROM yhzh WHERE zh = 'ZH''01'"},
        GuardCase{"RecodedAccountOfAnOpeningBalance", "INSERT INTO qcyhzh (zh, je) VALUES ('ZH''01', 10)",
                  "UPDATE yhzh SET zh = '现金' WHERE zh = 'ZH''01'"},
        GuardCase{"ProductOfOpeningStock", "INSERT INTO qckc (spdm, ckdm, sl) VALUES ('P1', 'X', 1)",
                  "DELETE FROM spxx WHERE spdm = 'P1'"},
        GuardCase{"ProductOfATransferRecord", "INSERT INTO ckdb (djhm, spdm) VALUES ('CKDB20140411001', 'P1')",
                  "UPDATE spxx SET spdm = 'P9' WHERE spdm = 'P1'"},
        GuardCase{"ProductOfAnAdjustment", "INSERT INTO kctz (djhm, spdm) VALUES ('KCTZ20140411001', 'P1')",
                  "DELETE FROM spxx WHERE spdm = 'P1'"},
        GuardCase{"PartnerOfAServiceRecord", "INSERT INTO fwjl (djhm, orderno) VALUES ('FW1', '0001')",
                  "DELETE FROM yhda WHERE orderno = '0001'"},
        GuardCase{"RecodedPartnerOfAServiceRecord", "INSERT INTO fwjl (djhm, orderno) VALUES ('FW1', '0001')",
                  "UPDATE yhda SET orderno = '0009' WHERE orderno = '0001'"},
        GuardCase{"ProductOfAServiceRecord", "INSERT INTO fwjl (djhm, cpdm) VALUES ('FW1', 'P1')",
                  "DELETE FROM spxx WHERE spdm = 'P1'"},
        GuardCase{"ProductOfAContractLine", "INSERT INTO htsp (htno, spdm) VALUES ('HT1', 'P1')",
                  "DELETE FROM spxx WHERE spdm = 'P1'"},
        GuardCase{"RecodedProductOfAContractLine", "INSERT INTO htsp (htno, spdm) VALUES ('HT1', 'P1')",
                  "UPDATE spxx SET spdm = 'P9' WHERE spdm = 'P1'"},
        GuardCase{"WarehouseOfOpeningStock", "INSERT INTO qckc (spdm, ckdm, sl) VALUES ('X', '02', 0)",
                  "DELETE FROM ckxx WHERE ckdm = '02'"},
        GuardCase{"WarehouseATransferLeaves", "INSERT INTO ckdb (spdm, dcck, drck) VALUES ('X', '02', '09')",
                  "DELETE FROM ckxx WHERE ckdm = '02'"},
        GuardCase{"WarehouseATransferEnters", "INSERT INTO ckdb (spdm, dcck, drck) VALUES ('X', '09', '02')",
                  "UPDATE ckxx SET ckdm = '03' WHERE ckdm = '02'"},
        GuardCase{"WarehouseOfAnAdjustment", "INSERT INTO kctz (spdm, ckdm) VALUES ('X', '02')",
                  "UPDATE ckxx SET ckdm = '03' WHERE ckdm = '02'"},
        GuardCase{"StaffOfAPartner", "UPDATE yhda SET xm = '001' WHERE orderno = '0001'",
                  "DELETE FROM ywyxx WHERE ywydm = '001'"},
        GuardCase{"RegionOfAPartner", "UPDATE yhda SET dqdm = '001' WHERE orderno = '0001'",
                  "DELETE FROM dqdm WHERE dqdm = '001'"},
        GuardCase{"RecodedRegionOfAPartner", "UPDATE yhda SET dqdm = '001' WHERE orderno = '0001'",
                  "UPDATE dqdm SET dqdm = '002' WHERE dqdm = '001'"},
        GuardCase{"CategoryOfAPartner", "UPDATE yhda SET lbdm = '001' WHERE orderno = '0001'",
                  "DELETE FROM khlb WHERE lbdm = '001'"},
        GuardCase{"RecodedCategoryOfAPartner", "UPDATE yhda SET lbdm = '001' WHERE orderno = '0001'",
                  "UPDATE khlb SET lbdm = '002' WHERE lbdm = '001'"},
        GuardCase{"IndustryOfAPartner", "UPDATE yhda SET hydm = '001' WHERE orderno = '0001'",
                  "DELETE FROM hydm WHERE hydm = '001'"},
        GuardCase{"RecodedIndustryOfAPartner", "UPDATE yhda SET hydm = '001' WHERE orderno = '0001'",
                  "UPDATE hydm SET hydm = '002' WHERE hydm = '001'"},
        GuardCase{"CategoryOfAMaterial", "UPDATE ylxx SET fldm = '01' WHERE yldm = 'A1'",
                  "DELETE FROM ylfl WHERE fldm = '01'"},
        GuardCase{"RecodedCategoryOfAMaterial", "UPDATE ylxx SET fldm = '01' WHERE yldm = 'A1'",
                  "UPDATE ylfl SET fldm = '02' WHERE fldm = '01'"},
        GuardCase{"MaterialOfAPrice", "INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '202603', 1)",
                  "DELETE FROM ylxx WHERE yldm = 'A1'"},
        GuardCase{"MaterialOfAnIssue", "INSERT INTO ckdmx (ckdh, xh, yldm, sl) VALUES ('C1', 1, 'A1', 1)",
                  "DELETE FROM ylxx WHERE yldm = 'A1'"},
        GuardCase{"RecodedMaterialOfAReceipt", "INSERT INTO zgdmx (zgdh, xh, yldm, sl) VALUES ('Z1', 1, 'A1', 1)",
                  "UPDATE ylxx SET yldm = 'A2' WHERE yldm = 'A1'"}),
    [](const auto& info) { return info.param.name; });

// Stock rows stay when their balance comes back to 0, and then hold the product no longer;
// a product without a code is held by nothing, whatever rows name the empty code.
TEST(CodesInUseKept, EmptyStockAndEmptyCodesHoldNothing)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    ASSERT_EQ(db.exec("PRAGMA foreign_keys = ON;"
                      "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库');"
                      "INSERT INTO spxx (spdm) VALUES ('P1'), ('');"
                      "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', 0), ('02', '', 5)"),
              "");
    // Passes although a spkc row names P1, since its balance is 0; the ProductInStock case, with
    // 3, is refused.
    EXPECT_EQ(db.exec("DELETE FROM spxx WHERE spdm = 'P1'"), "");
    // A balance of 5 would hold a product that has a code, so it is the empty code that lets this
    // through.
    EXPECT_EQ(db.exec("DELETE FROM spxx WHERE spdm = ''"), "");
    EXPECT_EQ(db.rows("SELECT count(*) FROM spxx")[0][0], "0");
}

// Stock rows are never deleted, so a balance of 0 names no warehouse; nor does a row whose
// code is empty.
TEST(CodesInUseKept, ABalanceOfZeroOrAnEmptyCodeNamesNothing)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    // 0 and 0.000 are equal numbers, so both stock rows leave warehouse 02 free. The empty
    // warehouse is named by document D1 and the empty account by a cash row, next to rows with
    // NULL in that column.
    ASSERT_EQ(db.exec("PRAGMA foreign_keys = ON;"
                      "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库'), ('', '空');"
                      "INSERT INTO yhzh (zh, zhmc) VALUES ('', '空');"
                      "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', 0), ('02', 'P2', 0.000);"
                      "INSERT INTO ywdj (djhm, ckdm) VALUES ('D1', ''), ('D2', NULL);"
                      "INSERT INTO xjdj (zh) VALUES (''), (NULL);"),
              "");
    // One statement for both codes: if either were held, SQLite would undo the whole DELETE and
    // both rows would stay.
    EXPECT_EQ(db.exec("DELETE FROM ckxx WHERE ckdm IN ('02', '')"), "");
    EXPECT_EQ(db.exec("DELETE FROM yhzh WHERE zh = ''"), "");
    EXPECT_EQ(db.rows("SELECT group_concat(ckdm) FROM ckxx")[0][0], "01");   // the main warehouse of the seed
    EXPECT_EQ(db.rows("SELECT count(*) FROM yhzh")[0][0], "0");
}

// A partner without a region, category or industry (null or empty) holds no code: an empty
// code of those tables goes.
TEST(CodesInUseEmpty, AnEmptyCodeIsHeldByNoPartner)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    ASSERT_EQ(db.exec("PRAGMA foreign_keys = ON;"
                      "INSERT INTO yhda (orderno, dqdm, lbdm, hydm) VALUES ('0001', '', '', NULL);"
                      "INSERT INTO dqdm (dqdm) VALUES ('');"
                      "INSERT INTO khlb (lbdm) VALUES ('');"
                      "INSERT INTO hydm (hydm) VALUES ('')"),
              "");
    // Without WHERE, so each table is emptied. sqlite3_exec stops at the first statement that
    // fails, so an empty text stands for all three.
    EXPECT_EQ(db.exec("DELETE FROM dqdm; DELETE FROM khlb; DELETE FROM hydm"), "");
    EXPECT_EQ(db.rows("SELECT (SELECT count(*) FROM dqdm) + (SELECT count(*) FROM khlb) + (SELECT count(*) FROM hydm)")[0][0],
              "0");
}

// A change that keeps the code, such as a save that writes every column back, passes.
TEST(CodesInUseKept, AnUpdateThatKeepsTheCodePasses)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    // Document D1 uses the partner, so deleting it would be refused here. Setting orderno to
    // itself is no recode: the unit is the one value that changes.
    ASSERT_EQ(db.exec("PRAGMA foreign_keys = ON;"
                      "INSERT INTO ywdj (djhm, orderno) VALUES ('D1', '零售');"
                      "UPDATE yhda SET orderno = orderno, unit = '散客' WHERE orderno = '零售'"),
              "");
    EXPECT_EQ(db.rows("SELECT unit FROM yhda WHERE orderno = '零售'")[0][0], "散客");
}

// The opening and record tables keep no foreign key: a row naming codes that have no row is
// stored all the same.
TEST(CodesInUseKept, RecordsNamingMissingCodesAreStored)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    EXPECT_EQ(db.exec("PRAGMA foreign_keys = ON;"
                      "INSERT INTO qcysk (orderno, je) VALUES ('NOBODY', 1);"
                      "INSERT INTO qcyhzh (zh, je) VALUES ('NOACCOUNT', 1);"
                      "INSERT INTO qckc (spdm, ckdm, sl) VALUES ('NOPRODUCT', '99', 1);"
                      "INSERT INTO ckdb (spdm, dcck, drck) VALUES ('NOPRODUCT', '98', '99');"
                      "INSERT INTO kctz (spdm, ckdm) VALUES ('NOPRODUCT', '99')"),
              "");
}

} // namespace
