#pragma once

#include "value/value.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <deque>
#include <functional>
#include <span>

namespace rt::expr {

// A global function of the system that expressions may call by name, such as
// f_printrow() or uf_money2string(x). It receives its arguments evaluated, nulls
// included: whether a null argument gives null is the function's own rule.
struct GlobalFunction {
    using Body = std::function<rt::Value(std::span<const rt::Value> args)>;

    QString name;
    int minArgs = 0;
    int maxArgs = 0;
    Body body;
};

// The global functions known to the expressions of one program. Compiled
// expressions keep pointers to the entries, so the registry must outlive them;
// registering a name again replaces the body in place and keeps those pointers valid.
class FunctionRegistry {
public:
    // False (and nothing registered) for an empty name, a name of a built-in
    // function, a negative or inverted argument range, or an empty body.
    bool add(const QString& name, int minArgs, int maxArgs, GlobalFunction::Body body);
    const GlobalFunction* find(QStringView name) const;   // case-blind; null when unknown

private:
    std::deque<GlobalFunction> m_functions;
    QHash<QString, GlobalFunction*> m_byFoldedName;
};

} // namespace rt::expr
