/*
 * Packs the result list, or a print record made from it, into the parameter with which a common
 * window is opened.
 */
#include "console_actions.h"

#include "common/globals/app_globals.h"
#include "common/preview/st_preview.h"

#include "list/views/list_control.h"
#include "ui/window_functions.h"

#include <any>

namespace queries {

void printRows(rt::list::ListControl& list, const QString& layout, const QString& title, const QString& preview)
{
    common::st_preview record;
    record.bz = 1;
    record.s_dataname = layout;
    record.d_dataname = list.instance();
    record.text[1] = common::globals().ugsmc + title;
    rt::openWithParm(preview, std::any(record));
}

void openSort(rt::list::ListControl& list)
{
    // The parameter holds a pointer of type rt::list::ListControl*, and std::any gives it back
    // only to a cast to exactly that type.
    rt::openWithParm(QStringLiteral("w_sort"), std::any(&list));
}

void openAdvancedQuery(rt::list::ListControl& list)
{
    rt::openWithParm(QStringLiteral("w_lcondition"), std::any(&list));
}

} // namespace queries
