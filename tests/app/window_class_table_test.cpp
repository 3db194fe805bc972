// The glossary's table of window classes names every class the program registers, each once
// and with its meaning, and no class the program does not register.
#include "app/register_all_windows.h"

#include "ui/window_classes.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct TableRow {
    QString name;
    QString meaning;
};

// The rows of GLOSSARY.md's "## Window classes" table: "| `w_xsd` | sales document (销售单) |".
std::vector<TableRow> glossaryClassTable()
{
    QFile file(QStringLiteral(SOURCE_ROOT "/GLOSSARY.md"));
    // An unreadable file gives an empty table, so the test then reports every registered class as
    // missing rather than passing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<TableRow> rows;
    bool inTable = false;
    // The name must stand in backticks, which leaves out a plain heading row and the dashes under
    // it. The second group is greedy and runs to the last bar of the line, so a meaning may itself
    // contain a bar.
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|(.*)\\|\\s*$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Each second-level heading switches the state, so the next one ends the table. A line
        // starting with "### " does not match the prefix and leaves the state as it is.
        if (line.startsWith(u"## "))
            inTable = line == u"## Window classes";
        if (!inTable)
            continue;
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            rows.push_back({match.captured(1), match.captured(2).trimmed()});
    }
    return rows;
}

QString listed(const QStringList& names)
{
    return names.isEmpty() ? QString() : QStringLiteral("\n  ") + names.join(QStringLiteral("\n  "));
}

TEST(WindowClassTable, TheGlossaryNamesEveryRegisteredClassOnceWithItsMeaning)
{
    rt::WindowClasses classes;
    app::registerAllWindows(classes);
    const QStringList registered = classes.names();
    // With no registered names the search for missing ones would find nothing and prove nothing.
    ASSERT_FALSE(registered.isEmpty());

    const std::vector<TableRow> table = glossaryClassTable();
    QStringList listedNames;
    QStringList twice;
    QStringList unexplained;
    for (const TableRow& row : table) {
        // Tested before the name is added, so the first row passes and each repeat is noted; a
        // name on three rows appears twice in this list.
        if (listedNames.contains(row.name))
            twice << row.name;
        listedNames << row.name;
        if (row.meaning.isEmpty())
            unexplained << row.name;
    }
    QStringList missing;
    for (const QString& name : registered)
        if (!listedNames.contains(name))
            missing << name;
    QStringList notRegistered;
    for (const QString& name : listedNames)
        if (!registered.contains(name))
            notRegistered << name;

    EXPECT_TRUE(missing.isEmpty()) << "registered, not in GLOSSARY.md:" << listed(missing).toStdString();
    EXPECT_TRUE(notRegistered.isEmpty()) << "in GLOSSARY.md, not registered:" << listed(notRegistered).toStdString();
    EXPECT_TRUE(twice.isEmpty()) << "listed twice:" << listed(twice).toStdString();
    EXPECT_TRUE(unexplained.isEmpty()) << "listed without a meaning:" << listed(unexplained).toStdString();
}

} // namespace
