// The labels a database refusal is told by: the text the list shows its column under, found by
// the table column the refusal names.
#include "list/def/list_definition.h"
#include "list/views/column_labels.h"

#include <gtest/gtest.h>

namespace rt::list {
namespace {

ListColumn column(const char* name, const char* dbName, const char* heading = "")
{
    ListColumn made;
    made.name = QString::fromLatin1(name);
    made.dbName = QString::fromLatin1(dbName);
    made.heading = QString::fromUtf8(heading);
    return made;
}

LayoutObject label(const char* name, const char* text)
{
    LayoutObject made;
    made.name = QString::fromLatin1(name);
    made.kind = QStringLiteral("text");
    made.attributes.append(QStringLiteral("text"), QString::fromUtf8(text));
    return made;
}

TEST(ColumnLabels, ARefusedColumnIsNamedAsTheListShowsIt)
{
    ListDefinition units;
    units.updateTable = QStringLiteral("jldw");
    units.columns = {column("jl", "jldw.jl", "计量代码"), column("jlmc", "jlmc"), column("dwmc", "dwxx.dwmc"),
                     column("bz", "jldw.bz")};
    units.objects = {label("jlmc_t", "计量名称："), label("dwmc_t", " 单位名称: "), label("jl_x", "不是它的标题")};
    units.reindex();
    const rt::ColumnLabels labels = columnHeadings(units);
    const struct {
        const char* table;
        const char* column;
        const char* label;
    } cases[] = {
        {"jldw", "jl", "计量代码"},    // the grid's heading
        {"JLDW", "JL", "计量代码"},    // SQLite keeps the case the schema was written in
        {"jldw", "jlmc", "计量名称"},  // read unqualified: the update table's; a form's label without its colon
        {"dwxx", "dwmc", "单位名称"},
        {"dwxx", "jl", ""},            // another table's column of that name
        {"jldw", "bz", ""},            // listed, shown under no label
        {"jldw", "jc", ""},            // not in the list
    };
    for (const auto& c : cases)
        EXPECT_EQ(labels(QString::fromLatin1(c.table), QString::fromLatin1(c.column)), QString::fromUtf8(c.label))
            << c.table << "." << c.column;
}

} // namespace
} // namespace rt::list
