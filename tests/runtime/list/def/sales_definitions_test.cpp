/*
 * Loads the sales definitions from the source tree through a DefinitionLibrary and pins the
 * properties that saving, entry and display rest on: update table, key and identity columns,
 * initial values, tab order, drop-downs and code tables. The fixture fills one library per test,
 * and load() and column() fetch from it, reporting a missing definition or column by name. The
 * last test goes past the fixture and reads a single file by its path, with a library supplying
 * the definitions it refers to.
 */
#include "list/def/definition_library.h"

#include "test_functions.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list {
namespace {

class SalesDefinitions : public ::testing::Test {
protected:
    SalesDefinitions() : m_library(&m_functions)
    {
        // The library already holds the registry's address, so functions added now are there
        // before the first definition is loaded.
        test::addSystemFunctions(m_functions);
        m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/sales/window"));
        m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/family/cash_part"));   // the receipt form
        m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/products/plain"));   // the product drop-down
        m_library.addFolder(QStringLiteral(SOURCE_ROOT "/masterdata"), true);   // the warehouse and account drop-downs
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/documents"));   // the sales document list
        // The navigation tree's definition, which the list tests use as a tree-style sample.
        m_library.addFolder(QStringLiteral(SOURCE_ROOT "/app/navigation"));
    }

    // The reference points into the object held by m_loaded, which the next call replaces. A test
    // that needs two definitions at once has to copy m_loaded in between.
    const ListDefinition& load(const QString& name)
    {
        QString error;
        m_loaded = m_library.definition(name, &error);
        EXPECT_TRUE(m_loaded) << error.toStdString();
        // ASSERT macros work only in functions returning void, so an exception ends the test here
        // instead of a null pointer being dereferenced.
        if (!m_loaded)
            throw std::runtime_error("not loaded");
        return *m_loaded;
    }

    // The result refers into d and lives no longer than it does. A name that is not found gives a
    // negative index, which is reported with the name before the lookup.
    static const ListColumn& column(const ListDefinition& d, const char* name)
    {
        const int index = d.columnIndex(QString::fromUtf8(name));
        EXPECT_GE(index, 0) << name;
        return d.columns.at(index);
    }

    // Declared before m_library, whose constructor takes its address; members are destroyed in
    // reverse order, so the registry also outlives the library.
    rt::expr::FunctionRegistry m_functions;
    DefinitionLibrary m_library;
    std::shared_ptr<const ListDefinition> m_loaded;
};

// The text must be a valid decimal, as the parse result is dereferenced unchecked. Starting from
// text keeps amounts such as 0.00 exact, which a double would not ensure.
rt::Decimal dec(const char* text)
{
    return *rt::Decimal::parse(text);
}

TEST_F(SalesDefinitions, HeaderFormWritesAllSeventeenColumnsByDocumentNumber)
{
    const ListDefinition& d = load("d_xsd");
    EXPECT_EQ(d.style, "form");
    EXPECT_EQ(d.updateTable, "ywdj");
    ASSERT_EQ(d.columns.size(), 17u);
    for (const ListColumn& c : d.columns)
        EXPECT_TRUE(c.updatable) << c.name.toStdString();
    // keyColumns() gives column indexes, not names. The key djhm is itself among the written
    // columns.
    EXPECT_EQ(d.keyColumns(), std::vector<int>{d.columnIndex(u"djhm")});
    ASSERT_EQ(d.arguments.size(), 1u);
    EXPECT_EQ(d.arguments[0].name, "djhm");
    EXPECT_EQ(*column(d, "orderno").initial, rt::Value("零售"));
    EXPECT_EQ(*column(d, "lx").initial, rt::Value(2));
    EXPECT_EQ(*column(d, "qk").initial, rt::Value("现款销售"));
    EXPECT_EQ(*column(d, "kpqk").initial, rt::Value("收据"));
    EXPECT_EQ(*column(d, "je").initial, rt::Value(dec("0.00")));
    // Both columns are updatable, as the loop above requires, and still have tab order 0: being
    // written and being in the tab order are separate settings.
    EXPECT_EQ(column(d, "je").tabOrder, 0);
    EXPECT_EQ(column(d, "wb9").tabOrder, 0);
    EXPECT_EQ(column(d, "kpqk").codeTable.entries().size(), 4u);
    // Here the stored value and the text shown are the same.
    EXPECT_EQ(column(d, "kpqk").codeTable.displayFor(rt::Value("增值税发票")), "增值税发票");
    EXPECT_EQ(column(d, "qk").codeTable.entries().size(), 6u);
    EXPECT_EQ(column(d, "orderno").dropDown->definition, "d_sel_khxx");
    EXPECT_EQ(column(d, "orderno").dropDown->displayColumn, "unit");
    EXPECT_EQ(column(d, "ckdm").visible, "0");
    EXPECT_EQ(column(d, "rq").editStyle, "editmask");
    EXPECT_GE(d.objectIndex(u"b_dh"), 0);
    EXPECT_EQ(d.objects[d.objectIndex(u"b_1")].kind, "picture");
}

TEST_F(SalesDefinitions, LineGridsShareQueryAndNamesAndDifferInTaxRate)
{
    const ListDefinition& plain = load("d_xsdmx");
    // Shares ownership of the first definition; the load on the next line replaces m_loaded, and
    // plain would otherwise depend on the library keeping the object alive.
    const auto plainHeld = m_loaded;
    const ListDefinition& taxed = load("d_xsdmx_hs");
    // Goes over pointers, since a braced list of definitions would copy both.
    for (const ListDefinition* d : {&plain, &taxed}) {
        EXPECT_EQ(d->updateTable, "ywdjmx");
        EXPECT_EQ(d->identityColumn(), d->columnIndex(u"id"));
        EXPECT_EQ(d->keyColumns(), std::vector<int>{d->columnIndex(u"id")});
        for (const ListColumn& c : d->columns) {
            // The identity column id is not written, and neither are the spxx_ columns, which come
            // from another table than the updated ywdjmx. So ywdjmx_ckdm is expected to be
            // written, spxx_spmc not.
            const bool written = c.name != "id" && !c.name.startsWith("spxx_");
            EXPECT_EQ(c.updatable, written) << c.name.toStdString();
        }
        // The column's name joins table and field with an underscore, while dbName keeps the dot
        // that SQL needs.
        EXPECT_EQ(column(*d, "ywdjmx_ckdm").dbName, "ywdjmx.ckdm");
        EXPECT_EQ(*column(*d, "ywdjmx_ckdm").initial, rt::Value("01"));
        EXPECT_EQ(*column(*d, "sl").initial, rt::Value(dec("1.000")));
        EXPECT_EQ(*column(*d, "ywdjmx_lx").initial, rt::Value(2));
        EXPECT_EQ(column(*d, "ysje").tabOrder, 0);
        EXPECT_TRUE(column(*d, "spxx_spmc").displayOnly);
        EXPECT_EQ(d->computes.size(), 3u);
        EXPECT_EQ(d->computes[1].expression, "sum(sl for all)");
        EXPECT_GE(d->objectIndex(u"cbdj_t"), 0);
    }
    EXPECT_EQ(plain.query, taxed.query);
    // Stops on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(plain.columns.size(), taxed.columns.size());
    for (size_t i = 0; i < plain.columns.size(); ++i)
        EXPECT_EQ(plain.columns[i].name, taxed.columns[i].name);
    // From here on come the intended differences; query and column names have to stay equal in
    // both grids.
    EXPECT_EQ(*column(plain, "zk").initial, rt::Value(dec("1.00")));
    EXPECT_EQ(*column(taxed, "zk").initial, rt::Value(dec("17.00")));
    EXPECT_EQ(column(plain, "qtje").tabOrder, 90);
    EXPECT_EQ(column(taxed, "qtje").tabOrder, 0);
}

TEST_F(SalesDefinitions, ReceiptFormWritesAllButTheIdentity)
{
    const ListDefinition& d = load("d_xssk");
    EXPECT_EQ(d.updateTable, "xjdj");
    for (const ListColumn& c : d.columns)
        EXPECT_EQ(c.updatable, c.name != "id") << c.name.toStdString();
    EXPECT_EQ(column(d, "rq").type.kind(), ColumnType::Kind::Date);
    EXPECT_EQ(*column(d, "skje").initial, rt::Value(dec("0.00")));
    EXPECT_EQ(column(d, "zh").dropDown->definition, "d_yhzh");
}

TEST_F(SalesDefinitions, DocumentListUpdatesNothingAndTakesADateTime)
{
    const ListDefinition& d = load("d_sel_xsd");
    EXPECT_FALSE(d.isUpdatable());
    for (const ListColumn& c : d.columns) {
        EXPECT_FALSE(c.updatable);
        EXPECT_EQ(c.tabOrder, 0);
    }
    ASSERT_EQ(d.arguments.size(), 1u);
    // The argument carries a time of day as well, unlike the receipt's rq column, which is a plain
    // Date.
    EXPECT_EQ(d.arguments[0].type.kind(), ColumnType::Kind::DateTime);
    EXPECT_EQ(column(d, "yhda_unit").dbName, "yhda.unit");
    // Documents with the same rq fall back to djhm, so their order is settled too.
    EXPECT_TRUE(d.query.contains("ORDER BY ywdj.rq DESC, ywdj.djhm DESC"));
}

TEST_F(SalesDefinitions, NavigationTreeHoldsItsNineRows)
{
    const ListDefinition& d = load("d_dir_tree");
    // The rows are stored in the definition itself and need no query.
    EXPECT_EQ(d.source, ListDefinition::Source::External);
    EXPECT_EQ(d.sort, "xh A");
    EXPECT_EQ(d.properties.value(u"units", ""), "pixels");
    ASSERT_EQ(d.rows.size(), 9u);
    const int name = d.columnIndex(u"name");
    const int bmp = d.columnIndex(u"bmpname");
    // The leading spaces belong to the value, so reading must not trim it.
    EXPECT_EQ(d.rows[3][name], rt::Value("      销售管理"));
    // The value holds one backslash followed by the letter t; reading it as a tab escape would
    // break the path.
    EXPECT_EQ(d.rows[0][bmp], rt::Value("pic\\t_1.gif"));
    // A cell without a value reads as null, not as empty text.
    EXPECT_TRUE(d.rows[0][d.columnIndex(u"move")].isNull());
    EXPECT_EQ(d.rows[8][d.columnIndex(u"windowname")], rt::Value("quit"));
}

TEST(DefinitionFiles, LoadByPathWithChildrenFromALibrary)
{
    rt::expr::FunctionRegistry functions;
    // The registry stays empty here, so d_xsdmx has to load without any global function.
    DefinitionLibrary children(&functions);
    children.addFolder(QStringLiteral(SOURCE_ROOT "/documents/sales/window"));
    children.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/products/plain"));   // the product drop-down
    children.addFolder(QStringLiteral(SOURCE_ROOT "/masterdata"), true);   // the warehouse and account drop-downs
    QString error;
    auto loaded = DefinitionLibrary::loadFile(QStringLiteral(SOURCE_ROOT "/documents/sales/window/d_xsdmx.list"),
                                              &functions, &children, &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    EXPECT_EQ(loaded->name, "d_xsdmx");

    // No file can be read, so the name at the start of the message has to come from the path.
    EXPECT_FALSE(DefinitionLibrary::loadFile(QStringLiteral("/nonexistent/d_x.list"), &functions, nullptr, &error));
    EXPECT_TRUE(error.startsWith("d_x: cannot read")) << error.toStdString();

    EXPECT_FALSE(children.definition("d_nothing", &error));
    EXPECT_TRUE(error.contains("no list definition is named 'd_nothing'"));
}

} // namespace
} // namespace rt::list
