// A line amount its column cannot hold, for every member as an operator types it: a quantity
// or price that would make one is refused in its cell, told by the figure that does not fit and
// its column's label, the line keeps the figures it had, and 保存 stores exactly those, whether
// the operator left the cell first or pressed 保存 with the text still in it. A document total
// its column cannot hold stops the save.
#include "contract_fixture.h"

#include "list/store/list_store.h"

#include <QRegularExpression>

#include <cstring>
#include <utility>
#include <vector>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

class LineAmountHeld : public test::contract::MemberContract {
protected:
    // The first message of `told` names a figure of 14 digits or more before the point (more
    // than a line's amount keeps) by the label of a column of the line other than `typed`; a
    // line that shows no amount (the repair's) tells the text `huge` typed by its field's label.
    static void expectNamesTheFigure(const QString& told, const rt::list::ListControl& lines, const char16_t* typed,
                                     const QString& huge)
    {
        const QString first = told.section(u'|', 0, 0);
        if (first.startsWith(QStringLiteral("“") + huge)) {
            EXPECT_TRUE(first.endsWith(QStringLiteral("”不是“%1”的有效值。").arg(lines.labelOf(typed)))) << told.toStdString();
            EXPECT_EQ(lines.labelOf(u"ysje") + lines.labelOf(u"yfje"), QString()) << told.toStdString();
            return;
        }
        static const QRegularExpression figureNamed(QStringLiteral("^“\\d{14,}\\.\\d+”不是“([^”]+)”的有效值。$"));
        const QRegularExpressionMatch named = figureNamed.match(first);
        ASSERT_TRUE(named.hasMatch()) << told.toStdString();
        const QString label = named.captured(1);
        EXPECT_NE(label, lines.labelOf(typed)) << told.toStdString();
        bool labelsALineColumn = false;
        for (const rt::list::ListColumn& column : lines.store()->definition().columns)
            labelsALineColumn = labelsALineColumn || (column.name != QStringView(typed) && lines.labelOf(column.name) == label);
        EXPECT_TRUE(labelsALineColumn) << told.toStdString();
    }
};

TEST_P(LineAmountHeld, AFigureTheLineCannotHoldIsRefusedWhereTypedAndTheSaveStoresTheLineAsItWas)
{
    const ContractMember& m = GetParam();
    // 999,999,999,999 pieces at the product's price, or 2 pieces at 9,999,999,999,999: each
    // figure fits its own column, their amount (14 digits or more) fits no amount column.
    const char16_t* column = m.priceColumn ? m.priceColumn : m.quantityColumn;
    const QString huge = m.priceColumn ? QStringLiteral("9999999999999") : QStringLiteral("999999999999");
    for (const bool leavesCell : {true, false}) {
        SCOPED_TRACE(leavesCell ? "left with Tab, then 保存" : "保存 with the text in its cell");
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
        auto& w = openMember(m);
        typeDocument(w, m, {"P1"});
        const rt::list::ListStore& lines = *w.dw_2->store();
        // The figures the line holds before, each as the line list names its column.
        std::vector<std::pair<QString, rt::Value>> before;
        for (const QString& name : {QString::fromUtf16(column), QStringLiteral("ysje"), QStringLiteral("yfje"),
                                    QString::fromLatin1(w.member().lineAmountColumn)})
            if (lines.columnNumber(name) > 0)
                before.emplace_back(name, lines.item(1, name));
        said();

        if (leavesCell) {
            typeInto(*w.dw_2, 1, column, huge);
            const QString told = said();
            EXPECT_FALSE(told.contains(u'|')) << told.toStdString();
            expectNamesTheFigure(told, *w.dw_2, column, huge);
            for (const auto& [name, value] : before)
                EXPECT_EQ(lines.item(1, name), value) << name.toStdString();
            press(w, "cb_3");
            EXPECT_TRUE(said().endsWith(QStringLiteral("数据已保存成功!")));
        } else {
            typeStaying(*w.dw_2, 1, column, huge);
            press(w, "cb_3");
            const QString told = said();
            expectNamesTheFigure(told, *w.dw_2, column, huge);
            EXPECT_TRUE(told.endsWith(QStringLiteral("数据已保存成功!"))) << told.toStdString();
        }
        // The line list's ywdjmx_x is the table's x.
        const auto stored = [this](QString name) {
            name.remove(QStringLiteral("ywdjmx_"));
            return text(QStringLiteral("SELECT printf('%.2f', %1) FROM ywdjmx ORDER BY id LIMIT 1").arg(name));
        };
        for (const auto& [name, value] : before)
            EXPECT_EQ(stored(name), QString::fromStdString(value.toDecimal().rounded(2).toString())) << name.toStdString();
        EXPECT_FALSE(w.dw_2->hasPendingEdit());
        rt::close(&w);
    }
}

// The members whose lines are products and quantities (the exchange's are pairs of handsets,
// typed by their serials).
std::vector<ContractMember> membersTypingQuantities()
{
    std::vector<ContractMember> typing;
    for (const ContractMember& m : test::contract::members())
        if (!m.typesLine)
            typing.push_back(m);
    return typing;
}

INSTANTIATE_TEST_SUITE_P(Members, LineAmountHeld, ::testing::ValuesIn(membersTypingQuantities()), MemberName());

class LineAmountNamed : public test::contract::ContractFixture {};

// 999,999,999,999 pieces typed at the price 0, then the price 80 typed, in the lines of every
// member that shows its line amount: the price is refused, told by the amount it would make, in
// the amount column's places, and the amount's heading; the line keeps its figures.
TEST_F(LineAmountNamed, APriceWhoseAmountDoesNotFitIsToldByTheAmount)
{
    // The stock adjustment's amount is its quantity less the 10 the book holds, at the price.
    const auto amountOf = [](const char* className) {
        return QString::fromLatin1(std::strcmp(className, "w_ysd_cktz") == 0 ? "79999999999120" : "79999999999920");
    };
    QStringList told;
    for (const ContractMember& m : membersTypingQuantities()) {
        SCOPED_TRACE(m.className);
        auto& w = openMember(m);
        typeDocument(w, m, {"P1"});
        rt::list::ListControl& grid = *w.dw_2;
        const rt::list::ListStore& lines = *grid.store();
        const QString amount = QString::fromLatin1(w.member().lineAmountColumn);
        const QString amountLabel = grid.labelOf(amount);
        // The price the operator types: the discounted one, or the list price where no discount
        // price is typed (the quotation's).
        const char16_t* price = grid.setColumn(u"zkdj") == 1 ? u"zkdj" : u"dj";
        if (amountLabel.isEmpty() || grid.setColumn(price) != 1) {
            closeUnsaved(w);
            continue;
        }
        told << QString::fromLatin1(m.className);
        typeInto(grid, 1, price, QStringLiteral("0"));
        typeInto(grid, 1, m.quantityColumn, QStringLiteral("999999999999"));
        said();
        typeInto(grid, 1, price, QStringLiteral("80"));
        const int places = lines.definition().columns[size_t(lines.columnNumber(amount) - 1)].type.size();
        const QString figure = amountOf(m.className) + u'.' + QString(places, u'0');
        EXPECT_EQ(said(), QStringLiteral("“%1”不是“%2”的有效值。").arg(figure, amountLabel));
        EXPECT_EQ(lines.item(1, m.quantityColumn).toDecimal().rounded(0).toString(), "999999999999");
        EXPECT_EQ(lines.item(1, price).toString(), QStringLiteral("0.00"));
        EXPECT_EQ(lines.item(1, amount).toDecimal().rounded(2).toString(), "0.00");
        closeUnsaved(w);
    }
    // Every member but the repair, whose lines show no amount.
    EXPECT_EQ(told.join(u' '), QStringLiteral("w_xsd w_ysd w_jhtj w_xsd_th w_jh_th w_cprk w_ckdb_pl w_ysd_cktz w_ysd_qckc w_ylly w_bjd"));
}

// The refusal told at Tab and not typed over is not told again by 保存 pressed next: the cell
// takes back its value and the save goes on, storing the line as it was.
TEST_F(LineAmountNamed, ARefusalToldAtTabIsNotToldAgainBySave)
{
    const ContractMember& m = test::contract::member("w_ysd");
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    rt::list::ListControl& grid = *w.dw_2;
    const char16_t* price = grid.setColumn(u"zkdj") == 1 ? u"zkdj" : u"dj";
    typeInto(grid, 1, price, QStringLiteral("0"));
    typeInto(grid, 1, m.quantityColumn, QStringLiteral("999999999999"));
    said();
    typeInto(grid, 1, price, QStringLiteral("80"));
    EXPECT_TRUE(said().startsWith(QStringLiteral("“79999999999920")));
    press(w, "cb_3");
    EXPECT_EQ(said(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.0f/%.2f', sl, %1) FROM ywdjmx").arg(QString::fromUtf16(price))),
              QStringLiteral("999999999999/0.00"));
    rt::close(&w);
}

class DocumentTotalHeld : public test::contract::ContractFixture {};

// Two lines that each fit, whose total does not: the save stops before it writes, told by the
// total's label, and stores nothing.
TEST_F(DocumentTotalHeld, ATotalItsColumnCannotHoldStopsTheSave)
{
    const struct {
        const char* className;
        const char* total;   // 60,000,000,000 pieces at the sale or purchase price, twice
    } cases[] = {{"w_xsd", "18000000000000.00"}, {"w_ysd", "14040000000000.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const auto& m = test::contract::member(c.className);
        auto& w = openMember(m);
        typeDocument(w, m, {"P1", "P1"}, "60000000000");
        said();
        press(w, "cb_3");
        EXPECT_EQ(said(), QStringLiteral("“%1”不是“金额”的有效值。").arg(QString::fromLatin1(c.total)));
        EXPECT_EQ(storedCount(), "0/0/0");
        EXPECT_TRUE(w.if_changed);
        closeUnsaved(w);
    }
}

} // namespace
