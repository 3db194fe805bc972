#pragma once

#include "condition_row.h"

#include "list/views/list_control.h"

#include <QPointer>
#include <QString>

#include <vector>


namespace common {

// The condition grid of the query-condition dialogs (`dw_1` on dw_condition) over the list
// it narrows: a field list of that list's shown columns under their headings, six empty
// rows, and the grid's own handling: choosing a field offers the field's drop-down or code
// table values as a closed pick list (any other field is typed), the relation defaults to
// "and" when a field is chosen and the comparison to "=" on entering the value, and a click
// on a row's "X" empties it. The grid carries its handlers itself, so whichever window holds
// it gets the same behaviour.
class ConditionGrid {
public:
    static constexpr int kRows = 6;

    // Sets the grid's definition and handlers; the field list stays empty until setList().
    explicit ConditionGrid(rt::list::ListControl& grid);
    ConditionGrid(const ConditionGrid&) = delete;
    ConditionGrid& operator=(const ConditionGrid&) = delete;

    bool isReady() const { return m_ready; }
    const QString& lastError() const { return m_error; }

    // The list whose columns the fields are (null: none), then the six empty rows.
    void setList(rt::list::ListControl* list);
    rt::list::ListControl* list() const { return m_list; }

    // The rows as stored, in order.
    std::vector<ConditionRow> rows() const;
    // Empties the four cells of every row, as "X" does for one (清除).
    void clearRows();

    // Fits the value cell of the current row to the row's field and fills the default
    // relation or comparison (ue_auto).
    void adaptCurrentRow();

private:
    void fillFieldList();
    void fillValuesFromDropDown(const QString& column);
    void fillValuesFromCodeTable(const QString& column);
    void emptyValues();
    void setValueTyping(bool allowed);
    rt::list::ListInstance* values() const;
    void clearRow(int row);
    void postAdapt();
    QString text(int row, const char* column) const;

    rt::list::ListControl& m_grid;
    QPointer<rt::list::ListControl> m_list;
    bool m_ready = false;
    QString m_error;
};

} // namespace common
