#include "test_functions.h"

namespace rt::list::test {

void addSystemFunctions(rt::expr::FunctionRegistry& registry)
{
    registry.add(QStringLiteral("f_printrow"), 0, 0, [](std::span<const rt::Value>) { return rt::Value(4); });
    registry.add(QStringLiteral("uf_money2string"), 1, 1, [](std::span<const rt::Value> args) {
        return args[0].isNull() ? rt::Value(QString()) : rt::Value(args[0].toString());
    });
    // A tests' own count of how often a list reads it; a test that counts registers it again.
    registry.add(QStringLiteral("f_views_tally"), 0, 0, [](std::span<const rt::Value>) { return rt::Value(0); });
}

} // namespace rt::list::test
