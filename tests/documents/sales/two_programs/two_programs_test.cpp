// Two programs saving documents on one database at once, each through its own window (the
// driver document_saving_driver, started twice). Sales with receipts: every save stores its
// sale, no two documents or cash rows share a number, and the stock is what the stored lines
// take from it. Purchases offering the same handsets: no handset is received twice, every
// save that said it stored its receipt stored it whole, and a refused one stored nothing.
//
// 100 saves each by default, so that the suite stays quick; TWO_PROGRAMS_SAVES=300 in the
// environment gives the 300 of a shop's day.
#include "tests/documents/sales/window/sales_window_fixture.h"

#include <QProcess>
#include <QSet>

#include <array>
#include <cstdio>
#include <memory>

namespace {

int savesEach()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TWO_PROGRAMS_SAVES", &ok);
    return ok && count > 0 ? count : 100;
}

class TwoPrograms : public test::SalesWindowFixture {
protected:
    // Starts the driver twice on the fixture's database with `each` and `kind`, lets both go at
    // once when both windows are open, and returns what each said, one line a save.
    std::array<QStringList, 2> runTwice(int each, const QStringList& kind = {})
    {
        const QString database = folder.filePath(QStringLiteral("rozovu.db"));
        std::array<std::unique_ptr<QProcess>, 2> programs;
        for (auto& program : programs) {
            program = std::make_unique<QProcess>();
            program->start(QStringLiteral(DOCUMENT_SAVING_DRIVER), QStringList{database, QString::number(each)} + kind);
            EXPECT_TRUE(program->waitForStarted());
        }
        for (auto& program : programs) {
            program->setReadChannel(QProcess::StandardError);
            while ((program->canReadLine() || program->waitForReadyRead(-1)) && program->readLine() != "ready\n") {}
            program->setReadChannel(QProcess::StandardOutput);
        }
        for (auto& program : programs) {
            program->write("go\n");
            program->waitForBytesWritten(-1);
        }
        std::array<QStringList, 2> said;
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(programs[i]->waitForFinished(-1));
            said[i] = QString::fromUtf8(programs[i]->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            EXPECT_EQ(programs[i]->exitCode(), 0) << programs[i]->readAllStandardError().toStdString();
            EXPECT_EQ(said[i].size(), each);
        }
        return said;
    }
};

TEST_F(TwoPrograms, EverySaveStoresItsSaleUnderNumbersOfItsOwn)
{
    const int each = savesEach();
    exec(QStringLiteral("UPDATE spkc SET sl = 10000 WHERE spdm = 'P1'"));
    int replaced = 0;
    for (const QStringList& said : runTwice(each))
        for (const QString& text : said) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("数据已保存成功!"))) << text.toStdString();
            replaced += text.contains(QStringLiteral("单据号码已改为")) ? 1 : 0;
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

// Both programs offer the same two handsets in each purchase, at about the same moment: one
// of the two receives them.
TEST_F(TwoPrograms, NoHandsetIsReceivedTwice)
{
    const int each = savesEach();
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx')"));
    const QString received = QStringLiteral("已经入库，请检查是否输入正确！");
    QSet<QString> saved;
    int refused = 0;
    for (const QStringList& said : runTwice(each, {QStringLiteral("purchases")}))
        for (const QString& line : said) {
            const QString told = line.section(u'\t', 0, 0);
            if (told.startsWith(QStringLiteral("数据已保存成功!"))) {
                EXPECT_FALSE(saved.contains(line.section(u'\t', 1))) << line.toStdString();
                saved.insert(line.section(u'\t', 1));
                continue;
            }
            ASSERT_TRUE(told.startsWith(QStringLiteral("该手机串号[")) && told.endsWith(received)) << line.toStdString();
            ++refused;
            // The handset refused is in stock, received by the other's purchase.
            const QString serial = told.mid(6, told.size() - 6 - received.size());
            EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE lx = 1 AND wb1 = '%1'").arg(serial)), "1")
                << line.toStdString();
        }
    RecordProperty("saved", int(saved.size()));
    RecordProperty("refused", refused);
    std::printf("purchases saved %lld, refused %d\n", static_cast<long long>(saved.size()), refused);
    EXPECT_EQ(saved.size() + refused, 2 * each);

    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM (SELECT wb1 FROM ywdjmx WHERE lx = 1 GROUP BY wb1 HAVING count(*) > 1)")),
              "0");
    // Each receipt said stored is stored whole, and nothing else is.
    const QStringList stored = column(QStringLiteral("SELECT djhm AS v FROM ywdj h WHERE lx = 1"
                                                     " AND (SELECT count(*) FROM ywdjmx m WHERE m.djhm = h.djhm AND m.lx = 1"
                                                     "      AND m.wb1 LIKE 'T____') = 2 AND h.je = 234 ORDER BY djhm"))
                                   .split(u',', Qt::SkipEmptyParts);
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()), saved);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), QString::number(saved.size()));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), QString::number(2 * saved.size()));
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%d', sl) FROM spkc WHERE ckdm = '01' AND spdm = 'P1'")),
              QString::number(10 + 2 * saved.size()));
}

} // namespace
