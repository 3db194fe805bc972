#pragma once

namespace rt {

class ProcedureRegistry;

// p_senduname(name) after the log-in and p_logout(name) before the program ends.
// The system relies on nothing they do or return; they do nothing.
void registerSessionProcedures(ProcedureRegistry& registry);

} // namespace rt
