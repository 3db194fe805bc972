/*
 * Makes the widget that edits a list cell and carries values between it and the store. create()
 * picks the widget by the cell's edit style; load(), show() and text() then recognise it by its
 * class, so a new kind of editor needs a branch in each of them. load() fills it from a row,
 * show() puts a given text into it, and text() reads it back in the form the store takes.
 * storedText() does that last translation for a plain string without a widget. The definition is
 * held by pointer and must outlive the factory, as must the children, which may be null.
 */
#include "cell_editor_factory.h"

#include "cell_text.h"
#include "drop_down_child_box.h"
#include "drop_down_children.h"
#include "drop_down_typing.h"
#include "read_only_drop_down.h"

#include "list/store/list_store.h"
#include "widgets/check_box.h"
#include "widgets/choice_on_ground.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/line_edit_byte_limit.h"
#include "widgets/multi_line_edit.h"
#include "widgets/nul_characters.h"
#include "widgets/single_line_edit.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace rt::list {
namespace {

using rt::widgets::CheckBox;
using rt::widgets::DropDownListBox;
using rt::widgets::EditMask;
using rt::widgets::EditMaskFormat;
using rt::widgets::MultiLineEdit;
using rt::widgets::SingleLineEdit;

void greyText(QWidget* editor)
{
    QPalette shown = editor->palette();
    shown.setColor(QPalette::Text, kDisplayOnlyText);
    editor->setPalette(shown);
}

// Turns what the mask shows into the text the store takes. An empty mask gives an empty string
// rather than a date or a zero.
QString maskText(const EditMask& editor)
{
    const EditMaskFormat& format = editor.format();
    const QString shown = editor.text();
    switch (format.kind()) {
    case EditMaskFormat::Kind::Date:
    case EditMaskFormat::Kind::DateTime: {
        if (format.isEmptyText(shown))
            return QString();
        const std::optional<QDateTime> read = format.readDateTime(shown);
        // A date the mask cannot read goes to the store as typed, which refuses it.
        if (!read)
            return shown;
        return format.kind() == EditMaskFormat::Kind::Date ? cell_text::stored(rt::Value(read->date()))
                                                           : cell_text::stored(rt::Value(*read));
    }
    case EditMaskFormat::Kind::Number: {
        if (shown.trimmed().isEmpty())
            return QString();
        const std::optional<rt::Decimal> read = format.readNumber(shown);
        // A number the mask cannot read is also passed on as typed.
        return read ? QString::fromStdString(read->toString()) : shown;
    }
    case EditMaskFormat::Kind::Text:
        break;
    }
    return shown;
}

} // namespace

CellEditorFactory::CellEditorFactory(const ListDefinition& definition, const DropDownChildren* children)
    : m_definition(&definition), m_children(children)
{
}

QWidget* CellEditorFactory::create(const ViewObject& cell, QWidget* parent) const
{
    // Null for a cell that is no column, such as a computed field. The drop-down branches need a
    // column, so such a cell falls through to a plain edit.
    const ListColumn* column = cell.isColumn() ? &m_definition->columns[cell.column] : nullptr;
    QWidget* editor = nullptr;
    // Without a child model for the column, a "dddw" cell matches none of the other styles and
    // ends as a multi-line or single-line edit.
    if (cell.editStyle == u"dddw" && column && m_children && m_children->model(cell.column)) {
        auto* box = new DropDownChildBox(*m_children->model(cell.column), *m_children->layout(cell.column),
                                         m_children->displayCell(cell.column), column->dropDown->widthPercent, parent);
        // Must come before the lineEdit() test: a combo box has a line edit only while it is
        // editable.
        box->setEditable(cell.allowEdit);
        if (box->lineEdit()) {
            rt::widgets::keepNulCharactersOut(*box->lineEdit());
            // What is typed is stored as typed where the list shows the value it stores.
            if (column->dropDown->displayColumn.compare(column->dropDown->dataColumn, Qt::CaseInsensitive) == 0)
                rt::widgets::keepWithinGbkBytes(*box->lineEdit(), cell.byteLimit);
        }
        // Not kept here: load(), show() and refusesTyped() find it again through
        // DropDownTyping::of(). The first two use the result without a null test, so each
        // drop-down made here needs one.
        new DropDownTyping(*box, [box](const QString& text) { box->showText(text); });
        editor = box;
    } else if (cell.editStyle == u"ddlb" && column) {
        auto* box = new DropDownListBox(cell.name, {}, parent);
        // Entries go in by the code table's order, because text() uses the box's selected index to
        // pick the entry.
        for (const CodeTable::Entry& entry : column->codeTable.entries())
            box->addItem(entry.display);
        box->setMaxVisibleItems(12);
        box->setAllowEdit(cell.allowEdit);
        // A field of a list: on the ground its list gives it, while it takes no typing too.
        rt::widgets::standOnGround(*box);
        new DropDownTyping(*box, [box](const QString& text) { box->setText(text); });
        editor = box;
    } else if (cell.editStyle == u"checkbox") {
        auto* box = new CheckBox(cell.name, cell.checkboxText, {}, parent);
        // The store decides the tick: a click asks for the other value, which itemchanged may refuse.
        box->setAutomatic(false);
        editor = box;
    } else if (cell.editStyle == u"editmask") {
        // Over a char column the mask keeps the text as typed ("007" under "###").
        const bool holdsText = column && column->type.isText();
        // A mask over a computed field has no column and is parsed by its picture alone.
        EditMaskFormat format = holdsText ? EditMaskFormat::parseForText(cell.editMask) : EditMaskFormat::parse(cell.editMask);
        // A decimal column takes more than the picture's digits: more than the database
        // keeps, so that a value too long is refused by the list with all that was typed.
        if (column && column->type.kind() == ColumnType::Kind::Decimal && format.kind() == EditMaskFormat::Kind::Number)
            format.typeUpTo(ColumnType::kStoredDigits + 3);
        auto* mask = new EditMask(cell.name, format, {}, parent);
        mask->setChecksOwnEntry(false);
        mask->setDisplayOnly(cell.displayOnly);
        mask->setByteLimit(cell.byteLimit);
        mask->setAlignment(cell.alignment);
        mask->setSpin(cell.spin);
        // An empty range leaves the mask's own spin range in place.
        if (!cell.spinRange.isEmpty())
            mask->setSpinRange(cell.spinRange);
        editor = mask;
    } else if (cell.multiline) {
        auto* edit = new MultiLineEdit(cell.name, {}, parent);
        edit->setByteLimit(cell.byteLimit);
        edit->setDisplayOnly(cell.displayOnly);
        editor = edit;
    } else {
        auto* edit = new SingleLineEdit(cell.name, {}, parent);
        edit->setLimit(cell.limit);
        edit->setByteLimit(cell.byteLimit);
        edit->setPassword(cell.password);
        edit->setDisplayOnly(cell.displayOnly);
        edit->setAlignment(cell.alignment);
        editor = edit;
    }
    editor->setObjectName(cell.name);
    if (cell.displayOnly)
        greyText(editor);
    return editor;
}

void CellEditorFactory::onChoice(QWidget* editor, const ViewObject&, std::function<void()> commit) const
{
    // activated and clicked report what the user does; changing the index or the tick from code
    // does not emit them, so load() and show() cause no commit. With the editor as context the
    // connection ends with it. Other kinds of editor get no connection, and `commit` is then never
    // called.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        QObject::connect(box, &QComboBox::activated, editor, [commit] { commit(); });
    else if (auto* check = qobject_cast<CheckBox*>(editor))
        QObject::connect(check, &QAbstractButton::clicked, editor, [commit] { commit(); });
}

void CellEditorFactory::load(QWidget* editor, const ViewObject& cell, const ListStore& store, int row,
                             bool editing) const
{
    // Filling the editor must not look like an edit to whoever listens to its signals.
    const QSignalBlocker quiet(editor);
    const rt::Value value = cell_text::value(store, cell, row);
    if (auto* box = qobject_cast<DropDownChildBox*>(editor)) {
        // Row 0 means that the child does not hold the value, or that there are no children. The
        // value's own text is shown then, so the user still sees what is stored.
        const int childRow = m_children ? m_children->rowOfData(cell.column, value) : 0;
        if (childRow > 0)
            box->setChildRow(childRow);
        else
            box->showText(value.toString());
        DropDownTyping::of(box)->loaded();
    } else if (auto* box = qobject_cast<DropDownListBox*>(editor)) {
        const ListColumn& column = m_definition->columns[cell.column];
        // A value without an entry in the code table is shown as its own text.
        box->setText(column.codeTable.displayFor(value).value_or(value.toString()));
        DropDownTyping::of(box)->loaded();
    } else if (auto* check = qobject_cast<CheckBox*>(editor)) {
        check->setChecked(cell_text::isChecked(store, cell, row));
    } else if (auto* mask = qobject_cast<EditMask*>(editor)) {
        // A null is handed over as an invalid QDateTime or as nullopt instead of being converted,
        // so the mask is not given a date or a number the store does not hold.
        switch (mask->format().kind()) {
        case EditMaskFormat::Kind::Date:
        case EditMaskFormat::Kind::DateTime:
            mask->setDateTime(value.isNull() ? QDateTime() : value.toDateTime());
            break;
        case EditMaskFormat::Kind::Number:
            mask->setNumber(value.isNull() ? std::nullopt : std::optional(value.toDecimal()));
            break;
        case EditMaskFormat::Kind::Text:
            mask->setText(value.toString());
            break;
        }
    } else if (auto* edit = qobject_cast<MultiLineEdit*>(editor)) {
        edit->setText(cell_text::edit(store, cell, row));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A field the keyboard never reaches only shows its value, in its display format; one
        // it reaches shows the edit's text while being edited. A password hides what it holds
        // behind its own echo, edited or not.
        const bool asEdited = cell.tabOrder != 0 && (editing || cell.password);
        // With tabOrder 10 an ordinary field shows its display text until `editing` is set, while
        // a password field shows the edit's text in both cases. With tabOrder 0 either one shows
        // the display text.
        const QString shown = asEdited ? cell_text::edit(store, cell, row) : cell_text::display(store, cell, row);
        // A form binds its fields again on every change of its rows: a field that already
        // shows the text is not laid out anew.
        if (edit->text() != shown)
            edit->setText(shown);
        // Cleared outside the test above: when the text was already the same, setText() did not
        // run to reset the flag.
        edit->setModified(false);
    }
}

// Returns whether the editor took the text. A false from a check box means that its tick was left
// as it was.
bool CellEditorFactory::show(QWidget* editor, const ViewObject& cell, const QString& text) const
{
    const QSignalBlocker quiet(editor);
    if (auto* box = qobject_cast<DropDownChildBox*>(editor)) {
        // The text may be what the child displays or what it stores: for a row that stores "DE"
        // and displays "Germany", both select it. Display is tried first, and a text found neither
        // way is shown as it is.
        int childRow = m_children ? m_children->rowOfDisplay(cell.column, text) : 0;
        if (childRow == 0 && m_children)
            childRow = m_children->rowOfData(cell.column, rt::Value(text));
        if (childRow > 0)
            box->setChildRow(childRow);
        else
            box->showText(text);
        DropDownTyping::of(box)->shown();
        return true;
    }
    if (auto* box = qobject_cast<DropDownListBox*>(editor)) {
        const ListColumn& column = m_definition->columns[cell.column];
        // The text is read as a stored value first: where 1 is displayed as "Open", "1" is shown
        // as "Open". Text that does not convert, or has no entry, goes into the box unchanged.
        const std::optional<rt::Value> typed = column.type.coerce(rt::Value(text));
        const std::optional<QString> shown = typed ? column.codeTable.displayFor(*typed) : std::nullopt;
        box->setText(shown.value_or(text));
        DropDownTyping::of(box)->shown();
        return true;
    }
    if (auto* check = qobject_cast<CheckBox*>(editor)) {
        const ListColumn& column = m_definition->columns[cell.column];
        // Only the column's two exact texts are accepted, upper and lower case included.
        if (text != column.checkedValue && text != column.uncheckedValue)
            return false;
        check->setChecked(text == column.checkedValue);
        return true;
    }
    if (auto* mask = qobject_cast<EditMask*>(editor))
        return mask->setText(text);
    if (auto* edit = qobject_cast<MultiLineEdit*>(editor)) {
        edit->setText(text);
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        return true;
    }
    return false;
}

// Reads the editor without changing it. Drop-downs are translated from what they display to what
// they store; text that no entry or child row matches is returned as shown, so the list can still
// judge it.
QString CellEditorFactory::text(const QWidget* editor, const ViewObject& cell) const
{
    if (auto* box = qobject_cast<const DropDownChildBox*>(editor)) {
        if (!m_children)
            return box->shownText();
        // With no typing allowed, the selected row is certain and is used directly, which also
        // keeps apart two rows that display the same text. An editable box may have been typed
        // into since, so its text is looked up instead.
        if (box->childRow() > 0 && !box->isEditable())
            return m_children->dataText(cell.column, box->childRow());
        // Typed, or not changed from a value the child does not hold.
        const QString shown = box->shownText();
        const int childRow = m_children->rowOfDisplay(cell.column, shown);
        // A typed "Germany" comes back as the data of the row that displays it.
        return childRow > 0 ? m_children->dataText(cell.column, childRow) : shown;
    }
    if (auto* box = qobject_cast<const DropDownListBox*>(editor)) {
        const ListColumn& column = m_definition->columns[cell.column];
        // A box that takes typing shows what was typed, whatever entry was selected before.
        if (!box->isEditable() && box->selectedIndex() > 0
            && box->selectedIndex() <= int(column.codeTable.entries().size()))
            return cell_text::stored(column.codeTable.entries()[box->selectedIndex() - 1].value);
        // Reached by an editable box, or by one with nothing selected.
        const QString shown = box->text();
        const std::optional<rt::Value> value = column.codeTable.valueFor(shown);
        return value ? cell_text::stored(*value) : shown;
    }
    if (auto* check = qobject_cast<const CheckBox*>(editor)) {
        const ListColumn& column = m_definition->columns[cell.column];
        // What itemchanged may still refuse is the asked-for state, read from the tick as it
        // stands now.
        return check->isChecked() ? column.checkedValue : column.uncheckedValue;
    }
    if (auto* mask = qobject_cast<const EditMask*>(editor))
        return maskText(*mask);
    if (auto* edit = qobject_cast<const MultiLineEdit*>(editor))
        return edit->text();
    // Also serves SingleLineEdit, as load() and show() do through the same cast.
    if (auto* edit = qobject_cast<const QLineEdit*>(editor))
        return edit->text();
    return QString();
}

bool CellEditorFactory::refusesTyped(const QWidget* editor) const
{
    // An editor without a DropDownTyping is no drop-down made here and refuses nothing.
    const DropDownTyping* typing = DropDownTyping::of(editor);
    return typing && typing->showsUnlistedSearch();
}

QString CellEditorFactory::storedText(const ViewObject& cell, const QString& typed) const
{
    // Only a column has a code table or a child to translate with, and cell.column is used as an
    // index below.
    if (!cell.isColumn())
        return typed;
    const ListColumn& column = m_definition->columns[cell.column];
    if (cell.editStyle == u"ddlb") {
        // Where 1 is displayed as "Open", a typed "Open" becomes the stored text of 1.
        const std::optional<rt::Value> value = column.codeTable.valueFor(typed);
        return value ? cell_text::stored(*value) : typed;
    }
    if (cell.editStyle == u"dddw" && m_children) {
        // A stored value the child holds is taken as it is; else the shown text names its row.
        if (m_children->rowOfData(cell.column, rt::Value(typed)) > 0)
            return typed;
        // Display comes second here, while show() tries it first. If one row stores "1" and
        // another displays "1", a typed "1" stays the stored value.
        const int childRow = m_children->rowOfDisplay(cell.column, typed);
        return childRow > 0 ? m_children->dataText(cell.column, childRow) : typed;
    }
    return typed;
}

void CellEditorFactory::setReadOnly(QWidget* editor, const ViewObject& cell, bool readOnly) const
{
    // A display-only cell stays locked even when `readOnly` is false.
    const bool locked = readOnly || cell.displayOnly;
    // The first class that matches decides. A check box is disabled instead, as Qt's buttons have
    // no read-only state.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setReadOnly(locked);
    else if (auto* text = qobject_cast<MultiLineEdit*>(editor))
        text->setReadOnly(locked);
    else if (auto* mask = qobject_cast<EditMask*>(editor))
        mask->setReadOnly(locked);
    else if (auto* box = qobject_cast<QComboBox*>(editor))
        setDropDownReadOnly(*box, locked);
    else if (auto* check = qobject_cast<CheckBox*>(editor))
        check->setEnabled(!locked);
}

} // namespace rt::list
