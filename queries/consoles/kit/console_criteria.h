#pragma once

#include "queries/criteria/criteria_table.h"

#include <functional>

namespace queries {

// Criteria that several consoles' tables share, each as the consoles' Parts give it.

// em_1 and em_2: rq on or after the start date and on or before the end date.
void addDateRange(CriteriaTable& table);
// The product name: equal, or contained while `fuzzy` ("模糊查询") is ticked.
void addProductName(CriteriaTable& table, const QString& field, const QString& fuzzy);
// The category box: while `minorChosen` holds (the tree wrote a minor category, and the box
// still shows it) the joined major and minor names equal the box; otherwise the major category's
// name begins with the box's text. No major category's name begins with the joined names, so a
// minor category chosen in the tree would otherwise find nothing.
void addCategory(CriteriaTable& table, const QString& field, std::function<bool()> minorChosen);
// A remark compared without the blanks around it, on both sides.
void addTrimmedRemark(CriteriaTable& table, const QString& field);

// "%" + the text without its surrounding spaces + "%".
rt::Value containingTrimmed(const FieldState& field);

} // namespace queries
