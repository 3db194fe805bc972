// No print shows the current row: every layout of the program whose colours follow the
// current row prints each row in the colours it has when it is not the current one.
#include "app/register_all_functions.h"

#include "list/def/list_definition.h"
#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

namespace {

// Whether any object's colour of the definition reads the current row.
bool coloursFollowTheCurrentRow(const rt::list::ListDefinition& definition)
{
    for (const rt::list::LayoutObject& object : definition.objects)
        for (const auto& [key, value] : object.attributes.items())
            if (key.contains(u"color", Qt::CaseInsensitive) && value.contains(u"currentrow", Qt::CaseInsensitive))
                return true;
    return false;
}

using Drawn = std::map<std::tuple<int, QString, QString, int>, std::tuple<qint64, qint64, qint64>>;

// The colours of every primitive of every page, by page, nested report, object and row.
Drawn coloursOf(rt::list::ListReport& report)
{
    Drawn drawn;
    const rt::list::ReportDocument& document = report.document();
    for (int page = 1; page <= document.pageCount(); ++page)
        for (const rt::list::ReportPrimitive& primitive : document.page(page).primitives)
            drawn[{page, primitive.report, primitive.object, primitive.row}] = {primitive.fillColor, primitive.textColor,
                                                                                 primitive.penColor};
    return drawn;
}

TEST(PrintColours, NoPrintShowsTheCurrentRowsColour)
{
    app::registerAllFunctions(rt::expr::programFunctions());
    int swept = 0;
    for (const QString& name : rt::list::programDefinitions().names()) {
        const auto definition = rt::list::programDefinitions().definition(name);
        if (!definition || !coloursFollowTheCurrentRow(*definition))
            continue;
        SCOPED_TRACE(name.toStdString());
        rt::list::ListControl list(QStringLiteral("dw_1"), rt::UnitRect{0, 0, 2000, 1000});
        ASSERT_EQ(list.setDataObject(rt::list::programDefinitions(), name), 1);
        for (int i = 0; i < 3; ++i)
            ASSERT_GT(list.store()->insertRow(0), 0);
        ASSERT_EQ(list.setRow(2), 1);
        rt::list::ListReport onSecond(*list.store());
        const Drawn second = coloursOf(onSecond);
        ASSERT_EQ(list.setRow(3), 1);
        rt::list::ListReport onThird(*list.store());
        EXPECT_TRUE(coloursOf(onThird) == second);
        ++swept;
    }
    EXPECT_GT(swept, 80);
}

} // namespace
