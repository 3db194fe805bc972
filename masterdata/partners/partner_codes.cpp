/*
 * Answers the entry dialog's questions about partner codes and names from the table yhda, and
 * derives the mnemonic without the database. Both in-use checks run through one counting helper
 * while a field changes, before the row is written.
 */
#include "partner_codes.h"

#include "common/functions/uf_getfirstletter.h"

#include "db/sql_status.h"
#include "db/transaction.h"

namespace masterdata {

namespace {

bool counted(rt::Transaction& transaction, QStringView sql, const QString& typed)
{
    rt::Value count;
    // Bound as a parameter, a quote in the typed text cannot alter the statement.
    const rt::SqlStatus status = transaction.selectInto(sql, {{QStringLiteral("typed"), typed}}, {&count});
    return status.ok() && count.toInteger() > 0;
}

} // namespace

common::CodeProposal nextPartnerCode(rt::Transaction& transaction)
{
    return common::nextCode(transaction, u"SELECT orderno FROM yhda WHERE orderno NOT IN ('zzsys', '零售')", {},
                            common::CodeRule{4, 4, {}});
}

bool partnerCodeInUse(rt::Transaction& transaction, const QString& typed)
{
    // Only the stored column is trimmed; the typed text is passed on with its blanks.
    return counted(transaction, u"SELECT count(*) FROM yhda WHERE trim(orderno) = :typed", typed);
}

bool partnerNameInUse(rt::Transaction& transaction, const QString& typed)
{
    return counted(transaction, u"SELECT count(*) FROM yhda WHERE trim(unit) = :typed", typed);
}

QString partnerMnemonic(const QString& shortName)
{
    return common::uf_getfirstletter(shortName).toUpper();
}

} // namespace masterdata
