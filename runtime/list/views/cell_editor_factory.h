#pragma once

#include "view_object.h"

#include <QString>

#include <functional>

class QWidget;

namespace rt::list {

class DropDownChildren;
class ListStore;

// The one maker of cell editors, keyed by the cell's edit style; grid and form both take
// their editors from it:
//   edit      single-line edit: limit, password, display-only (grey); multi-line on request
//   editmask  the kit's edit mask ("yyyy-mm-dd", "###,###.00", …)
//   ddlb      drop-down list of the column's code table, showing the shown texts
//   dddw      drop-down of the child list: shows its display column, keeps its data column
//   checkbox  check box with the column's on and off values
// An editor reads and writes texts as the store's AcceptText reads them: plain numbers,
// ISO dates, a code table's or child's stored value, the check box's on or off value.
class CellEditorFactory {
public:
    CellEditorFactory(const ListDefinition& definition, const DropDownChildren* children);

    QWidget* create(const ViewObject& cell, QWidget* parent) const;
    // Runs `commit` when the operator makes a choice that is taken at once (a row clicked or
    // entered in an open drop-down, a tick). Keys typed into a closed drop-down choose nothing:
    // it shows the row they lead to, taken when the list accepts the edit.
    void onChoice(QWidget* editor, const ViewObject& cell, std::function<void()> commit) const;

    // Shows the value of `row`: as the edit starts from it while the cell is being edited,
    // else through the cell's display format, as the field's neighbours show theirs.
    void load(QWidget* editor, const ViewObject& cell, const ListStore& store, int row, bool editing) const;
    // Shows a text as if typed (SetText); false when the editor cannot show it.
    bool show(QWidget* editor, const ViewObject& cell, const QString& text) const;
    // The text the editor holds now, as AcceptText reads it.
    QString text(const QWidget* editor, const ViewObject& cell) const;
    // True when the editor is a drop-down that takes no typing and shows a typed text none of
    // its rows starts: the list refuses it as no value of the column.
    bool refusesTyped(const QWidget* editor) const;
    // A text typed without an editor (SetText) as AcceptText reads it: the shown text of a
    // code table or drop-down child stands for its stored value.
    QString storedText(const ViewObject& cell, const QString& typed) const;
    void setReadOnly(QWidget* editor, const ViewObject& cell, bool readOnly) const;

private:
    const ListDefinition* m_definition;
    const DropDownChildren* m_children;
};

} // namespace rt::list
