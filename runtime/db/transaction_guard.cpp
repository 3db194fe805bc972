/*
 * Sets m_done only after a successful commit() or any rollback(), so the destructor rolls back
 * work that neither has ended.
 */
#include "transaction_guard.h"

#include "transaction.h"

namespace rt {

TransactionGuard::~TransactionGuard()
{
    if (!m_done)
        m_transaction.rollback();
}

bool TransactionGuard::commit()
{
    if (m_done)
        return false;
    m_done = m_transaction.commit().ok();
    return m_done;
}

void TransactionGuard::rollback()
{
    if (!m_done)
        m_transaction.rollback();
    m_done = true;
}

} // namespace rt
