/*
 * Makes list stores from definition texts written in the tests, without a library or files. The
 * text is parsed, given its functions, checked and then handed to a store; a sample product list
 * and a reader of its codes go with it.
 */
#include "text_list.h"

#include "list/def/definition_checker.h"
#include "list/def/definition_parser.h"

#include <gtest/gtest.h>

namespace rt::list::test {

// A text that does not parse or pass the check fails the test and gives null. The functions are
// kept by pointer and must outlive the store.
std::unique_ptr<ListStore> storeOf(const QString& text, const rt::expr::FunctionRegistry* functions,
                                   const QString& name)
{
    auto parsed = DefinitionParser::parse(name, text);
    if (parsed.index() == 1) {
        ADD_FAILURE() << std::get<1>(parsed).toStdString();
        return nullptr;
    }
    auto definition = std::make_shared<ListDefinition>(std::move(std::get<0>(parsed)));
    definition->functions = functions;
    if (auto failure = DefinitionChecker::check(*definition, {})) {
        ADD_FAILURE() << failure->toStdString();
        return nullptr;
    }
    return std::make_unique<ListStore>(definition);
}

QString productListText()
{
    // The rows carry edge cases: B001 has no sl and no rq, b002 starts in lower case, and C001 has
    // an empty bz where A002 has none.
    return QStringLiteral(R"([columns]
spdm  char(30)
spmc  char(50)
sl    decimal(3)
dj    decimal(2)
lx    long
rq    datetime
zjm   char(30)
bz    char(100)

[computed]
total   decimal(3)  = sum(sl for all)
amount  decimal(2)  = sl * dj

[rows]
spdm=A001 spmc="诺基亚手机" sl=2.5 dj=100 lx=1 rq="2021-03-15" zjm=NJYSJ bz="备注~1"
spdm=A002 spmc="摩托罗拉" sl=1 dj=1999.99 lx=2 rq="2021-03-16" zjm=MTLL
spdm=B001 spmc="华为" dj=0.5 lx=1 zjm=HW bz="50%"
spdm=b002 spmc="Apple iPhone" sl=3 dj=10 lx=3 rq="2020-12-31 08:30:00" zjm=apple bz="it's \"x\""
spdm=C001 spmc="三星" sl=4 dj=20 lx=2 rq="2021-01-10" zjm=SX bz=""
)");
}

QString codes(const ListStore& store)
{
    QStringList result;
    for (int row = 1; row <= store.rowCount(); ++row)
        result.append(store.item(row, u"spdm").toString());
    return result.join(u',');
}

} // namespace rt::list::test
