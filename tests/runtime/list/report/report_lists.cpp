/*
 * Reads report definitions from the source tree, builds stores from them that share one function
 * registry, and runs outside programs whose output the tests check.
 */
#include "report_lists.h"

#include "../def/test_functions.h"
#include "../store/text_list.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace rt::list::test {

QString reportDefinitionText(const QString& name)
{
    QFile file(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/report/data/") + name + QStringLiteral(".list"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

const rt::expr::FunctionRegistry& reportFunctions()
{
    // Built in place: compiled expressions point into the registry, which must not move.
    static rt::expr::FunctionRegistry registry;
    // The comma expression fills the registry as part of initialising a static, so it happens
    // once, on the first call.
    static const bool filled = (addSystemFunctions(registry), true);
    (void)filled;
    return registry;
}

std::unique_ptr<ListStore> reportStore(const QString& name)
{
    return storeOf(reportDefinitionText(name), &reportFunctions(), name);
}

std::optional<QString> runTool(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    // A program that fails to start, runs longer than 30 seconds or exits with a code other than 0
    // gives no value, so partial output is not taken for a result.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace rt::list::test
