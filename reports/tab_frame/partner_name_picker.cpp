/*
 * Runs the partner picker and looks up the name for the code it leaves in the shared message
 * object.
 */
#include "partner_name_picker.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "ui/message.h"
#include "ui/window_functions.h"

namespace reports {

std::optional<QString> pickPartnerName(const QString& parameter)
{
    // Set before opening, so a picker that leaves the message untouched counts as cancelled
    // instead of returning an older value.
    rt::message().stringParm = QStringLiteral("-1");
    if (parameter.isEmpty())
        rt::open(QStringLiteral("w_sel_khxx"));
    else
        rt::openWithParm(QStringLiteral("w_sel_khxx"), parameter);
    const QString orderno = rt::message().stringParm;
    if (orderno == QLatin1String("-1"))
        return std::nullopt;
    rt::Value unit;
    rt::sqlca().selectInto(u"SELECT unit FROM yhda WHERE orderno = :orderno",
                           {{QStringLiteral("orderno"), rt::Value(orderno)}}, {&unit});
    return unit.isNull() ? QString() : unit.toString();
}

} // namespace reports
