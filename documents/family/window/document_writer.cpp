#include "document_writer.h"

#include "document_rows.h"

#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/store/list_store.h"
#include "value/decimal.h"

namespace documents {

DocumentWriteResult DocumentWriter::writeDocument(const DocumentStores& stores, bool withCash,
                                                  const DocumentWriteSteps& steps) const
{
    rt::list::ListStore& header = stores.header;
    DocumentWriteResult result;
    result.number = header.item(1, u"djhm").toString();
    const QString storedNumber = isStored(header.rowStatus(1))
        ? header.item(1, u"djhm", rt::list::Buffer::Primary, true).toString()
        : QString();
    result.renumbered = !storedNumber.isEmpty() && storedNumber != result.number;
    withCash = withCash && stores.cash;

    rt::TransactionGuard guard(rt::sqlca());
    bool written = header.update() == 1;
    if (written && result.renumbered)
        written = moveCashRows(storedNumber, result.number);
    written = written && (!steps.ownRows || steps.ownRows(result.number));
    for (rt::list::ListStore* lines : stores.lines)
        written = written && lines->update() == 1;
    if (written && withCash)
        written = (!steps.fillCash || steps.fillCash()) && stores.cash->update() == 1;
    written = written && writeOutstanding(result.number) && guard.commit();
    if (!written) {
        guard.rollback();
        header.discardUpdate();
        for (rt::list::ListStore* lines : stores.lines)
            lines->discardUpdate();
        if (stores.cash)
            stores.cash->discardUpdate();
        if (steps.settled)
            steps.settled(false);
        return result;
    }
    if (steps.settled)
        steps.settled(true);
    header.resetUpdate();
    for (rt::list::ListStore* lines : stores.lines)
        lines->resetUpdate();
    // A cash row not written stays new: a payment typed into it later is inserted.
    if (withCash)
        stores.cash->resetUpdate();
    result.written = true;
    return result;
}

bool DocumentWriter::writeCash(rt::list::ListStore& cash, const QString& number,
                               const std::function<bool()>& fillCash) const
{
    rt::TransactionGuard guard(rt::sqlca());
    if ((fillCash && !fillCash()) || cash.update() != 1 || !writeOutstanding(number) || !guard.commit()) {
        guard.rollback();
        cash.discardUpdate();
        return false;
    }
    cash.resetUpdate();
    return true;
}

bool DocumentWriter::writeOutstandingAlone(const QString& number) const
{
    rt::TransactionGuard guard(rt::sqlca());
    if (!writeOutstanding(number) || !guard.commit()) {
        guard.rollback();
        return false;
    }
    return true;
}

bool DocumentWriter::writeOutstanding(const QString& number) const
{
    if (!m_outstanding.cashAmountColumn)
        return true;
    rt::Transaction& sqlca = rt::sqlca();
    const rt::SqlParams document{{QStringLiteral("djhm"), number}};
    rt::Value total;
    rt::Value settled;
    // The cash column is the member's own constant.
    const QString settledSql = QStringLiteral("SELECT sum(%1) FROM xjdj WHERE djhm = :djhm")
                                   .arg(QString::fromLatin1(m_outstanding.cashAmountColumn));
    const rt::SqlStatus readTotal = sqlca.selectInto(u"SELECT je FROM ywdj WHERE djhm = :djhm", document, {&total});
    if (readTotal.failed() || sqlca.selectInto(settledSql, document, {&settled}).failed())
        return false;
    if (readTotal.notFound())
        return true;   // never stored: nothing is outstanding
    const rt::Decimal outstanding = (total.isNull() ? rt::Decimal() : total.toDecimal())
        - (settled.isNull() ? rt::Decimal() : settled.toDecimal() * rt::Decimal(m_outstanding.cashAmountSign));
    return !sqlca.execute(u"UPDATE ywdj SET yk = :yk WHERE djhm = :djhm",
                          {{QStringLiteral("yk"), rt::decimalAtScale(outstanding, 2)}, {QStringLiteral("djhm"), number}})
                .failed();
}

} // namespace documents
