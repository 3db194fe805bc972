/*
 * Supplies the warehouse filter for pick lists and turns what a closed list hands back into a
 * document number or nothing.
 */
#include "document_pick.h"

#include "common/globals/app_globals.h"

#include "text/string_functions.h"
#include "ui/message.h"
#include "ui/window_functions.h"

namespace documents {

QString warehousePattern()
{
    const auto& g = common::globals();
    // uckmc decides, uckdm only fills in: code 01 gives %01%, which also matches 101.
    return g.uckmc.isEmpty() ? QStringLiteral("%%") : QStringLiteral("%") + g.uckdm + QStringLiteral("%");
}

QString pickDocumentNumber(const QString& className, const QString& parm)
{
    if (rt::openWithParm(className, parm) != 1)
        return {};
    const QString number = rt::text::trim(rt::message().stringParm);
    if (number == QStringLiteral("-1") || number == parm)
        return {};
    return number;
}

} // namespace documents
