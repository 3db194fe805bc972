#include "list/def/definition_library.h"

#include "test_functions.h"

#include <QDir>

#include <gtest/gtest.h>

namespace rt::list {
namespace {

QString joined(const QStringList& failures)
{
    return failures.join(u'\n');
}

// Every definition the program carries as a resource reads and passes its check.
TEST(EveryDefinition, CarriedAsResourcesLoads)
{
    rt::expr::FunctionRegistry functions;
    test::addSystemFunctions(functions);
    DefinitionLibrary library(&functions);
    library.addResources();
    EXPECT_TRUE(library.contains(QStringLiteral("d_xsdmx")));
    const QStringList failures = library.checkAll();
    EXPECT_TRUE(failures.isEmpty()) << joined(failures).toStdString();
}

// Every definition file in the source tree, carried or not, reads and passes its
// check, and no two files give the same name.
TEST(EveryDefinition, InTheSourceTreeLoads)
{
    rt::expr::FunctionRegistry functions;
    test::addSystemFunctions(functions);
    DefinitionLibrary library(&functions);
    const QDir root(QStringLiteral(SOURCE_ROOT));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.startsWith(u"build"))
            continue;
        library.addFolder(root.filePath(folder), true);
    }
    EXPECT_GE(library.names().size(), 5);
    const QStringList failures = library.checkAll();
    EXPECT_TRUE(failures.isEmpty()) << joined(failures).toStdString();
}

} // namespace
} // namespace rt::list
