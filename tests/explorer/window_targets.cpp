/*
 * Reads from a window what an operator could click or type into, and turns such a place back into
 * a widget and a point for an event. readTargets gathers list cells, fields, buttons and labels;
 * firstTypable and findAgain search a fresh reading. A Place stands either for a widget or for a
 * cell, given by list, row and column name. Cells have no widget of their own, so locate works out
 * their position each time, and shownText reads them through the list or its store.
 */
#include "window_targets.h"

#include "chrome/toolbar/uo_toolbar_button.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "list/views/view_layout.h"
#include "widgets/access_key.h"
#include "widgets/picture_button.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace explorer {

namespace {

bool shown(const QWidget* widget, const QWidget* window)
{
    // A widget with no area is left out too, as it offers no point to click.
    return widget->isVisibleTo(window) && widget->isVisible() && !widget->size().isEmpty();
}

// Whether `widget` stands inside a list (the list's own editors and cells are the list's).
bool insideList(const QWidget* widget, const QWidget* window)
{
    // Starts at the parent, so a list is not counted as inside itself, only inside another list
    // around it.
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const rt::list::ListControl*>(w))
            return true;
    return false;
}

// A widget without an object name goes by its class name, so several such widgets can share one
// name.
QString nameOf(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    return name;
}

void readList(rt::list::ListControl* list, WindowTargets& targets)
{
    const rt::list::ViewLayout* layout = list->viewLayout();
    if (!layout || !list->store())
        return;
    // Two rows at most stand for the whole list; an empty list gives no cells.
    const int rows = std::min(2, int(list->store()->rowCount()));
    // Rows are numbered from 1, in the store as in the names: row 2, column qty of a list named
    // orders becomes "orders[2].qty", the key findAgain searches by.
    for (int row = 1; row <= rows; ++row)
        for (const rt::list::ViewObject& cell : layout->cells()) {
            if (cell.isAlwaysHidden() || cell.band != u"detail")
                continue;
            Place place;
            place.list = list;
            place.row = row;
            place.object = cell.name;
            place.name = QStringLiteral("%1[%2].%3").arg(list->objectName()).arg(row).arg(cell.name);
            place.tabOrder = cell.tabOrder;
            place.dropDown = cell.editStyle == u"dddw" || cell.editStyle == u"ddlb";
            // A cell takes text only if the list is not read-only, the column has a tab order
            // above 0 and is not display-only, and its style is plain, edit or editmask. A
            // drop-down qualifies only when it allows editing.
            place.typable = !list->isReadOnly() && cell.isColumn() && cell.tabOrder > 0 && !cell.displayOnly &&
                            (cell.editStyle.isEmpty() || cell.editStyle == u"edit" || cell.editStyle == u"editmask" ||
                             (place.dropDown && cell.allowEdit));
            targets.cells.push_back(place);
        }
}

} // namespace

Place firstTypable(QWidget* window)
{
    // Fields come before cells, whatever their position in the window; with neither, the result is
    // an empty Place, which is not alive.
    const WindowTargets targets = readTargets(window);
    for (const Place& field : targets.fields)
        if (field.typable)
            return field;
    for (const Place& cell : targets.cells)
        if (cell.typable)
            return cell;
    return {};
}

bool Place::alive() const
{
    // When a cell's list has been destroyed the pointer reads as null and the widget is asked
    // instead; a cell has none, so the answer is false.
    return list ? !list.isNull() : !widget.isNull();
}

// Sets the widget that should get the event and the point in that widget's own coordinates. On
// false, target is null and at is left unchanged.
bool Place::locate(QWidget*& target, QPoint& at) const
{
    target = nullptr;
    if (widget) {
        if (!widget->isVisible() || !widget->isEnabled())
            return false;
        target = widget;
        at = widget->rect().center();
        return true;
    }
    // Rows may have been deleted since the place was read, so the row is checked against the
    // present count.
    if (!list || !list->isVisible() || !list->store() || row > list->store()->rowCount())
        return false;
    (void)list->scrollToRow(row);
    // Lets the scrolling take effect before the position is read. The events handled here may also
    // destroy the list, hence the second test of it.
    QApplication::processEvents();
    if (!list)
        return false;
    const QRect place = list->objectRect(row, object);
    if (place.isEmpty() || !list->rect().contains(place.center()))
        return false;
    // The event has to go to the child lying under the point, if there is one, and not to the list
    // around it. For a child at (0, 20) in the list, the point (120, 45) becomes (120, 25).
    target = list->childAt(place.center());
    if (!target)
        target = list;
    at = target->mapFrom(list.data(), place.center());
    return true;
}

bool Button::usable() const
{
    return widget && widget->isVisible() && widget->isEnabled();
}

WindowTargets readTargets(QWidget* window)
{
    WindowTargets targets;
    if (!window)
        return targets;
    for (auto* list : window->findChildren<rt::list::ListControl*>())
        if (shown(list, window))
            readList(list, targets);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Lists were read above as cells, so neither they nor the widgets within them are reported
        // again as fields or buttons.
        if (!shown(widget, window) || insideList(widget, window) || qobject_cast<rt::list::ListControl*>(widget))
            continue;
        // This and the picture button are tested before the general button branch, which would
        // drop them if they had no object name; they carry no access key.
        if (auto* toolbarButton = qobject_cast<chrome::uo_toolbar_button*>(widget)) {
            targets.buttons.push_back({toolbarButton, nameOf(widget), {}});
            continue;
        }
        if (qobject_cast<rt::widgets::PictureButton*>(widget)) {
            targets.buttons.push_back({widget, nameOf(widget), {}});
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The last two values are dropDown and typable: a check box or radio button is a field
            // that can be clicked but takes no text.
            if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
                targets.fields.push_back({widget, {}, 0, {}, nameOf(widget), false, false});
                continue;
            }
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
                continue; // the parts of Qt's own composite widgets
            const auto key = rt::widgets::AccessKey::parse(button->text());
            // The caption is added to the name in quotes; without an access key the letter is a
            // null QChar.
            targets.buttons.push_back({widget, nameOf(widget) + QStringLiteral(" \"") + key.shownText() + u'"',
                                       key.exists() ? key.letter() : QChar()});
            continue;
        }
        // A read-only line or text edit matches none of the branches below and is left out of the
        // targets.
        const bool editable = (qobject_cast<QLineEdit*>(widget) && !static_cast<QLineEdit*>(widget)->isReadOnly()) ||
                              (qobject_cast<QPlainTextEdit*>(widget) && !static_cast<QPlainTextEdit*>(widget)->isReadOnly()) ||
                              (qobject_cast<QTextEdit*>(widget) && !static_cast<QTextEdit*>(widget)->isReadOnly()) ||
                              qobject_cast<QAbstractSpinBox*>(widget);
        auto* combo = qobject_cast<QComboBox*>(widget);
        if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QComboBox*>(widget->parentWidget()))
            continue; // the combo box stands for its line
        // The line inside a spin box is likewise covered by the spin box itself.
        if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
            continue;
        if (editable || combo) {
            // A combo box is always a drop-down, but typable only when it is editable.
            Place place{widget, {}, 0, {}, nameOf(widget), combo != nullptr, editable || (combo && combo->isEditable())};
            targets.fields.push_back(place);
        } else if (qobject_cast<QLabel*>(widget) && !widget->objectName().isEmpty()) {
            targets.labels.push_back({widget, {}, 0, {}, nameOf(widget), false, false});
        }
    }
    return targets;
}

Place findAgain(QWidget* window, const Place& place)
{
    // A place with no list, or whose list has been destroyed, comes back as it was, so the caller
    // still has to ask whether it is alive.
    if (!place.list)
        return place;
    // Cells are matched by name in a fresh reading, which gives the present tab order and typable
    // state; a cell no longer there gives an empty Place.
    const WindowTargets targets = readTargets(window);
    for (const Place& cell : targets.cells)
        if (cell.name == place.name)
            return cell;
    return {};
}

QString shownText(const Place& place)
{
    if (place.widget) {
        if (auto* line = qobject_cast<QLineEdit*>(place.widget))
            return line->text();
        if (auto* combo = qobject_cast<QComboBox*>(place.widget))
            return combo->currentText();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(place.widget))
            return spin->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(place.widget))
            return plain->toPlainText();
        if (auto* rich = qobject_cast<QTextEdit*>(place.widget))
            return rich->toPlainText();
        // Other widgets, such as check boxes and labels, give an empty text.
        return {};
    }
    if (!place.list || !place.list->store() || place.row > place.list->store()->rowCount())
        return {};
    // The edit over the current cell holds what is being typed, with the focus or without.
    if (place.list->getRow() == place.row && place.list->getColumnName() == place.object)
        return place.list->getText();
    // Other cells have no edit over them, so the store holds their value.
    return place.list->store()->item(place.row, place.object).toString();
}

} // namespace explorer
