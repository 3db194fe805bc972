/*
 * Reads the current operator's granted names from qxb into a list, then lets
 * gf_set_menu_right_loop set the whole menu from that list.
 */
#include "gf_menu_rights.h"

#include "gf_set_menu_right_loop.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "db/transaction.h"

namespace common {

void gf_menu_rights(rt::Transaction& transaction, MenuTreeItem& menu)
{
    QStringList rights;
    rt::SqlCursor rows = transaction.query(u"SELECT cdqx FROM qxb WHERE dm = :dm",
                                           {{QStringLiteral("dm"), globals().uname}});
    while (rows.next())
        rights.append(rows.value(0).toString());
    // A read that breaks off midway leaves some names in the list; emptying it disables every item
    // rather than granting a partial set.
    if (rows.status().failed())
        rights.clear();
    gf_set_menu_right_loop(menu, rights);
}

void gf_menu_rights(MenuTreeItem& menu)
{
    gf_menu_rights(rt::sqlca(), menu);
}

} // namespace common
