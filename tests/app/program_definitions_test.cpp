#include "app/register_all_functions.h"

#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"

#include <gtest/gtest.h>

namespace {

// Every list definition the program carries reads and passes its check with the program's
// own functions, from every folder that carries some.
TEST(ProgramDefinitions, EveryCarriedDefinitionLoadsWithTheProgramsFunctions)
{
    app::registerAllFunctions(rt::expr::programFunctions());
    rt::list::DefinitionLibrary& library = rt::list::programDefinitions();
    for (const char* name : {"d_dir_tree", "d_bmxx", "d_log", "d_selectcol", "dw_savetoexcel", "dw_condition", "d_sort"})
        EXPECT_TRUE(library.contains(QString::fromLatin1(name))) << name;
    const QStringList failures = library.checkAll();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

} // namespace
