#include "cell_delegate.h"

#include "cell_editor_factory.h"
#include "cell_text_layouts.h"
#include "list_input.h"
#include "list_table_model.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace rt::list {
namespace {

const char* const kRowProperty = "rt_listRow";
const char* const kCellProperty = "rt_listCell";

QWidget* editorOf(QObject* watched)
{
    for (QObject* o = watched; o; o = o->parent())
        if (o->isWidgetType() && o->property(kRowProperty).isValid())
            return static_cast<QWidget*>(o);
    return nullptr;
}

// A drop-down's opened list is a window of its own: presses there choose, they click no cell.
bool inPopup(const QWidget* part, const QWidget* editor)
{
    for (const QWidget* w = part; w && w != editor; w = w->parentWidget())
        if (w->isWindow())
            return true;
    return false;
}

} // namespace

CellDelegate::CellDelegate(const ListTableModel& model, const CellEditorFactory& factory, ListInput& input,
                           QObject* parent)
    : QStyledItemDelegate(parent), m_model(&model), m_factory(&factory), m_input(&input)
{
    rt::text_paint::clearOnFontChanges(m_texts, this);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (!CellTextLayouts::draws(item)) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }
    // The style draws the cell without its text, and the text is drawn from the layout kept for it.
    // A cell whose panel is no more than its background is filled here: most cells of a grid
    // are, and going through the style for each costs as much as drawing its text.
    if (CellTextLayouts::plainPanel(item)) {
        CellTextLayouts::fillPlainPanel(*painter, item);
    } else {
        QStyleOptionViewItem bare = item;
        bare.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    }
    CellTextLayouts::draw(m_texts, *painter, item, *style);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const ViewObject& cell = m_model->cell(index.column());
    if (cell.editStyle == u"checkbox")
        return nullptr;
    QWidget* editor = m_factory->create(cell, parent);
    editor->setAutoFillBackground(true);
    // A press on any part of the editor is a click on its cell, as on the cell itself.
    editor->setProperty(kRowProperty, index.row() + 1);
    editor->setProperty(kCellProperty, index.column());
    for (QWidget* part : editor->findChildren<QWidget*>())
        if (!inPopup(part, editor))
            part->installEventFilter(const_cast<CellDelegate*>(this));
    QWidget* raw = editor;
    m_factory->onChoice(editor, cell, [this, raw] { m_input->commitNow(raw); });
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A grid opens an editor only over the cell being edited.
    m_factory->load(editor, m_model->cell(index.column()), m_model->store(), index.row() + 1, true);
    // The editor stands on its cell's ground: a current row marked by colour stays marked
    // in the cell being typed into.
    const QVariant ground = index.data(Qt::BackgroundRole);
    if (ground.canConvert<QBrush>())
        editor->setStyleSheet(QStringLiteral("QLineEdit, QAbstractSpinBox, QPlainTextEdit, QComboBox"
                                             " { background-color: %1; }")
                                  .arg(ground.value<QBrush>().color().name()));
    // A masked cell shows its value selected, as the view shows a plain one: the keys typed
    // next replace it (its mask would refuse them after the text).
    if (auto* masked = qobject_cast<QAbstractSpinBox*>(editor))
        masked->selectAll();
    m_input->editorLoaded(editor, index.row() + 1, index.column());
}

void CellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem&,
                               const QModelIndex& index)
{
    const ViewObject& cell = m_model->cell(index.column());
    if (cell.editStyle != u"checkbox" || !m_model->isEditable(index.column()))
        return false;
    const bool click = event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (!click && !space)
        return false;
    m_input->toggle(index.row() + 1, index.column());
    return true;
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A multi-line edit takes Enter for a new line.
            if (QWidget* editor = editorOf(watched); editor && m_model->cell(editor->property(kCellProperty).toInt()).multiline)
                return false;
            [[fallthrough]];
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // The list decides; a key it leaves goes on to the editor and from there up the window.
            return m_input->key(key->key(), key->modifiers());
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusOut:
        // What was typed stays pending until the list accepts it. Seen before the edit drops
        // its selection: the focus given to the list goes to its grid, which hands it back.
        if (QWidget* editor = editorOf(watched); editor && editor->parentWidget()
            && QApplication::focusWidget() == editor->parentWidget()->parentWidget())
            m_keptSelection.keep(editor);
        return false;
    case QEvent::FocusIn:
        if (QWidget* editor = editorOf(watched))
            m_keptSelection.restore(editor);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        QWidget* editor = editorOf(watched);
        if (!editor || press->button() != Qt::LeftButton || !watched->isWidgetType())
            break;
        const QPoint global = static_cast<QWidget*>(watched)->mapToGlobal(press->position().toPoint());
        const int cell = editor->property(kCellProperty).toInt();
        const bool twice = event->type() == QEvent::MouseButtonDblClick;
        if (!m_input->mouse(global, editor->property(kRowProperty).toInt(), m_model->cell(cell).name,
                            QStringLiteral("column"), twice))
            return true;
        return false;
    }
    default:
        break;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The current cell carries no focus panel of the platform's style: a row is marked only by
    // the colours its layout gives it, and a cell being typed into by its editor.
    option->state &= ~QStyle::State_HasFocus;
    // A check box without a text sits in the middle of its cell.
    if (option->features.testFlag(QStyleOptionViewItem::HasCheckIndicator) && option->text.isEmpty())
        option->displayAlignment = Qt::AlignCenter;
}

} // namespace rt::list
