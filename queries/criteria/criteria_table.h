#pragma once

#include "list/instance/one_off_query.h"
#include "value/value.h"

#include <QString>

#include <functional>
#include <vector>

namespace queries {

// How a query console turns what the operator filled in into one condition for
// ListInstance::retrieveOnce. A console gives:
//   - a table of criteria, in the order their fragments join (" and " between them);
//   - a reader of its fields by name (fieldsOfWindow reads a window's controls).
// It gets back a OneOffQuery whose condition is the fragments of the criteria that are
// filled, each ? of a fragment replaced by that criterion's own :name, and whose values
// bind what the operator entered: no text of the operator is ever part of the SQL.
//
//   const CriteriaTable table = {
//       {"em_1", emptyOrZeroDate, "rq >= ?", dateValue},
//       {"sle_1", blank, "spmc = ?", textValue, whenUnticked("cbx_1")},
//       {"sle_1", blank, "spmc like ?", containing, whenTicked("cbx_1")},
//       {"cbx_2", unticked, "sjch not in (select …)", noValue},
//   };
//   list.instance()->retrieveOnce(criteriaQuery(table, fieldsOfWindow(*this)));
//
// A LIKE's value keeps the operator's % and _ as wildcards (containing adds one before
// and after, beginningWith one after); an equality compares the text as it stands.

// What a console's field holds when the search runs.
struct FieldState {
    QString text;       // the edit's or drop-down's text; a date edit's as it shows ("0000-00-00" when empty)
    QDate date;         // a date edit's date, null otherwise or when empty
    bool checked = false;
    bool enabled = true;
};

using FieldReader = std::function<FieldState(const QString& field)>;
// Whether a field adds nothing.
using EmptinessTest = std::function<bool(const FieldState& field)>;
// The value bound in place of the fragment's ?.
using ValueForm = std::function<rt::Value(const FieldState& field)>;
// Whether a criterion takes part at all (a check box choosing between two fragments).
using CriterionGuard = std::function<bool(const FieldReader& fields)>;

struct Criterion {
    QString field;
    EmptinessTest isEmpty;
    QString fragment;     // SQL over the list's columns; each ? takes this criterion's value
    ValueForm value;
    CriterionGuard applies = {};   // none: always
};

using CriteriaTable = std::vector<Criterion>;

// The condition of the filled criteria, joined with " and ", with `orderBy` (the
// program's own text, "rq asc") for the retrieval's ordering. Empty when nothing is filled
// and no ordering is given: the list then retrieves with its own statement.
rt::list::OneOffQuery criteriaQuery(const CriteriaTable& table, const FieldReader& fields,
                                    const QString& orderBy = {});

// Emptiness tests. "Blank" is empty or spaces only; other white space is a value.
bool emptyOrZeroDate(const FieldState& field);   // "" or "0000-00-00"
bool blank(const FieldState& field);
bool blankOrNone(const FieldState& field);       // blank, or "none"
bool emptyOrNone(const FieldState& field);       // "" or "none": spaces are a value
bool unticked(const FieldState& field);         // a check box not ticked
// blankOrNone, and also a disabled field.
bool blankNoneOrDisabled(const FieldState& field);

// Value forms.
rt::Value textValue(const FieldState& field);     // the text as it stands, spaces included
rt::Value trimmedValue(const FieldState& field);  // without leading and trailing spaces
rt::Value containing(const FieldState& field);    // "%" + text + "%"
rt::Value beginningWith(const FieldState& field); // text + "%"
rt::Value dateValue(const FieldState& field);     // the date edit's date
rt::Value noValue(const FieldState& field);       // the fragment has no ?

// Guards on a check box.
CriterionGuard whenTicked(const QString& checkBox);
CriterionGuard whenUnticked(const QString& checkBox);

} // namespace queries
