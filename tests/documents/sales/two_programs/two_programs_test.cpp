// Two programs saving documents on one database at once, each through its own window (the
// driver document_saving_driver, started twice). Sales with receipts: every save stores its
// sale, no two documents or cash rows share a number, and the stock is what the stored lines
// take from it. Purchases offering the same handsets: no handset is received twice, every
// save that said it stored its receipt stored it whole, and a refused one stored nothing.
//
// Three programs selling the same handsets: every sale stored of a handset sold before it
// showed the warning, also where the other sale was committed while this one was saving.
//
// 100 saves each by default, so that the suite stays quick; TWO_PROGRAMS_SAVES=300 in the
// environment gives the 300 of a shop's day. The handset sales run 4 times 3 × 30 sales;
// THREE_PROGRAMS_RUNS, THREE_PROGRAMS_SAVES and THREE_PROGRAMS_KIND (handsets or mixed) set
// other runs, each run's counts printed.
#include "tests/documents/sales/window/sales_window_fixture.h"

#include <QProcess>
#include <QSet>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

int fromEnvironment(const char* name, int otherwise)
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue(name, &ok);
    return ok && count > 0 ? count : otherwise;
}

int savesEach()
{
    return fromEnvironment("TWO_PROGRAMS_SAVES", 100);
}

class TwoPrograms : public test::SalesWindowFixture {
protected:
    // Starts the driver `count` times on the fixture's database with `each` and `kind`, lets
    // all go at once when every window is open, and returns what each said, one line a save.
    std::vector<QStringList> runPrograms(int count, int each, const QStringList& kind = {})
    {
        const QString database = folder.filePath(QStringLiteral("rozovu.db"));
        std::vector<std::unique_ptr<QProcess>> programs(static_cast<size_t>(count));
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
        std::vector<QStringList> said(static_cast<size_t>(count));
        for (size_t i = 0; i < programs.size(); ++i) {
            EXPECT_TRUE(programs[i]->waitForFinished(-1));
            said[i] = QString::fromUtf8(programs[i]->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            EXPECT_EQ(programs[i]->exitCode(), 0) << programs[i]->readAllStandardError().toStdString();
            EXPECT_EQ(said[i].size(), each);
        }
        return said;
    }

    std::vector<QStringList> runTwice(int each, const QStringList& kind = {}) { return runPrograms(2, each, kind); }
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

// Three programs selling the handsets NSEED0001 on at once, each the same one at about the
// same moment. A handset sold more than once is stored by its first sale unwarned; every later
// sale of it, in the order the sales were committed, warned of it, before its save or after.
class ThreePrograms : public TwoPrograms {
protected:
    // What one run stored and said: the saves, the handsets sold more than once and the later
    // sales of them.
    struct Counts {
        int saves = 0;
        int resold = 0;
        int laterSales = 0;
        int unwarned = 0;
    };

    // The handsets NSEED0001 to NSEED<count> received, each once, and nothing else stored.
    void receiveHandsets(int count)
    {
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx; DELETE FROM ywdj;"
                            " INSERT INTO yhda (orderno, unit, zjm) SELECT 'G1', '华强电讯', 'hqdx'"
                            "  WHERE NOT EXISTS (SELECT 1 FROM yhda WHERE orderno = 'G1');"
                            " INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, je, yk)"
                            "  VALUES ('JH20140401001', '2014-04-01 00:00:00', 1, 'G1', 'op1', 0, 0);"
                            " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                            " INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, yfje, wb1)"
                            " SELECT 'JH20140401001', 1, '01', 'P1', 1, 100, 100, 1, 100, printf('NSEED%04d', i) FROM n")
                 .arg(count));
    }

    Counts runOnce(int each, const QString& kind)
    {
        receiveHandsets(each);
        const QString warning = QStringLiteral("已经出库，请检查是否输入正确！");
        std::map<QString, QString> saidBySale;
        Counts counts;
        for (const QStringList& said : runPrograms(3, each, {kind}))
            for (const QString& line : said) {
                ++counts.saves;
                saidBySale[line.section(u'\t', 1)] = line.section(u'\t', 0, 0);
            }
        // Each stored sale of a handset, in the order of its line's identity: the order of the
        // commits, as every save writes its lines under the write lock.
        const QStringList sales = column(QStringLiteral(
                                             "SELECT wb1 || '\t' || djhm AS v FROM ywdjmx WHERE lx = 2 AND wb1 LIKE 'NSEED%'"
                                             " AND wb1 IN (SELECT wb1 FROM ywdjmx WHERE lx = 2 GROUP BY wb1 HAVING count(*) > 1)"
                                             " ORDER BY wb1, id"))
                                      .split(u',', Qt::SkipEmptyParts);
        QString previous;
        for (const QString& sale : sales) {
            const QString serial = sale.section(u'\t', 0, 0);
            const QString number = sale.section(u'\t', 1);
            if (serial != previous) {
                previous = serial;
                ++counts.resold;
                continue;
            }
            ++counts.laterSales;
            const auto said = saidBySale.find(number);
            EXPECT_TRUE(said != saidBySale.end()) << number.toStdString();
            if (said == saidBySale.end())
                continue;
            const QString warned = QStringLiteral("该手机串号[") + serial + warning;
            const bool told = said->second.split(QStringLiteral(" / ")).contains(warned);
            counts.unwarned += told ? 0 : 1;
            EXPECT_TRUE(told) << serial.toStdString() << " sold again by " << number.toStdString()
                << " without its warning: " << said->second.toStdString();
        }
        return counts;
    }
};

TEST_F(ThreePrograms, EverySaleOfAHandsetSoldBeforeItWarnsOfIt)
{
    const int runs = fromEnvironment("THREE_PROGRAMS_RUNS", 4);
    const int each = fromEnvironment("THREE_PROGRAMS_SAVES", 30);
    const QString kind = qEnvironmentVariable("THREE_PROGRAMS_KIND", QStringLiteral("handsets"));
    Counts total;
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE(run);
        const Counts counts = runOnce(each, kind);
        std::printf("run %d, 3 x %d %s: %d saves, %d handsets sold more than once, %d later sales, %d of them unwarned\n",
                    run, each, kind.toUtf8().constData(), counts.saves, counts.resold, counts.laterSales, counts.unwarned);
        total.resold += counts.resold;
        total.laterSales += counts.laterSales;
    }
    RecordProperty("resold", total.resold);
    RecordProperty("later_sales", total.laterSales);
    // The programs did sell handsets at once: the test tried what it tests.
    EXPECT_GT(total.laterSales, 0);
}

} // namespace
