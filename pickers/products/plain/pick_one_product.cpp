/*
 * Presets the shared message string to "-1" before opening, so an unanswered open reads as
 * cancelled.
 */
#include "pick_one_product.h"

#include "ui/message.h"
#include "ui/window_functions.h"

namespace pickers {

QString pickOneProduct()
{
    rt::message().stringParm = QStringLiteral("-1");
    rt::open(QStringLiteral("w_sel_cpxx_1"));
    return rt::message().stringParm.trimmed();
}

} // namespace pickers
