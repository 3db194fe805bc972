/*
 * Builds the condition table for consoles over goods lines: each row ties a panel control to the
 * test that leaves it out, the SQL condition it adds and the way its value is bound. Two flags of
 * the member vary the table, one choosing how the handler is compared and the other adding the
 * unsold-serials row.
 */
#include "line_criteria.h"

#include "query_console.h"

#include "queries/consoles/kit/console_criteria.h"

namespace queries {

// Rows join in the order they are pushed. The subselect for unsold serials leaves out null wb1
// values, because a single null in the list would keep not in from being true for any row.
CriteriaTable goodsLineCriteria(const QueryConsole& console)
{
    const ConsoleMember& member = console.member();
    CriteriaTable table;
    addDateRange(table);
    table.push_back({QStringLiteral("ddlb_name"), blankOrNone, QStringLiteral("unit = ?"), textValue});
    table.push_back({QStringLiteral("ddlb_1"), blankNoneOrDisabled, QStringLiteral("ckmc = ?"), textValue});
    addProductName(table, QStringLiteral("sle_1"), QStringLiteral("cbx_1"));
    table.push_back({QStringLiteral("sle_5"), blankOrNone, QStringLiteral("sccj = ?"), textValue});
    table.push_back({QStringLiteral("sle_3"), blankOrNone, QStringLiteral("xh = ?"), textValue});
    table.push_back({QStringLiteral("sle_7"), blankOrNone, QStringLiteral("bz like ?"), containingTrimmed});
    // The handler is matched by like without added wildcards: whole names unless typed.
    table.push_back({QStringLiteral("ddlb_2"), emptyOrNone,
                     member.handlerExact ? QStringLiteral("jsr = ?") : QStringLiteral("jsr like ?"), textValue});
    table.push_back({QStringLiteral("ddlb_3"), emptyOrNone, QStringLiteral("spdlmc like ?"), beginningWith});
    table.push_back({QStringLiteral("sle_6"), emptyOrNone, QStringLiteral("sjch like ?"), containing});
    // A serial once sold or given out in an exchange stays sold, whatever came after.
    if (member.offersUnsoldSerials)
        table.push_back({QStringLiteral("cbx_2"), unticked,
                         QStringLiteral("sjch not in (select wb1 from ywdjmx where lx in (2, 46) and wb1 is not null)"),
                         noValue});
    return table;
}

} // namespace queries
