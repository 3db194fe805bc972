/*
 * Builds the number rules of two kinds of record, which differ only in prefix and table.
 */
#include "record_numbers.h"

namespace documents::stock_records {

namespace {

DocumentNumberRule recordNumbering(const char* prefix, const char* table)
{
    // Date and three-digit counter follow the prefix directly: the first CKDB number of 11 April
    // 2014 is CKDB20140411001.
    return {QString::fromLatin1(prefix), QStringLiteral("yyyyMMdd"), 3, QString::fromLatin1(table),
            QStringLiteral("djhm"), QStringLiteral("rq"), false};
}

} // namespace

const DocumentNumberRule& transferRecordNumbers()
{
    static const DocumentNumberRule rule = recordNumbering("CKDB", "ckdb");
    return rule;
}

const DocumentNumberRule& adjustmentNumbers()
{
    static const DocumentNumberRule rule = recordNumbering("KCTZ", "kctz");
    return rule;
}

} // namespace documents::stock_records
