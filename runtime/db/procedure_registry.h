#pragma once

#include "procedure_result.h"
#include "sql_params.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace rt {

class Transaction;

// The body of a procedure: it runs its statements on the transaction it is given and
// receives its arguments in the order of its parameters (null for one not passed).
using ProcedureBody = std::function<ProcedureResult(Transaction&, const QList<Value>& arguments)>;

struct Procedure {
    QString name;
    QStringList parameters;
    ProcedureBody body;
};

// The stored procedures the system calls, by name. Names match without regard to case
// and without an owner or group number: "dbo.p_log;1" finds p_log.
class ProcedureRegistry {
public:
    // Registers `name`, replacing a procedure registered under it before.
    void add(const QString& name, const QStringList& parameters, ProcedureBody body);
    const Procedure* find(QStringView name) const;
    bool contains(QStringView name) const { return find(name) != nullptr; }

    // `arguments` (positional ones first, then by parameter name without '@') as
    // the values in parameter order; no value, with the reason in `error`, when there
    // are more than the procedure takes or a name it does not have.
    static std::optional<QList<Value>> argumentsInOrder(const Procedure& procedure,
                                                        const SqlParams& arguments, QString* error);

    // "dbo.P_Log;1" → "p_log".
    static QString keyOf(QStringView name);

private:
    QHash<QString, Procedure> m_procedures;
};

} // namespace rt
