#include "hidden_characters.h"
#include "serial_import_member.h"
#include "serial_import_run.h"
#include "serial_queries.h"
#include "serial_width.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "common/pricing/line_price_rules.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

#include <QSet>

namespace documents::serial_import {

namespace {

constexpr int kNo = 2;

// A serial the checks report: Yes and Cancel stop the run, No goes on.
bool goOnAfter(const QString& text)
{
    return rt::messageBox(QStringLiteral("提示"), text, rt::MessageIcon::Question, rt::MessageButtons::YesNoCancel)
        == kNo;
}

QString aboutSerial(const QString& serial, const char* finding)
{
    return QStringLiteral("手机串号:") + serial + QString::fromUtf8(finding);
}

bool saleCheckReports(const SerialImportMember& member, const QString& serial)
{
    if (member.saleCheck == SaleCheck::ReportsSold)
        return serialSold(serial);
    // A return takes its price from the sale: a handset sold at two prices is as good as unsold.
    return !soldPrice(serial).has_value();
}

QSet<QString> serialsOnLines(const rt::list::ListStore& rows)
{
    QSet<QString> serials;
    for (int row = 1; row <= rows.rowCount(); ++row) {
        const QString serial = rows.item(row, u"ywdjmx_wb1").toString().trimmed();
        if (!serial.isEmpty())
            serials.insert(serial);
    }
    return serials;
}

rt::Value linePrice(const SerialImportMember& member, const QString& serial, const ImportedProduct& product)
{
    switch (member.price) {
    case LinePrice::SalePrice:
        return product.yssj1;
    case LinePrice::SoldLinePrice:
        if (const std::optional<rt::Value> sold = soldPrice(serial))
            return *sold;
        return product.yssj2;
    case LinePrice::Cost:
        break;
    }
    return product.yssj2;
}

void appendLine(const SerialImportMember& member, rt::list::ListControl& lines, const QString& serial,
                const QString& spdm, const ImportedProduct& product)
{
    rt::list::ListStore& rows = *lines.store();
    // The one empty line a new document starts with gives way to the imported ones.
    if (rows.rowCount() == 1 && rows.item(1, u"spdm").toString().trimmed().isEmpty())
        rows.deleteRow(1);
    const int row = rows.insertRow(0);
    rt::Value price = rows.item(row, u"zkdj");
    if (!price.isNull() && price.toDecimal().isZero())
        price = linePrice(member, serial, product);
    std::vector<LineValue> values{{u"spdm", spdm},
                                  {u"cbdj", product.yssj2},
                                  {u"zkdj", price},
                                  {u"dj", common::netPrice(product.yssj1, rows.item(row, u"zk"), common::PriceSource::LookedUp)},
                                  {u"ywdjmx_wb1", serial},
                                  {u"spxx_spmc", product.spmc},
                                  {u"spxx_xh", product.xh},
                                  {u"spxx_dw", product.dw}};
    if (member.writesSize)
        values.push_back({u"spxx_gg", product.gg});
    const QString amount = QString::fromLatin1(member.amountColumn);
    values.push_back({amount, common::lineAmount(price, rows.item(row, u"sl"), rows.item(row, u"qtje"))});
    // A new line of one handset: its amount is its price, held as wide as the price is.
    (void)writeLine(rows, row, values);
    // The empty line removed was the current one: the cursor goes to the new line then.
    if (lines.getRow() < 1)
        (void)lines.setRow(row);   // A refused text is told and keeps the cursor: nothing more to do here.
    (void)lines.setColumn(u"sl");
}

void tellSkipped(int alreadyThere, int withoutProduct)
{
    QStringList told;
    if (alreadyThere > 0)
        told.append(QStringLiteral("有%1个串号已在单据中或在文件中重复,已跳过").arg(alreadyThere));
    if (withoutProduct > 0)
        told.append(QStringLiteral("有%1个串号的商品不在商品资料中,已跳过").arg(withoutProduct));
    if (!told.isEmpty())
        rt::messageBox(QStringLiteral("提示"), told.join(u'\n'));
}

} // namespace

ImportRun importOutgoing(const SerialImportMember& member, const QStringList& serials, rt::list::ListControl& lines)
{
    ImportRun run;
    QSet<QString> seen = serialsOnLines(*lines.store());
    const int width = serialWidth(*lines.store());
    int alreadyThere = 0;
    int withoutProduct = 0;
    const auto stop = [&] {
        tellSkipped(alreadyThere, withoutProduct);
        return run;
    };
    for (const QString& entry : serials) {
        const QString serial = entry.trimmed();
        if (serial.isEmpty() || toldHidingCharacters(entry) || toldTooWide(serial, width))
            continue;
        // A run stopped and confirmed again, or a serial scanned twice, appends nothing twice.
        if (seen.contains(serial)) {
            ++alreadyThere;
            continue;
        }
        seen.insert(serial);
        if (saleCheckReports(member, serial)) {
            const char* finding = member.saleCheck == SaleCheck::ReportsSold ? "已经销售出库,请检查" : "未销售出库,请检查";
            if (!goOnAfter(aboutSerial(serial, finding)))
                return stop();
        }
        const std::optional<QString> spdm = receivedProduct(serial);
        if (!spdm) {
            if (!goOnAfter(aboutSerial(serial, "未入库,请检查")))
                return stop();
            continue;
        }
        const std::optional<ImportedProduct> product = readImportedProduct(*spdm);
        if (!product) {
            ++withoutProduct;
            continue;
        }
        appendLine(member, lines, serial, *spdm, *product);
        ++run.linesWritten;
    }
    run.completed = true;
    return stop();
}

} // namespace documents::serial_import
