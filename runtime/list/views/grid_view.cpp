#include "grid_view.h"

#include "list_input.h"
#include "list_table_model.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace rt::list {

namespace {

// Headings whose height the layout fixes: the table asks their size whenever it lays itself
// out, and the plain header would measure every heading's text for a height it cannot take.
class FixedHeightHeadings : public QHeaderView {
public:
    explicit FixedHeightHeadings(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override
    {
        if (minimumHeight() != maximumHeight())
            return QHeaderView::sizeHint();
        return {length(), maximumHeight()};
    }

    // A new set of rows under the same headings leaves the sections, their sizes and their
    // pixels as they are: the plain reset would lay the headings out again and repaint them
    // after every retrieval.
    void reset() override
    {
        const auto* list = qobject_cast<const ListTableModel*>(model());
        if (list && list->resetLeavesHeadings() && count() == list->columnCount())
            return;
        QHeaderView::reset();
    }

protected:
    // Without highlighted sections a heading looks the same whichever cell is current: the
    // plain header repaints the sections of the current cell's old and new columns.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (highlightSections())
            QHeaderView::currentChanged(current, previous);
    }
};

} // namespace

GridView::GridView(ListInput& input, QWidget* parent) : QTableView(parent), m_input(&input)
{
    setHorizontalHeader(new FixedHeightHeadings(this));
    // A press on a heading reaches the list as its clicked event (the heading sort) and no
    // further: the table's own handling would make the top visible row's cell current.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    horizontalHeader()->viewport()->installEventFilter(this);
}

int GridView::rowAt(QPoint viewportPoint) const
{
    const QModelIndex index = indexAt(viewportPoint);
    return index.isValid() ? index.row() + 1 : 0;
}

QString GridView::objectAt(QPoint viewportPoint) const
{
    const QModelIndex index = indexAt(viewportPoint);
    return index.isValid() ? index.data(ListTableModel::ObjectNameRole).toString() : QString();
}

void GridView::closeCurrentEditor()
{
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::reset()
{
    // The window's focus widget, also while another window is active: hidden there, the editor
    // would leave the window none, and the window active again would give the focus to its
    // first control; hidden in the active window, it would hand the focus on to the next one.
    const QWidget* focus = window()->focusWidget();
    if (focus && focus != this && isAncestorOf(focus)) {
        m_resetting = true;
        setFocus(Qt::OtherFocusReason);
    }
    QTableView::reset();
    m_resetting = false;
}

void GridView::focusInEvent(QFocusEvent* event)
{
    // The focus taken from an editor that goes with the rows is no move of the operator's: the
    // table's own handling would make the first cell current, where the list shows the record
    // in hand again once the rows are back.
    if (m_resetting) {
        QAbstractScrollArea::focusInEvent(event);
        return;
    }
    // The press that gives the focus is handled right after this, within the same delivery.
    if (event->reason() == Qt::MouseFocusReason && model()) {
        m_rowsBeforePressFocus = model()->rowCount();
        QTimer::singleShot(0, this, [this] { m_rowsBeforePressFocus = -1; });
    }
    QTableView::focusInEvent(event);
}

void GridView::commitData(QWidget*)
{
    // The list control accepts edits itself, before the current cell may move.
}

bool GridView::focusNextPrevChild(bool next)
{
    if (m_input->key(next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier))
        return true;
    return QTableView::focusNextPrevChild(next);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_input->key(event->key(), event->modifiers()))
            event->accept();
        else
            event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridView::reportMouse(QObject* from, QPoint at, bool doubleClick)
{
    const QPoint global = static_cast<QWidget*>(from)->mapToGlobal(at);
    if (from == horizontalHeader()->viewport()) {
        const int section = horizontalHeader()->logicalIndexAt(at);
        const QString name = section >= 0 && model()
            ? model()->headerData(section, Qt::Horizontal, ListTableModel::ObjectNameRole).toString()
            : QString();
        return m_input->mouse(global, 0, name, name.isEmpty() ? QString() : QStringLiteral("text"), doubleClick);
    }
    const QModelIndex index = indexAt(at);
    QString type;
    if (index.isValid()) {
        const auto* list = static_cast<const ListTableModel*>(model());
        const ViewObject& shown = list->cell(index.column());
        type = shown.isColumn() ? QStringLiteral("column") : shown.isCell() ? QStringLiteral("compute") : shown.kind;
    }
    return m_input->mouse(global, rowAt(at), objectAt(at), type, doubleClick);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const int rowsBefore = std::exchange(m_rowsBeforePressFocus, -1);
    if (event->button() == Qt::LeftButton && !reportMouse(viewport(), event->position().toPoint(), false))
        return;
    const QModelIndex under = indexAt(event->position().toPoint());
    // A press on a line that the click's getfocus has just added (the first line of an empty
    // list) leaves the cursor in the column the adding chose, as a press beside the rows does.
    const bool onAddedLine = rowsBefore >= 0 && under.isValid() && under.row() >= rowsBefore;
    const QWidget* open = indexWidget(currentIndex());
    if (!onAddedLine)
        QTableView::mousePressEvent(event);
    const QModelIndex pressed = onAddedLine ? QModelIndex() : indexAt(event->position().toPoint());
    // A press beside the rows moves no cursor: the editor of the current cell (one the click's
    // getfocus may just have opened, on a line it added) keeps the keys.
    if (!pressed.isValid()) {
        if (QWidget* editor = indexWidget(currentIndex()))
            editor->setFocus(Qt::MouseFocusReason);
        return;
    }
    // The press opened the cell's editor: the caret goes where it fell, as in an editor
    // already open, rather than the text being selected as where the keys bring the cursor.
    QWidget* editor = event->button() == Qt::LeftButton && pressed == currentIndex() ? indexWidget(pressed) : nullptr;
    if (editor && editor != open)
        placeCaret(editor, event->globalPosition().toPoint());
}

void GridView::placeCaret(QWidget* editor, QPoint global)
{
    // A drop-down keeps its own handling of a press: its list, its search.
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line && qobject_cast<QAbstractSpinBox*>(editor))
        line = editor->findChild<QLineEdit*>();
    if (!line)
        return;
    // The text stands where the line edit last drew it (its alignment, its scroll): drawn now.
    line->repaint();
    const QPoint at = line->mapFromGlobal(global);
    if (!line->rect().contains(at))
        return;
    line->deselect();
    line->setCursorPosition(line->cursorPositionAt(at));
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The view's own handling first: a cell the doubleclicked event makes current stays so.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        reportMouse(viewport(), event->position().toPoint(), true);
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            reportMouse(watched, press->position().toPoint(), event->type() == QEvent::MouseButtonDblClick);
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace rt::list
