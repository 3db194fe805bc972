/*
 * Registers two session procedures with one shared handler, which ignores its arguments and
 * answers success with zero rows.
 */
#include "session_procedures.h"

#include "procedure_registry.h"

namespace rt {

void registerSessionProcedures(ProcedureRegistry& registry)
{
    const auto nothing = [](Transaction&, const QList<Value>&) { return ProcedureResult::of(SqlStatus::success()); };
    registry.add(QStringLiteral("p_senduname"), {QStringLiteral("name")}, nothing);
    registry.add(QStringLiteral("p_logout"), {QStringLiteral("name")}, nothing);
}

} // namespace rt
