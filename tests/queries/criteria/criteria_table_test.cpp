/*
 * Checks the condition text and bound values that criteriaQuery builds from a table and field
 * states, with no database involved. Small helpers make the field states, fieldsFrom wraps a map
 * of them as the reader, and the cases compare the resulting text and the values under their
 * generated names.
 */
#include "queries/criteria/criteria_table.h"

#include <QMap>

#include <gtest/gtest.h>

namespace queries {
namespace {

// Fields by name; a name not set reads as an empty field.
FieldReader fieldsFrom(const QMap<QString, FieldState>& states)
{
    // The map is copied into the reader, which therefore stays valid after a temporary argument
    // such as {} is gone.
    return [states](const QString& name) { return states.value(name); };
}

FieldState text(const QString& value)
{
    return FieldState{value, QDate()};
}

FieldState ticked()
{
    FieldState state;
    state.checked = true;
    return state;
}

// Conditions are joined in the order of the entries. sle_1 stands twice with opposite tests of
// cbx_1, so a filled name adds one condition, either equal or like. The cbx_2 entry binds noValue,
// and its ? is part of a quoted literal, so it must come through unreplaced.
const CriteriaTable kTable = {
    {"em_1", emptyOrZeroDate, "rq >= ?", dateValue},
    {"em_2", emptyOrZeroDate, "rq <= ?", dateValue},
    {"ddlb_name", blankOrNone, "dycgd like ?", containing},
    {"ddlb_1", blankNoneOrDisabled, "ckmc = ?", textValue},
    {"sle_1", blank, "spmc = ?", textValue, whenUnticked("cbx_1")},
    {"sle_1", blank, "spmc like ?", containing, whenTicked("cbx_1")},
    {"sle_7", blankOrNone, "trim(bz) = ?", trimmedValue},
    {"ddlb_2", emptyOrNone, "jsr like ?", textValue},
    {"ddlb_3", emptyOrNone, "spdlmc like ?", beginningWith},
    {"cbx_2", unticked, "sjch not in (select wb1 from ywdjmx where lx = 2 and wb1 <> '?')", noValue},
};

struct Case {
    const char* name;
    QMap<QString, FieldState> fields;
    const char* condition;
    QList<rt::Value> values;
};

TEST(CriteriaTable, FilledCriteriaJoinInOrderWithTheirValuesBound)
{
    FieldState start{QStringLiteral("2010-01-01"), QDate(2010, 1, 1)};
    FieldState end{QStringLiteral("2010-01-31"), QDate(2010, 1, 31)};
    FieldState zero = text(QStringLiteral("0000-00-00"));
    // It has text, so the enabled flag alone keeps it out of the query.
    FieldState disabled = text(QStringLiteral("主仓库"));
    disabled.enabled = false;
    // Placeholders are numbered by the values bound, not by table entry: em_2 alone gets
    // criterion1. Wildcards are put around the typed text without escaping it, so 5% becomes %5%%.
    const std::vector<Case> cases = {
        {"nothing filled", {}, "", {}},
        {"zero dates, none and blanks add nothing",
         {{"em_1", zero}, {"em_2", zero}, {"ddlb_name", text("none")}, {"ddlb_1", text("   ")},
          {"sle_1", text("  ")}, {"sle_7", text("none")}, {"ddlb_2", text("none")}},
         "",
         {}},
        {"end date alone stands first", {{"em_2", end}}, "(rq <= :criterion1)", {QDate(2010, 1, 31)}},
        {"dates and a contained name",
         {{"em_1", start}, {"em_2", end}, {"sle_1", text("abc")}, {"cbx_1", ticked()}},
         "(rq >= :criterion1) and (rq <= :criterion2) and (spmc like :criterion3)",
         {QDate(2010, 1, 1), QDate(2010, 1, 31), "%abc%"}},
        {"an exact name keeps its quote and spaces", {{"sle_1", text(" O'Neil ")}}, "(spmc = :criterion1)",
         {" O'Neil "}},
        {"a typed wildcard stays a wildcard", {{"ddlb_name", text("5%")}}, "(dycgd like :criterion1)", {"%5%%"}},
        {"a disabled drop-down adds nothing", {{"ddlb_1", disabled}}, "", {}},
        {"spaces are a handler", {{"ddlb_2", text("  ")}}, "(jsr like :criterion1)", {"  "}},
        {"a remark trimmed, a category by its beginning",
         {{"sle_7", text(" 好 ")}, {"ddlb_3", text("手机")}},
         "(trim(bz) = :criterion1) and (spdlmc like :criterion2)",
         {"好", "手机%"}},
        {"a ticked box adds its fragment alone, a quoted ? stays",
         {{"cbx_2", ticked()}},
         "(sjch not in (select wb1 from ywdjmx where lx = 2 and wb1 <> '?'))",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rt::list::OneOffQuery query = criteriaQuery(kTable, fieldsFrom(c.fields));
        EXPECT_EQ(query.condition.toStdString(), c.condition);
        // Fatal, because the loop below indexes names() up to the expected count and would run
        // past the end of a shorter list.
        ASSERT_EQ(query.values.names().size(), c.values.size());
        for (int i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(query.values.names()[i].first, QStringLiteral("criterion%1").arg(i + 1));
            EXPECT_EQ(query.values.names()[i].second, c.values[i]);
        }
    }
}

TEST(CriteriaTable, OrderingComesWithTheConditionOrAlone)
{
    // With no field filled the condition stays empty, yet the ordering is still handed on.
    const rt::list::OneOffQuery query = criteriaQuery(kTable, fieldsFrom({}), QStringLiteral("rq asc"));
    EXPECT_TRUE(query.condition.isEmpty());
    EXPECT_EQ(query.orderBy, QStringLiteral("rq asc"));
}

} // namespace
} // namespace queries
