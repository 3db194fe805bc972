/*
 * Builds heading texts from the global company and operator names, read afresh at each call, so
 * nothing is cached.
 */
#include "cement_headings.h"

#include "common/globals/app_globals.h"

namespace production {

QString companyTitle(const QString& report)
{
    return QStringLiteral("[") + common::globals().ugsmc + QStringLiteral("]") + report;
}

QString preparerLine()
{
    return QStringLiteral("制表：[") + common::globals().uname + QStringLiteral("]");
}

} // namespace production
