// The own-code proposal and the composed product code.
#include "product_fixture.h"

#include "masterdata/products/product_field_rules.h"

#include "db/sqlca.h"
#include "value/value.h"

namespace {

using ProductCodes = ProductFixture;

// The proposal is one above the highest number among all products with the asked minor code,
// whatever their major category. It is compared as a number: of '999' and '1000' the text maximum
// would be '999', yet 1001 is expected. '00005' counts as 5 and gives 006, padded to three digits.
TEST_F(ProductCodes, OwnCodesAreTheNumericMaximumPlusOneAcrossMajorCategories)
{
    struct Case {
        const char* stored;   // (spdl, spxl, zbm) of products; minor category 001 is asked
        const char* proposed;
        // True once the next number would need a sixth digit: 99999 + 1 = 100000, so the code
        // comes back empty.
        bool exhausted;
    } cases[] = {
        {"", "001", false},
        {"('01','001','009')", "010", false},
        {"('01','001','00005')", "006", false},
        {"('01','001','999'),('01','001','1000')", "1001", false},
        {"('01','001','005'),('02','001','041'),('01','002','900')", "042", false},   // one sequence per minor code
        {"('01','001',''),('01','001','abc'),('01','001','012')", "013", false},
        {"('01','001','99998')", "99999", false},
        {"('01','001','99999')", "", true},
    };
    for (const Case& c : cases) {
        // Rows left from the case before would raise the maximum, so each case starts with an
        // empty table.
        exec(QStringLiteral("DELETE FROM spxx"));
        if (*c.stored)
            exec(QStringLiteral("INSERT INTO spxx (spdm, spdl, spxl, zbm) SELECT 'P' || random(), column1, column2,"
                                " column3 FROM (VALUES %1)")
                     .arg(QString::fromLatin1(c.stored)));
        const common::CodeProposal proposal = masterdata::nextOwnCode(rt::sqlca(), QStringLiteral("001"));
        EXPECT_EQ(proposal.code, QString::fromLatin1(c.proposed)) << c.stored;
        EXPECT_EQ(proposal.exhausted, c.exhausted) << c.stored;
    }
}

TEST_F(ProductCodes, TypedOwnCodesHaveThreeToFiveDigits)
{
    for (const char* accepted : {"123", "1234", "12345", "007"})
        EXPECT_TRUE(masterdata::isOwnCode(QString::fromLatin1(accepted))) << accepted;
    // The full-width digits are digits to Unicode but still refused; they are not Latin-1, hence
    // fromUtf8 here.
    for (const char* refused : {"", "12", "123456", "12a", " 123", "１２３"})
        EXPECT_FALSE(masterdata::isOwnCode(QString::fromUtf8(refused))) << refused;
}

TEST_F(ProductCodes, TheComposedCodeTrimsOnlyTheMakerAndFitsThirtyBytes)
{
    // A null part yields no code at all, while an empty maker just adds nothing in front.
    const rt::Value null;
    EXPECT_EQ(masterdata::composeProductCode(QStringLiteral(" M1 "), QStringLiteral("01"), QStringLiteral("001"),
                                             QStringLiteral("007")),
              QStringLiteral("M101001007"));
    EXPECT_EQ(masterdata::composeProductCode(QStringLiteral(""), QStringLiteral("01"), QStringLiteral("001"),
                                             QStringLiteral("007")),
              QStringLiteral("01001007"));
    EXPECT_FALSE(masterdata::composeProductCode(null, QStringLiteral("01"), QStringLiteral("001"), QStringLiteral("007")));
    EXPECT_FALSE(masterdata::composeProductCode(QStringLiteral("M1"), null, QStringLiteral("001"), QStringLiteral("007")));
    // The longest code that fits: 20 + 2 + 3 + 5 = 30 bytes.
    EXPECT_EQ(masterdata::composeProductCode(QString(20, QLatin1Char('m')), QStringLiteral("01"), QStringLiteral("001"),
                                             QStringLiteral("12345")),
              QString(20, QLatin1Char('m')) + QStringLiteral("0100112345"));
    // One more byte of maker makes 31, and the result is null rather than a shortened code.
    EXPECT_FALSE(masterdata::composeProductCode(QString(21, QLatin1Char('m')), QStringLiteral("01"),
                                                QStringLiteral("001"), QStringLiteral("12345")));
}

} // namespace
