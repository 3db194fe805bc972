#include "document_generator.h"
#include "material_rows.h"

#include "db/schema_installer.h"
#include "db/transaction.h"
#include "schema_files.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

namespace bench {
namespace {

[[noreturn]] void fail(const char* what, const char* why)
{
    std::fprintf(stderr, "document generator: %s: %s\n", what, why);
    std::exit(1);
}

// splitmix64: a fixed sequence for a fixed seed on every platform, unlike the standard
// distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int bound) { return int(next() % std::uint64_t(bound)); }
    bool percent(int chance) { return below(100) < chance; }

private:
    std::uint64_t m_state;
};

// One prepared statement; values are bound by position, in the order of the placeholders.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            fail(sql, sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& text(const QByteArray& value)
    {
        sqlite3_bind_text(m_statement, ++m_index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& text(const char* value)
    {
        sqlite3_bind_text(m_statement, ++m_index, value, -1, SQLITE_STATIC);
        return *this;
    }
    Statement& integer(std::int64_t value)
    {
        sqlite3_bind_int64(m_statement, ++m_index, value);
        return *this;
    }
    // An amount held in hundredths (a quantity in thousandths), stored as the program
    // stores a decimal: a REAL, which the column's affinity keeps as an integer when whole.
    Statement& cents(std::int64_t value)
    {
        sqlite3_bind_double(m_statement, ++m_index, double(value) / 100.0);
        return *this;
    }
    Statement& thousandths(std::int64_t value)
    {
        sqlite3_bind_double(m_statement, ++m_index, double(value) / 1000.0);
        return *this;
    }
    Statement& null()
    {
        sqlite3_bind_null(m_statement, ++m_index);
        return *this;
    }
    void run()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail(sqlite3_sql(m_statement), sqlite3_errmsg(m_db));
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_index = 0;
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    int m_index = 0;
};

void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
        fail(sql, error ? error : "");
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

const char* const kWarehouses[] = {"01", "02", "03"};
const char* const kAccounts[] = {"001", "002", "003"};
const char* const kStaff[] = {"管理员", "张伟", "王芳", "李娜", "刘强", "陈静"};
const char* const kBrands[] = {"诺基亚", "摩托罗拉", "华为", "三星", "苹果", "小米", "OPPO", "vivo", "联想", "中兴"};
const char* const kAccessories[] = {"充电器", "数据线", "耳机", "保护壳", "贴膜", "电池", "存储卡", "蓝牙音箱"};
const char* const kInvoiceKinds[] = {"收据", "收据", "普通票", "增值税发票", "送货单"};

// A document kind as the generator writes it: its number prefix (with the separator the
// number rule puts after some prefixes), its line kinds (a second kind for the lines of the
// other side of two-sided documents), the share of documents (in thousandths) and how
// its lines use handsets.
struct Kind {
    int lx;
    const char* prefix;
    int lineKind;
    int secondLineKind;  // 0: every line is lineKind
    int share;           // thousandths of the documents after the opening stock
    bool sale;           // priced at the sale price, amounts in ysje; otherwise yfje
    // The line kind whose amounts the window's line list totals into the header's je (the
    // exchange's handsets taken in, the transfer's lines into the receiving warehouse); 0:
    // every line's.
    int totalledKind = 0;
};

const Kind kOpening{111, "QC-", 111, 0, 0, false};
const Kind kKinds[] = {
    {2, "XS", 2, 0, 550, true},      {1, "JH", 1, 0, 170, false},    {41, "XTH", 41, 0, 50, true},
    {42, "JTH", 42, 0, 30, false},   {3, "CKDB", 4, 3, 50, false, 3},  {5, "PD-", 5, 6, 20, false},
    {11, "CR-", 11, 0, 20, false},   {44, "LY_", 44, 0, 20, false}, {20, "BJ", 20, 0, 30, true},
    {43, "WX", 43, 0, 30, true},     {45, "HJ-", 45, 46, 20, true, 45},  {444, "TC", 444, 0, 10, false},
};

struct Product {
    QByteArray code;
    bool handset;
    std::int64_t salePrice;      // cents
    std::int64_t purchasePrice;  // cents
};

struct Serial {
    QByteArray text;
    int product;
};

class Generator {
public:
    Generator(sqlite3* db, const DocumentVolume& volume)
        : m_db(db),
          m_volume(volume),
          m_random(20140411),
          m_header(db, "INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, zy, lx, qk, qx, kpqk, je, yk, wb1, wb2, "
                       "wb3, wb9) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          m_line(db, "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, lx, ckdm, wb1, je1) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          m_cash(db, "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, jsr, zh, fkje, skje, bz, lx, kmdm, zy) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          m_otherMoney(db, "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, jsr, zh, fkje, skje, bz, lx, kmdm, zy, wb1) "
                           "VALUES (?, '', ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?)")
    {
    }

    GeneratedDocuments run()
    {
        masterData();
        const std::vector<int> lineCounts = spreadLines();
        const int days = int(m_volume.firstDay.daysTo(m_volume.lastDay)) + 1;
        const int opening = openingDocuments();
        for (int i = 0; i < m_volume.documents; ++i) {
            const int day = i < opening ? 0 : int(std::int64_t(i) * days / m_volume.documents);
            document(i < opening ? kOpening : pickKind(), m_volume.firstDay.addDays(day), lineCounts[std::size_t(i)]);
        }
        otherMoney(days);
        // The opening stock documents are also the opening-stock records the stock ledgers read.
        exec(m_db, "INSERT INTO qckc (spdm, ckdm, sl, cbdj) SELECT spdm, ckdm, sl, cbdj FROM ywdjmx WHERE lx = 111");
        return m_made;
    }

private:
    void masterData()
    {
        exec(m_db, "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '分仓库'), ('03', '门店仓库');"
                   "INSERT INTO yhzh (zh, zhmc) VALUES ('001', '现金'), ('002', '工商银行'), ('003', '建设银行');"
                   "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件');"
                   "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能手机'), ('02', '001', '通用配件');"
                   "UPDATE dwxx SET dwmc = '测试通讯器材商行';");
        Statement staff(m_db, "INSERT INTO ywyxx (ywydm, ywymc) VALUES (?, ?)");
        for (int i = 0; i < int(std::size(kStaff)); ++i)
            staff.text(utf8(QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')))).text(kStaff[i]).run();

        Statement partner(m_db, "INSERT INTO yhda (orderno, unit, jc, zjm, khxz, deputy, phone, address) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < m_volume.customers + m_volume.suppliers; ++i) {
            const bool customer = i < m_volume.customers;
            const QString code = customer ? QStringLiteral("K%1").arg(i + 1, 4, 10, QLatin1Char('0'))
                                          : QStringLiteral("G%1").arg(i + 1 - m_volume.customers, 3, 10, QLatin1Char('0'));
            const QString name = QString::fromUtf8(kBrands[i % 10]) + (customer ? QStringLiteral("通讯%1店") : QStringLiteral("数码%1公司")).arg(i + 1);
            partner.text(utf8(code)).text(utf8(name)).text(utf8(name.left(6))).text(utf8(code.toLower()))
                .text(customer ? "客户" : "供应商").text(kStaff[i % 6])
                .text(utf8(QStringLiteral("139%1").arg(10000000 + i * 7919 % 90000000)))
                .text(utf8(QStringLiteral("深圳市福田区华强北路%1号").arg(i + 1)))
                .run();
            (customer ? m_customers : m_suppliers).append(utf8(code));
            m_partnerNames.insert(utf8(code), name);
        }

        Statement product(m_db, "INSERT INTO spxx (spdm, spmc, xh, gg, dw, yssj1, yssj2, orderno, spdl, spxl, zbm, zjm) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < m_volume.products; ++i) {
            const bool handset = i % 3 == 0;
            Product p;
            p.code = utf8(QStringLiteral("%1%2").arg(handset ? QStringLiteral("SJ") : QStringLiteral("PJ")).arg(i + 1, 5, 10, QLatin1Char('0')));
            p.handset = handset;
            p.purchasePrice = handset ? 30000 + std::int64_t(i) * 3701 % 500000 : 500 + std::int64_t(i) * 1301 % 20000;
            p.salePrice = p.purchasePrice * 6 / 5;
            const QString model = QStringLiteral("%1-%2").arg(handset ? QStringLiteral("M") : QStringLiteral("A")).arg(i + 1);
            const QString name = QString::fromUtf8(kBrands[i % 10]) + QLatin1Char(' ')
                + (handset ? model : QString::fromUtf8(kAccessories[i % 8]) + QLatin1Char(' ') + model);
            product.text(p.code).text(utf8(name)).text(utf8(model)).text(handset ? "标准版" : "通用").text(handset ? "台" : "个")
                .cents(p.salePrice).cents(p.purchasePrice).text(m_suppliers[i % m_suppliers.size()])
                .text(handset ? "01" : "02").text("001").text(utf8(QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'))))
                .text(utf8(model.toLower()))
                .run();
            m_products.push_back(p);
        }
        for (int i = 0; i < m_volume.products; ++i)
            (m_products[std::size_t(i)].handset ? m_handsets : m_accessories).push_back(i);
    }

    // Every product once in the main warehouse, a hundred lines a document.
    int openingDocuments() const { return std::max(1, m_volume.products / 100); }

    // Between 1 and 19 lines a document, evened out so that the documents hold exactly
    // volume.lines lines.
    std::vector<int> spreadLines() const
    {
        const int count = m_volume.documents;
        const int opening = openingDocuments();
        std::vector<int> lines(static_cast<std::size_t>(count));
        std::int64_t total = 0;
        for (int i = 0; i < count; ++i) {
            lines[std::size_t(i)] = i < opening ? 100 : 1 + (i * 7 + 3) % 19;
            total += lines[std::size_t(i)];
        }
        // One line more (or fewer) on documents spread over the years, round after round.
        std::int64_t left = m_volume.lines - total;
        while (left != 0) {
            const int change = left > 0 ? 1 : -1;
            const std::int64_t stride = std::max<std::int64_t>(1, (count - opening) / std::abs(left));
            bool changed = false;
            for (std::int64_t i = opening; i < count && left != 0; i += stride) {
                int& n = lines[std::size_t(i)];
                if ((change > 0 && n < 40) || (change < 0 && n > 1)) {
                    n += change;
                    left -= change;
                    changed = true;
                }
            }
            if (!changed)
                fail("lines", "too many or too few lines for the documents");
        }
        return lines;
    }

    const Kind& pickKind()
    {
        int draw = m_random.below(1000);
        for (const Kind& kind : kKinds) {
            if (draw < kind.share)
                return kind;
            draw -= kind.share;
        }
        return kKinds[0];
    }

    // Other expense (kind 3) and other income (kind 4) by subject, one row for every 50
    // documents, spread evenly over the days; they draw nothing from the random sequence, so
    // the documents stay what they were before these rows were made.
    void otherMoney(int days)
    {
        exec(m_db, "INSERT INTO fzxx (dm, name, flag) VALUES ('01', '日常费用', 50), ('02', '营业外收入', 50);"
                   "INSERT INTO fykm (dm, kmdm, kmmc) VALUES ('01', '01001', '房租'), ('01', '01002', '水电费'),"
                   " ('02', '02001', '利息收入');");
        const char* const subjects[][2] = {{"房租", "01"}, {"水电费", "01"}, {"利息收入", "02"}};
        const int rows = std::max(1, m_volume.documents / 50);
        for (int i = 0; i < rows; ++i) {
            const QDate day = m_volume.firstDay.addDays(int(std::int64_t(i) * days / rows));
            const bool expense = i % 3 != 2;
            const auto& subject = subjects[i % 3];
            const std::int64_t cents = 1000 + (i % 97) * 150;
            m_otherMoney.text(number(expense ? "FY" : "SR", day, m_cashNumbers))
                .text(utf8(day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))))
                .text(kStaff[i % int(std::size(kStaff))]).text(kAccounts[i % 3]);
            if (expense)
                m_otherMoney.cents(cents).integer(0);
            else
                m_otherMoney.integer(0).cents(cents);
            m_otherMoney.null().integer(expense ? 3 : 4).text(subject[0]).text(expense ? "费用支出" : "其他收入")
                .text(subject[1]).run();
            ++m_made.cashRows;
        }
    }

    QByteArray number(const char* prefix, const QDate& day, QHash<QByteArray, int>& counts)
    {
        const QByteArray key = QByteArray(prefix) + day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        const int sequence = ++counts[key];
        QByteArray digits = QByteArray::number(sequence);
        if (digits.size() < 3)
            digits.prepend(QByteArray(3 - digits.size(), '0'));
        return key + digits;
    }

    QByteArray newSerial(int product)
    {
        // A bijection of the counter onto 13 digits, so serials are unique but not in order.
        const std::int64_t mixed = (std::int64_t(++m_serialCount) * 104729 + 12345) % 10000000000000ll;
        QByteArray text = "86" + QByteArray::number(mixed).rightJustified(13, '0');
        m_inStock.push_back({text, product});
        return text;
    }

    struct Line {
        int product;
        std::int64_t quantity;  // thousandths
        QByteArray serial;
    };

    // The product and serial of one line of `kind`: handsets come from the serials in stock
    // (sold, issued, returned to the supplier) or bring new ones (purchases, stock-ins);
    // a sales return takes back a serial sold before.
    Line line(const Kind& kind, int lineKind)
    {
        if (kind.lx == 111)
            return openingLine();
        const bool inward = lineKind == 1 || lineKind == 111 || lineKind == 11 || lineKind == 45;
        const bool outward = lineKind == 2 || lineKind == 42 || lineKind == 46;
        const int handsetChance = inward ? 70 : outward || lineKind == 41 ? 25 : 0;
        if (m_random.percent(handsetChance)) {
            if (inward) {
                const int product = m_handsets[std::size_t(popular(int(m_handsets.size())))];
                return {product, 1000, newSerial(product)};
            }
            if (lineKind == 41 && !m_sold.empty()) {
                const Serial back = m_sold[std::size_t(m_random.below(int(m_sold.size())))];
                m_inStock.push_back(back);
                return {back.product, 1000, back.text};
            }
            if (outward && !m_inStock.empty()) {
                // Mostly the oldest handsets go first, now and then a newer one.
                const std::size_t at = m_random.percent(80) ? 0 : std::size_t(m_random.below(int(m_inStock.size())));
                const Serial out = m_inStock[at];
                m_inStock.erase(m_inStock.begin() + std::ptrdiff_t(at));
                if (lineKind == 2) {
                    if (m_sold.size() >= 5000)
                        m_sold.pop_front();
                    m_sold.push_back(out);
                }
                return {out.product, 1000, out.text};
            }
        }
        const int product = m_accessories[std::size_t(popular(int(m_accessories.size())))];
        return {product, 1000 * (1 + m_random.below(kind.lx == 1 ? 50 : 5)), {}};
    }

    // The opening stock takes every product once, in product order: a handset with a serial
    // of its own, 200 of anything else.
    Line openingLine()
    {
        const int product = m_openingLines++ % m_volume.products;
        if (m_products[std::size_t(product)].handset)
            return {product, 1000, newSerial(product)};
        return {product, 200000, {}};
    }

    // Skewed towards the first items: half of the draws fall in the first tenth.
    int popular(int size)
    {
        if (m_random.percent(50))
            return m_random.below(std::max(1, size / 10));
        return m_random.below(size);
    }

    void document(const Kind& kind, const QDate& day, int lineCount)
    {
        const QByteArray djhm = number(kind.prefix, day, m_documentNumbers);
        const QByteArray rq = utf8(day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
        const bool customerSide = kind.lx == 2 || kind.lx == 41 || kind.lx == 20 || kind.lx == 43 || kind.lx == 45;
        const bool supplierSide = kind.lx == 1 || kind.lx == 42 || kind.lx == 444;
        QByteArray partner = "zzsys";
        if (customerSide)
            partner = m_random.percent(40) ? QByteArray("零售") : m_customers[m_random.below(int(m_customers.size()))];
        else if (supplierSide)
            partner = m_suppliers[m_random.below(int(m_suppliers.size()))];
        const char* jsr = kStaff[m_random.below(int(std::size(kStaff)))];
        const char* warehouse = kind.lx == 111 ? "01" : kWarehouses[m_random.percent(70) ? 0 : 1 + m_random.below(2)];
        const char* otherWarehouse = warehouse == kWarehouses[0] ? kWarehouses[1] : kWarehouses[0];
        const char* invoice = kind.sale ? kInvoiceKinds[m_random.below(5)] : "收据";
        const bool taxInclusive = QByteArray(invoice) == "普通票" || QByteArray(invoice) == "增值税发票";

        std::int64_t total = 0;
        for (int i = 0; i < lineCount; ++i) {
            const int lineKind = kind.secondLineKind != 0 && i % 2 == 1 ? kind.secondLineKind : kind.lineKind;
            const Line l = line(kind, lineKind);
            const Product& product = m_products[std::size_t(l.product)];
            const std::int64_t price = kind.sale ? product.salePrice : product.purchasePrice;
            // A price adjustment re-prices its product by 1 to 10 %: its amount, in ysje as its
            // window works it out, is the old price less the new one times the quantity.
            const bool adjustment = kind.lx == 444;
            const std::int64_t newPrice = adjustment ? price - price * (1 + l.product % 10) / 100 : 0;
            const std::int64_t amount = ((adjustment ? price - newPrice : price) * l.quantity + 500) / 1000;
            if (kind.totalledKind == 0 || lineKind == kind.totalledKind)
                total += amount;
            m_line.text(djhm).text(product.code);
            m_line.thousandths(l.quantity);
            if (taxInclusive)
                m_line.cents((price * 100 + 58) / 117).integer(17);
            else
                m_line.integer(0).integer(1);
            m_line.cents(price).integer(0);
            if (kind.sale || adjustment)
                m_line.cents(amount).integer(0);
            else
                m_line.integer(0).cents(amount);
            m_line.null().cents(product.purchasePrice).integer(lineKind);
            m_line.text(kind.lx == 3 && lineKind == 3 ? otherWarehouse : warehouse);
            if (l.serial.isEmpty())
                m_line.null();
            else
                m_line.text(l.serial);
            if (adjustment)
                m_line.cents(newPrice);
            else
                m_line.null();
            m_line.run();
            ++m_made.lines;
            if (!l.serial.isEmpty())
                ++m_made.serialLines;
        }

        std::int64_t settled = 0;
        if ((kind.lx == 2 && m_random.percent(70)) || (kind.lx == 1 && m_random.percent(60))) {
            settled = m_random.percent(70) ? total : total / 2;
            const bool receipt = kind.lx == 2;
            m_cash.text(number(receipt ? "SK" : "JFK", day, m_cashNumbers)).text(djhm).text(rq).text(partner).text(jsr)
                .text(kAccounts[m_random.below(3)]);
            if (receipt)
                m_cash.integer(0).cents(settled);
            else
                m_cash.cents(settled).integer(0);
            m_cash.null().integer(receipt ? 2 : 1).text(receipt ? "销售收款" : "进货付款")
                .text(utf8(QString::fromUtf8(receipt ? "销售收款[销售单:" : "进货付款[进货单:") + QString::fromUtf8(djhm) + QLatin1Char(']')))
                .run();
            ++m_made.cashRows;
        }

        const QString partnerName = m_partnerNames.value(partner, QString::fromUtf8(partner));
        m_header.text(djhm).text(rq).text(partner).text(jsr).text(warehouse);
        if (m_random.percent(10))
            m_header.text("老客户");
        else
            m_header.null();
        m_header.text(utf8((kind.lx == 2 ? QStringLiteral("销售: 到[") : QStringLiteral("业务: [")) + partnerName + QLatin1Char(']')))
            .integer(kind.lx).text(kind.lx == 2 ? "现款销售" : supplierSide ? "应付款" : "应收款").text(rq).text(invoice)
            .cents(total).cents(total - settled);
        if (customerSide && partner != "零售")
            m_header.text("联系人").text("13900000000").text("华强北");
        else
            m_header.null().null().null();
        m_header.text(utf8(day.toString(QStringLiteral("yy-MM-dd")) + QStringLiteral(" 10:30【") + QString::fromUtf8(jsr) + QStringLiteral("】")));
        m_header.run();
        ++m_made.documents;
        if (kind.lx == 2)
            ++m_made.sales;
    }

    sqlite3* m_db;
    DocumentVolume m_volume;
    Random m_random;
    Statement m_header;
    Statement m_line;
    Statement m_cash;
    Statement m_otherMoney;
    QList<QByteArray> m_customers;
    QList<QByteArray> m_suppliers;
    QHash<QByteArray, QString> m_partnerNames;
    std::vector<Product> m_products;
    std::vector<int> m_handsets;
    std::vector<int> m_accessories;
    std::deque<Serial> m_inStock;
    std::deque<Serial> m_sold;
    std::int64_t m_serialCount = 0;
    int m_openingLines = 0;
    QHash<QByteArray, int> m_documentNumbers;
    QHash<QByteArray, int> m_cashNumbers;
    GeneratedDocuments m_made;
};

// The opening balances, computed from the codes alone so that nothing else changes: four
// customers in five owe an amount and three suppliers in four are owed one, every tenth of
// them over two rows; each account holds an opening amount, the cash over two rows.
void openingBalances(sqlite3* db)
{
    exec(db, "INSERT INTO qcysk (orderno, je, yfje, bz)"
             " SELECT orderno, CASE WHEN khxz = '客户' THEN 200 + n * 37 % 9800 ELSE 0 END,"
             "        CASE WHEN khxz = '供应商' THEN 1000 + n * 997 % 49000 ELSE 0 END, '期初余额'"
             "   FROM (SELECT orderno, khxz, CAST(substr(orderno, 2) AS INTEGER) AS n FROM yhda"
             "          WHERE orderno NOT IN ('zzsys', '零售')),"
             "        (SELECT 0 AS part UNION ALL SELECT 1)"
             "  WHERE n % (CASE WHEN khxz = '客户' THEN 5 ELSE 4 END) <> 0 AND (part = 0 OR n % 10 = 1)"
             "  ORDER BY orderno, part;"
             "INSERT INTO qcyhzh (zh, je, bz) VALUES ('001', 3000, '期初现金'), ('001', 1850.5, '期初备用金'),"
             " ('002', 126000, '期初余额'), ('003', 58000, '期初余额');");
}

} // namespace

GeneratedDocuments generateDocuments(const QString& path, const DocumentVolume& volume)
{
    QFile::remove(path);
    {
        rt::Transaction transaction;
        rt::SqlStatus status = transaction.connect(path, rt::Transaction::OpenMode::CreateIfMissing);
        if (status.ok())
            status = rt::installSchema(transaction, schema::files());
        if (status.ok())
            status = transaction.disconnect();
        if (!status.ok())
            fail("schema", qPrintable(status.sqlErrText));
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        fail("open", sqlite3_errmsg(db));
    // The file is thrown away when the generator fails, so it need not survive a crash.
    exec(db, "PRAGMA synchronous = OFF; PRAGMA cache_size = -200000; BEGIN");
    GeneratedDocuments made;
    {
        Generator generator(db, volume);
        made = generator.run();
    }
    openingBalances(db);
    generateMaterialRows(db, volume.firstDay, volume.lastDay);
    exec(db, "COMMIT");
    sqlite3_close(db);
    return made;
}

} // namespace bench
