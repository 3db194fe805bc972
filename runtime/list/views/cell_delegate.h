#pragma once

#include "kept_field_selection.h"
#include "text_paint/kept_texts.h"

#include <QStyledItemDelegate>

namespace rt::list {

class CellEditorFactory;
class ListInput;
class ListTableModel;

// The grid's delegate: its editors come from the cell editor factory, and what they hold
// reaches the store only through the list control (AcceptText, with itemchanged and
// itemerror): never through setModelData. Leaving the editor for another control keeps
// what was typed pending, as the list's own acceptance rules say; Tab, Backtab and Enter
// go to the list control. Check box cells take no editor: a click or Space toggles them.
// The focus given to the list while its editor has it (the program's SetFocus) goes to the
// grid and straight back: the editor stays as it was, its selection included.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CellDelegate(const ListTableModel& model, const CellEditorFactory& factory, ListInput& input,
                 QObject* parent = nullptr);

    // Editors of another layout's cells (the grid kept for another definition).
    void setFactory(const CellEditorFactory& factory) { m_factory = &factory; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // Whether the focus is passing from the editor through the grid on its way back to it.
    bool focusReturning() const { return m_keptSelection.keeping(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const ListTableModel* m_model;
    const CellEditorFactory* m_factory;
    ListInput* m_input;
    // The layouts of the texts its cells were painted with, for the paints to come.
    mutable rt::text_paint::KeptTexts m_texts;
    // The editor's caret and selection while the focus given to the list passes through its
    // grid on the way back to the editor.
    KeptFieldSelection m_keptSelection;
};

} // namespace rt::list
