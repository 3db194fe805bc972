#pragma once

class QLineEdit;
class QWidget;

namespace rt {

// The whole text of a one-line field selected, so that the keys typed next replace it: an edit,
// a masked field, or a control by the edit inside it (an editable drop-down). Other controls
// have no text to select.
void selectFieldText(QWidget* field);

// The line edit a field is typed through: the field itself, or the one inside it (a masked
// number, a drop-down); null for a field without one.
QLineEdit* lineEditOf(QWidget* field);

// A control that holds fields of its own (a list over its cells' editors) and puts the cursor
// into one of them itself.
class FieldHolder {
public:
    // The program gave the control the focus: the cursor goes into its current field now, that
    // field the window's focus control from here on, whether or not the window is active yet,
    // its text selected and in sight.
    virtual void takeCursor() = 0;

protected:
    ~FieldHolder() = default;
};

// The field holder that `widget` is or lies in, within its window; null when there is none.
FieldHolder* fieldHolderOf(QWidget* widget);

} // namespace rt
