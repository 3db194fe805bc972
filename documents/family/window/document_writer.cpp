/*
 * Writes, deletes and re-amounts a document in the database, each as one transaction that takes
 * effect whole or not at all. A save takes the write lock, runs the caller's checks and settles
 * the number under it, then writes header, lines, cash and outstanding amount in that order. The
 * caller supplies what differs between documents as optional callbacks in the steps. The lists
 * keep their pending changes until the outcome is known: they are reset after a commit and
 * discarded after a rollback.
 */
#include "document_writer.h"

#include "document_rows.h"

#include "documents/family/cash_part/outstanding_amount.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/store/list_store.h"
#include "value/decimal.h"

namespace documents {
namespace {

// The header's number and every line that carries it.
void setNumber(const DocumentStores& stores, const QString& from, const QString& to)
{
    // The new number, a text, into the number columns.
    (void)stores.header.setItem(1, u"djhm", to);
    // Only lines carrying the old number follow; a line with another number keeps it.
    for (rt::list::ListStore* lines : stores.lines)
        for (int line = 1; line <= lines->rowCount(); ++line)
            if (lines->item(line, u"djhm").toString() == from)
                (void)lines->setItem(line, u"djhm", to);
}

} // namespace

DocumentWriteResult DocumentWriter::writeDocument(const DocumentStores& stores, bool withCash,
                                                  const DocumentWriteSteps& steps) const
{
    rt::list::ListStore& header = stores.header;
    DocumentWriteResult result;
    result.number = header.item(1, u"djhm").toString();
    const QString proposed = result.number;
    // The number as last read from the database, not as edited on screen. For a header stored as
    // A1 and retyped to A2 this gives A1, while result.number is A2; for a new header it stays
    // empty.
    const QString storedNumber = isStored(header.rowStatus(1))
        ? header.item(1, u"djhm", rt::list::Buffer::Primary, true).toString()
        : QString();
    withCash = withCash && stores.cash;

    rt::TransactionGuard guard(rt::sqlca());
    // The checks, the numbers of the document and its cash row are made under the lock.
    if (rt::sqlca().beginWrite().failed() || !passesCheckUnderLock(steps, result)
        || !claimNumber(stores, steps, storedNumber, result) || (steps.completeHeader && !steps.completeHeader())) {
        guard.rollback();
        settle(stores, steps, false);
        return result;
    }
    result.renumbered = !storedNumber.isEmpty() && storedNumber != result.number;
    // The header's trigger carries the lines to a new number, and the save the cash rows.
    const rt::list::MovedValues moved = result.renumbered
        ? rt::list::MovedValues{{QStringLiteral("djhm"), storedNumber, result.number}}
        : rt::list::MovedValues{};
    // The first failed update ends the writing, since each later step tests `written`. The
    // conflict flag tells a row changed meanwhile from other failures.
    auto write = [&](rt::list::ListStore& store, const rt::list::MovedValues& movedBefore) {
        if (store.update(movedBefore) == 1)
            return true;
        result.conflict = store.lastDbError().rowChanged;
        return false;
    };
    // The header goes first, without moved values, because its own update is what changes the
    // number from A1 to A2. Lines and cash are then told of that move.
    bool written = write(header, {});
    if (written && result.renumbered)
        written = moveCashRows(storedNumber, result.number);
    auto writeOwnRows = [&] { return !steps.ownRows || steps.ownRows(result.number); };
    written = written && (steps.ownRowsAfterLines || writeOwnRows());
    for (rt::list::ListStore* lines : stores.lines)
        written = written && write(*lines, moved);
    written = written && (!steps.ownRowsAfterLines || writeOwnRows());
    if (written && withCash)
        written = (!steps.fillCash || steps.fillCash()) && write(*stores.cash, moved);
    written = written && writeOutstanding(result.number) && guard.commit();
    if (!written) {
        guard.rollback();
        // The lists get back the number they had before the save. If A2 was taken and A3 claimed,
        // header and lines return to A2, and numberTaken is cleared because the save failed for
        // another reason.
        if (result.numberReplaced) {
            setNumber(stores, result.number, proposed);
            result.numberTaken = false;
        }
        result.number = proposed;
        result.numberReplaced = false;
    }
    settle(stores, steps, written, withCash);
    result.written = written;
    return result;
}

bool DocumentWriter::passesCheckUnderLock(const DocumentWriteSteps& steps, DocumentWriteResult& result)
{
    if (!steps.checkUnderLock)
        return true;
    const CheckUnderLock check = steps.checkUnderLock();
    // Warnings are handed on even when the check passes; a failed check or a refusal text stops
    // the save.
    result.refusal = check.refusal;
    result.warnings = check.warnings;
    return !check.failed && check.refusal.isEmpty();
}

// Must run under the write lock, so that no other writer can take the number between the count and
// the header's update.
bool DocumentWriter::claimNumber(const DocumentStores& stores, const DocumentWriteSteps& steps,
                                 const QString& storedNumber, DocumentWriteResult& result)
{
    if (result.number == storedNumber)
        return true;   // the document's own
    rt::Value held;
    if (rt::sqlca()
            .selectInto(u"SELECT count(*) FROM ywdj WHERE djhm = :djhm", {{QStringLiteral("djhm"), result.number}},
                        {&held})
            .failed())
        return false;
    if (held.toInteger() == 0)
        return true;
    // Stays set when a replacement is found, so after a successful save numberTaken and
    // numberReplaced can both be true. Without a nextNumber step the taken number is refused.
    result.numberTaken = true;
    if (!steps.nextNumber)
        return false;
    const std::optional<QString> next = steps.nextNumber();
    if (!next || next->isEmpty())
        return false;
    setNumber(stores, result.number, *next);
    result.number = *next;
    result.numberReplaced = true;
    return true;
}

void DocumentWriter::settle(const DocumentStores& stores, const DocumentWriteSteps& steps, bool committed,
                            bool withCash)
{
    if (!committed) {
        stores.header.discardUpdate();
        for (rt::list::ListStore* lines : stores.lines)
            lines->discardUpdate();
        if (stores.cash)
            stores.cash->discardUpdate();
        if (steps.settled)
            steps.settled(false);
        return;
    }
    // The caller's callback runs before the lists are reset, so it still finds their update state
    // as the save left it.
    if (steps.settled)
        steps.settled(true);
    stores.header.resetUpdate();
    for (rt::list::ListStore* lines : stores.lines)
        lines->resetUpdate();
    // A cash row not written stays new: a payment typed into it later is inserted.
    if (withCash)
        stores.cash->resetUpdate();
}

DocumentWriteResult DocumentWriter::deleteDocument(const DocumentStores& stores) const
{
    DocumentWriteResult result;
    // Read before the rows are removed, and from the stored value, so a number retyped on screen
    // cannot direct the delete at another document.
    result.number = stores.header.item(1, u"djhm", rt::list::Buffer::Primary, true).toString();
    std::vector<rt::list::ListStore*> removed;
    if (stores.cash)
        removed.push_back(stores.cash);
    removed.insert(removed.end(), stores.lines.begin(), stores.lines.end());
    removed.push_back(&stores.header);
    // Removing the rows only marks them; the deletes reach the database with the updates below.
    for (rt::list::ListStore* store : removed)
        while (store->rowCount() > 0)
            store->deleteRow(1);

    // The window tells the outcome: no list shows a box of its own meanwhile.
    const rt::CauseToldBySave toldByWindow(rt::CauseToldBySave::Told::EveryFailure);
    rt::Transaction& sqlca = rt::sqlca();
    rt::TransactionGuard guard(sqlca);
    bool deleted = !sqlca.beginWrite().failed();
    for (rt::list::ListStore* store : removed) {
        // Just before the header, whatever cash rows still carry the number are deleted, including
        // those the cash list does not hold.
        if (store == &stores.header && deleted)
            deleted = !sqlca.execute(u"DELETE FROM xjdj WHERE djhm = :djhm", {{QStringLiteral("djhm"), result.number}})
                           .failed();
        if (deleted && store->update() != 1) {
            result.conflict = store->lastDbError().rowChanged;
            deleted = false;
        }
    }
    deleted = deleted && guard.commit();
    if (!deleted)
        guard.rollback();
    for (rt::list::ListStore* store : removed)
        deleted ? store->resetUpdate() : store->discardUpdate();
    result.written = deleted;
    return result;
}

// Writes the cash row without the header or lines. The condition stops at its first failure, so
// fillCash runs under the lock and the outstanding amount follows the cash update. `conflict` may
// be null and is set only on failure.
bool DocumentWriter::writeCash(rt::list::ListStore& cash, const QString& number,
                               const std::function<bool()>& fillCash, bool* conflict) const
{
    rt::TransactionGuard guard(rt::sqlca());
    if (rt::sqlca().beginWrite().failed() || (fillCash && !fillCash()) || cash.update() != 1 || !writeOutstanding(number) || !guard.commit()) {
        if (conflict)
            *conflict = cash.lastDbError().rowChanged;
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

// Without a cash amount column there is nothing to write, and this counts as success so the
// surrounding transaction can commit.
bool DocumentWriter::writeOutstanding(const QString& number) const
{
    return !m_outstanding.cashAmountColumn
        || writeOutstandingAmount(number, QString::fromLatin1(m_outstanding.cashAmountColumn));
}

} // namespace documents
