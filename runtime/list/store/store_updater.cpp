/*
 * Turns row statuses into DELETE, INSERT and UPDATE statements, run one at a time in the caller's
 * transaction. run() settles the previous update first, lists each row it writes, and marks those
 * rows only once the last statement has succeeded and a mark is placed in the transaction. The
 * mark's number, kept in RowBuffers, later lets settle() choose between confirm() and discard(),
 * both of which reset it to 0.
 */
#include "store_updater.h"

#include "row_buffers.h"
#include "update_mark.h"
#include "update_sql.h"
#include "db/transaction.h"
#include "list/def/list_definition.h"

namespace rt::list {
namespace {

// A row this run has written, listed so that a later failure can restore its identity and success
// can mark it as pending.
struct Written {
    Buffer buffer;
    int row;
    StoreRow* target;
    bool inserted;
    rt::Value identityBefore;
};

} // namespace

bool StoreUpdater::execute(const UpdateStatement& statement, Buffer buffer, int row, DbError* error)
{
    // The pointer may be null and the function it points to empty. The observer sees the statement
    // before it runs, so it also sees one that fails.
    if (m_observer && *m_observer)
        (*m_observer)(statement);
    const rt::SqlStatus status = m_transaction.execute(statement.sql, statement.params);
    if (status.ok())
        return true;
    error->sql = statement.sql;
    error->row = row;
    error->buffer = buffer;
    // A row not found is no database error: the code stays 0 and rowChanged tells the caller what
    // happened.
    if (status.notFound()) {
        error->sqlDbCode = 0;
        error->rowChanged = true;
        error->sqlErrText = QStringLiteral("the row to write was not found in %1: it was changed or deleted "
                                           "since it was read")
                                .arg(m_definition.updateTable);
    } else {
        error->sqlDbCode = status.sqlDbCode;
        error->sqlErrText = status.sqlErrText;
    }
    return false;
}

int StoreUpdater::run(DbError* error)
{
    if (!m_definition.isUpdatable()) {
        error->sqlErrText = m_definition.name + " has no update table";
        return -1;
    }
    // Must come before any status is read: a row whose earlier insert stands would otherwise still
    // be NewModified and be inserted twice.
    settle(m_rows, m_transaction);
    const UpdateSql sql(m_definition, m_moved);
    const int identity = m_definition.identityColumn();
    std::vector<Written> written;
    // Restores identities in memory only. No row is marked before the last possible failure, so
    // statuses need no repair.
    auto fail = [&]() {
        for (const Written& entry : written) {
            if (entry.inserted && identity >= 0)
                entry.target->assign(identity, entry.identityBefore);
        }
        return -1;
    };

    for (int row = 1; row <= m_rows.count(Buffer::Delete); ++row) {
        StoreRow* target = m_rows.row(Buffer::Delete, row);
        if (target->isNew())
            continue;   // never stored
        if (!execute(sql.deleteRow(*target), Buffer::Delete, row, error))
            return fail();
        written.push_back({Buffer::Delete, row, target, false, {}});
    }

    int primaryRow = 0;
    int filterRow = 0;
    for (StoreRow* target : m_rows.shownAndFiltered()) {
        const Buffer buffer = target->buffer();
        // Rows are numbered within their own buffer for the error report: primary, filter, primary
        // gives 1, 1, 2.
        const int row = buffer == Buffer::Primary ? ++primaryRow : ++filterRow;
        switch (target->status()) {
        case RowStatus::NewModified: {
            if (!execute(sql.insertRow(*target), buffer, row, error))
                return fail();
            // Keeps the identity held before the insert, which the assignment below overwrites.
            Written entry{buffer, row, target, true, identity >= 0 ? target->value(identity) : rt::Value()};
            if (identity >= 0) {
                // Uses assign(), not set(), so that the new identity is not flagged as an edit. An
                // id the column's type cannot take is held as the plain integer.
                const rt::Value id(qint64(m_transaction.lastInsertId()));
                target->assign(identity, m_definition.columns[identity].type.coerce(id).value_or(id));
            }
            written.push_back(std::move(entry));
            break;
        }
        case RowStatus::DataModified: {
            const std::optional<UpdateStatement> statement = sql.updateRow(*target);
            if (!statement)
                break;
            if (!execute(*statement, buffer, row, error))
                return fail();
            written.push_back({buffer, row, target, false, {}});
            break;
        }
        case RowStatus::New:
        case RowStatus::NotModified: break;
        }
    }
    if (written.empty())
        return 1;

    rt::SqlStatus status;
    const quint64 mark = UpdateMark::place(m_transaction, &status);
    if (!mark) {
        error->sqlDbCode = status.sqlDbCode;
        error->sqlErrText = status.sqlErrText;
        return fail();
    }
    // Runs after the identities are in the rows, so the written values include them. assign()
    // sends no signal, hence the touch.
    for (const Written& entry : written) {
        entry.target->markWritten(entry.inserted, identity, entry.identityBefore);
        if (entry.inserted && identity >= 0)
            m_rows.touch(entry.buffer, entry.row, identity);
    }
    m_rows.pendingMark = mark;
    return 1;
}

void StoreUpdater::settle(RowBuffers& rows, rt::Transaction& transaction)
{
    if (!rows.pendingMark)
        return;
    if (UpdateMark::stands(transaction, rows.pendingMark))
        confirm(rows);
    else
        discard(rows);
}

void StoreUpdater::confirm(RowBuffers& rows)
{
    // Counts down so that taking a row out leaves the numbers still to visit unchanged.
    for (int row = rows.count(Buffer::Delete); row >= 1; --row) {
        StoreRow* target = rows.row(Buffer::Delete, row);
        if (!target->isPending())
            continue;
        // A row inserted and deleted since is in the database now: the next update deletes it.
        if (target->isPendingInsert())
            target->confirmWritten();
        else
            rows.take(Buffer::Delete, row);
    }
    for (StoreRow* target : rows.shownAndFiltered())
        target->confirmWritten();
    rows.pendingMark = 0;
}

void StoreUpdater::discard(RowBuffers& rows)
{
    for (int row = rows.count(Buffer::Delete); row >= 1; --row) {
        StoreRow* target = rows.row(Buffer::Delete, row);
        // Read before discardWritten(), which drops the mark that tells it.
        const bool neverStored = target->isPendingInsert();
        target->discardWritten();
        // Inserted by the rolled-back update and deleted since: nothing to delete.
        if (neverStored && target->isNew())
            rows.take(Buffer::Delete, row);
    }
    bool taken = false;
    for (StoreRow* target : rows.shownAndFiltered()) {
        taken = taken || target->isPendingInsert();
        target->discardWritten();
    }
    rows.pendingMark = 0;
    if (taken)
        rows.touchAll();   // identities read back are gone from the rows
}

} // namespace rt::list
