/*
 * Keeps procedures in a hash under a normalised name and lines up a call's arguments with a
 * procedure's parameters. add and find both go through keyOf, so different spellings of one name
 * meet in the same entry.
 */
#include "procedure_registry.h"

namespace rt {

void ProcedureRegistry::add(const QString& name, const QStringList& parameters, ProcedureBody body)
{
    m_procedures.insert(keyOf(name), Procedure{name, parameters, std::move(body)});
}

// The pointer leads into the hash and may dangle after a later add.
const Procedure* ProcedureRegistry::find(QStringView name) const
{
    const auto found = m_procedures.constFind(keyOf(name));
    return found == m_procedures.cend() ? nullptr : &found.value();
}

std::optional<QList<Value>> ProcedureRegistry::argumentsInOrder(const Procedure& procedure,
                                                                const SqlParams& arguments,
                                                                QString* error)
{
    const auto refuse = [&](const QString& reason) -> std::optional<QList<Value>> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // Must come before the loop that writes given[i], as given has one entry per parameter.
    if (arguments.positions().size() > procedure.parameters.size()) {
        return refuse(QStringLiteral("procedure %1 takes %2 arguments, not %3")
                          .arg(procedure.name)
                          .arg(procedure.parameters.size())
                          .arg(arguments.positions().size()));
    }
    QList<Value> values = arguments.positions();
    QList<bool> given(procedure.parameters.size(), false);
    for (qsizetype i = 0; i < values.size(); ++i)
        given[i] = true;
    values.resize(procedure.parameters.size());
    // For parameters d1, d2, d3, the position 5 and the name d3 = 7 give 5, null, 7. Naming d1 as
    // well is refused, since given[0] is already true; given decides and not the value, as a null
    // may have been passed.
    for (const auto& [name, value] : arguments.names()) {
        qsizetype index = procedure.parameters.size() - 1;
        while (index >= 0 && procedure.parameters[index].compare(name, Qt::CaseInsensitive) != 0)
            --index;
        if (index < 0)
            return refuse(QStringLiteral("procedure %1 has no parameter %2").arg(procedure.name, name));
        if (given[index])
            return refuse(QStringLiteral("parameter %1 of procedure %2 is given twice").arg(name, procedure.name));
        values[index] = value;
        given[index] = true;
    }
    return values;
}

QString ProcedureRegistry::keyOf(QStringView name)
{
    // The group is cut off first, so a dot behind the semicolon is not taken for the owner's.
    QStringView key = name.trimmed();
    const qsizetype group = key.indexOf(u';');
    if (group >= 0)
        key = key.left(group);
    const qsizetype owner = key.lastIndexOf(u'.');
    if (owner >= 0)
        key = key.mid(owner + 1);
    return key.trimmed().toString().toLower();
}

} // namespace rt
