#pragma once

namespace rt {

class Transaction;

// One unit of work on a transaction, such as a document save that writes several
// lists: commit() ends it; leaving the scope without a successful commit() rolls back
// everything pending on the transaction.
class TransactionGuard {
public:
    explicit TransactionGuard(Transaction& transaction) : m_transaction(transaction) {}
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // True when the commit succeeded; the reason of a failure is the transaction's
    // status, and the work is still rolled back when the guard goes.
    bool commit();
    void rollback();
    bool isDone() const { return m_done; }

private:
    Transaction& m_transaction;
    bool m_done = false;
};

} // namespace rt
