// Two programs saving sales with receipts on one database at once, each through its own sales
// window (the driver sales_saving_driver, started twice): every save stores its sale, no two
// documents or cash rows share a number, and the stock is what the stored lines take from it.
//
// 100 saves each by default, so that the suite stays quick; TWO_PROGRAMS_SAVES=300 in the
// environment gives the 300 of a shop's day.
#include "tests/documents/sales/window/sales_window_fixture.h"

#include <QProcess>

#include <array>
#include <memory>

namespace {

int savesEach()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TWO_PROGRAMS_SAVES", &ok);
    return ok && count > 0 ? count : 100;
}

class TwoPrograms : public test::SalesWindowFixture {};

TEST_F(TwoPrograms, EverySaveStoresItsSaleUnderNumbersOfItsOwn)
{
    const int each = savesEach();
    exec(QStringLiteral("UPDATE spkc SET sl = 10000 WHERE spdm = 'P1'"));
    const QString database = folder.filePath(QStringLiteral("rozovu.db"));

    std::array<std::unique_ptr<QProcess>, 2> programs;
    for (auto& program : programs) {
        program = std::make_unique<QProcess>();
        program->start(QStringLiteral(SALES_SAVING_DRIVER), {database, QString::number(each)});
        ASSERT_TRUE(program->waitForStarted());
    }
    for (auto& program : programs)
        ASSERT_TRUE(program->waitForFinished(-1));
    int replaced = 0;
    for (auto& program : programs) {
        const QStringList said = QString::fromUtf8(program->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().toStdString();
        ASSERT_EQ(said.size(), each);
        for (const QString& text : said) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("数据已保存成功!"))) << text.toStdString();
            replaced += text.contains(QStringLiteral("单据号码已改为")) ? 1 : 0;
        }
    }
    RecordProperty("numbers_replaced", replaced);

    const QString all = QString::number(2 * each);
    EXPECT_EQ(text(QStringLiteral("SELECT count(DISTINCT djhm) FROM ywdj")), all);
    EXPECT_EQ(text(QStringLiteral("SELECT count(DISTINCT xjdjhm) || '/' || count(*) FROM xjdj")), all + u'/' + all);
    // Each sale whole: its one line, its one receipt, and yk what the receipt leaves.
    EXPECT_EQ(text(QStringLiteral(
                  "SELECT count(*) FROM ywdj h WHERE h.je = (SELECT sum(ysje) FROM ywdjmx m WHERE m.djhm = h.djhm)"
                  " AND (SELECT count(*) FROM ywdjmx m WHERE m.djhm = h.djhm) = 1"
                  " AND (SELECT sum(skje) FROM xjdj x WHERE x.djhm = h.djhm) = 40 AND h.yk = h.je - 40")),
              all);
    EXPECT_EQ(stock(), QStringLiteral("%1.000@80.0000").arg(10000 - 2 * each));
}

} // namespace
