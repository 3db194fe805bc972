#include "list_control.h"

#include "band_strip.h"
#include "cell_editor_factory.h"
#include "cell_text.h"
#include "chart_presenter.h"
#include "column_labels.h"
#include "drop_down_children.h"
#include "drop_down_typing.h"
#include "field_label_of_cell.h"
#include "form_presenter.h"
#include "grid_presenter.h"
#include "grid_view.h"
#include "heading_pictures.h"
#include "list_table_model.h"
#include "mending_keys.h"
#include "retired_view.h"
#include "row_indicator.h"
#include "view_layout.h"

#include "db/failure_cause.h"
#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/field_text.h"
#include "ui/message_box.h"
#include "ui/tab_walk.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_widget.h"
#include "widgets/check_box.h"
#include "widgets/entry_messages.h"

#include <QApplication>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace rt::list {

namespace {

// The text of a cell editor selected, so that the keys typed next replace it, as in a cell
// the Tab key reaches (a drop-down that takes no typing starts a new search).
void selectText(QWidget* editor)
{
    if (DropDownTyping* typing = DropDownTyping::of(editor))
        typing->selectSearch();
    rt::selectFieldText(editor);
}

// Whether a key types a character (not a command key, nor a key without text).
bool typesText(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().front().isPrint();
}

// The key `event` delivered again to `field`, which takes it in its place.
void deliverAgain(QWidget* field, QKeyEvent* event)
{
    QKeyEvent again(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                    event->nativeModifiers(), event->text(), event->isAutoRepeat(), quint16(event->count()));
    QCoreApplication::sendEvent(field, &again);
    event->setAccepted(again.isAccepted());
}

// Whether a cell editor shows its whole text selected.
bool showsTextSelected(QWidget* editor)
{
    const QLineEdit* line = rt::lineEditOf(editor);
    return line && line->hasSelectedText() && line->selectedText() == line->text();
}

ListEventArgs itemArgs(int row, const QString& object, const QString& type, const QString& data = QString())
{
    ListEventArgs args;
    args.row = row;
    args.objectName = object;
    args.objectType = type;
    args.data = data;
    return args;
}

ListEventArgs rowArgs(int row, int newRow = 0)
{
    ListEventArgs args;
    args.row = row;
    args.newRow = newRow;
    return args;
}

} // namespace

ListControl::ListControl(const QString& name, const UnitRect& rect, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    // Tab from another control comes to the list, which gives its current cell the focus.
    rt::setTabUnit(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    box->setSpacing(0);
    rt::layout::setGeometry(this, rect);
}

ListControl::~ListControl()
{
    teardown(true);
    detachStore();
    if (m_instance)
        disconnect(m_instance, nullptr, this, nullptr);
}

void ListControl::detachStore()
{
    if (!m_store)
        return;
    // The store may outlive this control (an instance made elsewhere): it keeps no handler of it.
    disconnect(m_store, nullptr, this, nullptr);
    m_store->setItemChangedHandler({});
    m_store->setItemErrorHandler({});
    m_store->setDbErrorHandler({});
    m_store = nullptr;
}

void ListControl::teardown(bool controlGoing)
{
    m_relayoutDeferred = false;
    // The presenter reads the store, the layout and the factory: it goes first. Inside an event
    // of the list one of its editors may be the one the toolkit is delivering to: it goes once
    // that is done, with what it reads.
    if (m_eventDepth > 0 && !controlGoing && m_presenterWidget) {
        retireView(m_presenterWidget, m_store,
                   {std::move(m_shownDefinition), std::move(m_layout), std::move(m_children), std::move(m_factory), {}, {}});
    } else {
        delete m_presenterWidget;
    }
    m_presenterWidget = nullptr;
    m_presenter = nullptr;
    m_grid = nullptr;
    m_form = nullptr;
    m_headingPictures = nullptr;
    m_edit = {};
    m_factory.reset();
    m_children.reset();
    m_layout.reset();
    m_shownDefinition.reset();
    m_keptLayouts.clear();
}

ListControl::InsideEvent::InsideEvent(ListControl& list, bool fromView) : m_list(list), m_fromView(fromView)
{
    ++m_list.m_eventDepth;
}

ListControl::InsideEvent::~InsideEvent()
{
    if (--m_list.m_eventDepth > 0 || !m_list.m_relayoutDeferred)
        return;
    if (m_fromView)
        QMetaObject::invokeMethod(&m_list, [list = &m_list] { list->relayoutDeferred(); }, Qt::QueuedConnection);
    else
        m_list.relayoutDeferred();
}

void ListControl::relayoutDeferred()
{
    if (m_eventDepth > 0 || !std::exchange(m_relayoutDeferred, false) || !m_store)
        return;
    // Keys that came after the event, before the layout changed, went into the editor leaving:
    // the field of the new layout goes on from what they typed.
    const std::optional<QString> typed = pendingText();
    const quint64 typedRow = typed ? m_edit.rowId : 0;
    const QString typedCell = typed ? m_layout->cells()[m_edit.cell].name : QString();
    // The field the event put the cursor in shows as it did: its text selected (Tab, a rule's
    // move), or the caret where the click left it.
    QWidget* leaving = m_presenter ? m_presenter->editorAt(m_store->getRow(), m_currentCell) : nullptr;
    const bool selected = showsTextSelected(leaving);
    const QLineEdit* leavingLine = rt::lineEditOf(leaving);
    const int caret = leavingLine ? leavingLine->cursorPosition() : -1;
    dropPending();
    relayout();
    if (typed && m_store->getRow() > 0 && m_store->rowId(m_store->getRow()) == typedRow && getColumnName() == typedCell)
        (void)setText(*typed);   // refused only where the new layout shuts the field: nothing to take then
    if (selected) {
        selectCurrentText();
    } else if (QLineEdit* line = m_presenter ? rt::lineEditOf(m_presenter->editorAt(m_store->getRow(), m_currentCell)) : nullptr;
               line && caret >= 0) {
        line->setCursorPosition(caret);
    }
}

int ListControl::setDataObject(DefinitionLibrary& library, const QString& name)
{
    if (!m_ownInstance) {
        m_ownInstance = std::make_unique<ListInstance>(library);
        attach(m_ownInstance.get());
    }
    if (m_ownInstance->setDataObject(name) < 0) {
        m_lastError = m_ownInstance->lastError();
        return -1;
    }
    return 1;
}

void ListControl::setInstance(ListInstance* instance)
{
    if (instance == m_instance)
        return;
    teardown();
    attach(instance);
    if (instance != m_ownInstance.get())
        m_ownInstance.reset();
    // Whatever was modified in an instance made elsewhere is not known here.
    m_propertiesAsDefined = false;
    rebuild();
}

void ListControl::attach(ListInstance* instance)
{
    if (m_instance)
        disconnect(m_instance, nullptr, this, nullptr);
    detachStore();
    m_instance = instance;
    if (!instance)
        return;
    connect(instance, &ListInstance::dataObjectAboutToChange, this, &ListControl::leaveDefinition);
    connect(instance, &ListInstance::dataObjectChanged, this, &ListControl::takeDefinition);
    connect(instance, &ListInstance::propertiesChanged, this, &ListControl::onPropertiesChanged);
}

namespace {

bool sameColumns(const ListDefinition& a, const ListDefinition& b)
{
    if (a.columns.size() != b.columns.size())
        return false;
    for (std::size_t i = 0; i < a.columns.size(); ++i)
        if (a.columns[i].name.compare(b.columns[i].name, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace

void ListControl::leaveDefinition(const ListDefinition& next)
{
    // A grid stays for another grid layout of the same columns (a window switching between
    // two line layouts): building the view anew is most of what such a switch costs. Any
    // other view goes before the rows change under it.
    if (!(m_grid && m_shownDefinition && next.style == u"grid" && sameColumns(*m_shownDefinition, next)))
        teardown();
    else
        m_keptLayouts.keepOnlyLike(next);
}

void ListControl::takeDefinition()
{
    m_propertiesAsDefined = true;
    rebuild();
}

void ListControl::rebuild()
{
    ListStore* next = m_instance ? m_instance->store() : nullptr;
    // A grid kept by leaveDefinition takes the new layout in relayout.
    if (!m_grid || !next || &m_grid->model()->store() != next)
        teardown();
    detachStore();
    if (next != m_store)
        m_detailHeights = DetailHeights();   // the row ids are another store's
    m_store = next;
    if (!m_store)
        return;
    connectStore();
    relayout();
    m_currentCell = firstReachable();
    if (m_currentCell >= 0) {
        m_settingColumn = true;
        m_store->setColumn(m_layout->cells()[m_currentCell].column + 1);
        m_settingColumn = false;
    }
    showCurrent();
}

void ListControl::relayout()
{
    m_relayoutDeferred = false;
    // Whatever the cell was, it is found again by its column in the new layout.
    const QString currentName = m_layout && m_currentCell >= 0 ? m_layout->cells()[m_currentCell].name : QString();
    const bool hadFocus = QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget());
    // A grid showing these rows in the same columns stays for another grid layout of them;
    // what it read of the layout being left goes once it reads the new one.
    const std::shared_ptr<const ListDefinition> next = m_store->sharedDefinition();
    GridPresenter* kept = m_grid && &m_grid->model()->store() == m_store && next->style == u"grid"
            && m_shownDefinition && sameColumns(*m_shownDefinition, *next)
        ? m_grid
        : nullptr;
    std::shared_ptr<const ListDefinition> leftDefinition;
    std::unique_ptr<ViewLayout> leftLayout;
    std::unique_ptr<DropDownChildren> leftChildren;
    std::unique_ptr<CellEditorFactory> leftFactory;
    KeptPictures leftPictures;
    KeptStrips leftStrips;
    if (kept) {
        m_edit = {};
        leftDefinition = std::move(m_shownDefinition);
        leftLayout = std::move(m_layout);
        leftChildren = std::move(m_children);
        leftFactory = std::move(m_factory);
        leftPictures = KeptPictures(std::exchange(m_headingPictures, nullptr));
        leftStrips = m_grid->takeStrips();
    } else {
        teardown();
    }
    // A layout read from the definition's own properties serves again on a switch back to it.
    if (kept && m_layoutAsDefined && KeptLayouts::sameDropDowns(*leftDefinition, *next)) {
        disconnect(leftChildren.get(), nullptr, m_presenterWidget, nullptr);
        m_keptLayouts.keep({std::move(leftDefinition), std::move(leftLayout), std::move(leftChildren),
                            std::move(leftFactory), std::move(leftPictures), std::move(leftStrips)});
    }
    leftStrips = KeptStrips();
    leftPictures = KeptPictures();
    KeptStrips strips = readLayout(next);
    const ListDefinition& shown = *m_shownDefinition;
    m_readOnly = m_instance->properties().isReadOnly();

    if (kept) {
        m_grid->setLayout(*m_layout, *m_factory, std::move(strips));
    } else if (shown.style == u"grid") {
        m_grid = new GridPresenter(*m_store, *m_layout, *m_factory, *this, true, this);
        m_presenter = m_grid;
        m_presenterWidget = m_grid;
    }
    if (shown.style == u"grid") {
        m_grid->setReadOnly(m_readOnly);
        if (m_indicator != FocusIndicator::Off)
            m_grid->setRowIndicator(rowIndicatorIcon(m_indicator == FocusIndicator::Hand));
        if (m_headingPictures)
            m_headingPictures->showAgain();
        else
            m_headingPictures = HeadingPictures::overHeadings(*m_instance, *m_layout, *m_grid->view()->horizontalHeader());
    } else if (shown.style == u"graph" && GraphSpec::find(shown)) {
        m_presenter = newChartPresenter(*m_store, *GraphSpec::find(shown), this);
        m_presenterWidget = m_presenter->widget();
    } else {
        // Forms, tabular lists and the report styles shown in a window: one band per row.
        m_form = new FormPresenter(*m_store, *m_layout, *m_factory, *this, m_detailHeights, this);
        m_presenter = m_form;
        m_presenterWidget = m_form;
        m_form->setReadOnly(m_readOnly);
        m_headingPictures = HeadingPictures::overHeaderBand(*m_instance, *m_layout, *m_form->headerStrip(),
                                                            *m_form->horizontalScrollBar());
    }
    applyScrollBarPolicies();
    if (!kept)
        QFrame::layout()->addWidget(m_presenterWidget);
    setFocusProxy(m_grid ? static_cast<QWidget*>(m_grid->view()) : nullptr);
    if (m_grid)
        m_grid->view()->installEventFilter(this);
    connect(m_children.get(), &DropDownChildren::childChanged, m_presenterWidget, [this] { m_presenter->refresh(); });
    m_currentCell = currentName.isEmpty() ? -1 : m_layout->cellIndex(currentName);
    showCurrent();
    if (hadFocus)
        m_presenter->focusCurrent();
}

KeptStrips ListControl::readLayout(const std::shared_ptr<const ListDefinition>& next)
{
    m_layoutAsDefined = m_propertiesAsDefined;
    ReadLayout kept = m_propertiesAsDefined ? m_keptLayouts.take(next, *m_instance) : ReadLayout();
    m_shownDefinition = next;
    if (kept.layout) {
        m_layout = std::move(kept.layout);
        m_children = std::move(kept.children);
        m_factory = std::move(kept.factory);
        m_headingPictures = kept.pictures.release();
        return std::move(kept.strips);
    }
    m_children = std::make_unique<DropDownChildren>(*m_instance);
    m_layout = std::make_unique<ViewLayout>(*next, m_instance->properties());
    m_factory = std::make_unique<CellEditorFactory>(*next, m_children.get());
    return {};
}

void ListControl::onPropertiesChanged(const QStringList& objects)
{
    m_propertiesAsDefined = false;
    m_layoutAsDefined = false;
    if (!m_store)
        return;
    // The list's own settings (read-only among them) need no new layout.
    const bool settingsOnly = std::all_of(objects.begin(), objects.end(), [](const QString& object) {
        return object.compare(u"datawindow", Qt::CaseInsensitive) == 0;
    });
    // Pictures of the foreground band (a sort arrow) are drawn from the properties as they
    // stand: the views, and whatever the operator is doing in them, stay.
    if (m_layout && changesOnlyForegroundPictures(m_instance->properties(), *m_layout, objects)) {
        if (m_headingPictures)
            m_headingPictures->refresh();
        return;
    }
    if (!settingsOnly) {
        // Asked for inside an event of the list (a rule of rowfocuschanged, itemchanged,
        // clicked): the editors of the layout being left stay until the event is done.
        if (m_eventDepth > 0) {
            m_relayoutDeferred = true;
            return;
        }
        dropPending();
        relayout();
        return;
    }
    const bool readOnly = m_instance->properties().isReadOnly();
    if (readOnly == m_readOnly)
        return;
    if (readOnly)
        dropPending();
    m_readOnly = readOnly;
    if (m_grid)
        m_grid->setReadOnly(readOnly);
    if (m_form)
        m_form->setReadOnly(readOnly);
}

void ListControl::connectStore()
{
    ListStore& store = *m_store;
    store.setItemChangedHandler([this](int row, int column, const QString& text) {
        const long answer = raise(QStringLiteral("itemchanged"),
                                  itemArgs(row, m_store->definition().columns[column - 1].name,
                                           QStringLiteral("column"), text));
        return answer < 0 ? 0 : int(answer);
    });
    // A value the window's own check refused and told gets the validation message after the
    // window's, as any refused value does, unless the window's itemerror answers otherwise.
    store.setItemErrorHandler([this](int row, int column, const QString& text) {
        const long answer = raise(QStringLiteral("itemerror"),
                                  itemArgs(row, m_store->definition().columns[column - 1].name,
                                           QStringLiteral("column"), text));
        return answer < 0 ? 0 : int(answer);
    });
    store.setDbErrorHandler([this](const DbError& error) {
        ListEventArgs args = rowArgs(error.row);
        args.sqlDbCode = error.sqlDbCode;
        args.sqlErrText = error.sqlErrText;
        args.sqlSyntax = error.sql;
        const long answer = raise(QStringLiteral("dberror"), args);
        // A row another program changed or deleted is told by the save that wrote it, in the
        // operator's words.
        const rt::SqlStatus failure = rt::SqlStatus::error(error.sqlDbCode, error.sqlErrText);
        if (answer != 1 && !error.rowChanged && !rt::CauseToldBySave::leftToSave(failure)) {
            rt::warnFailure(failure);
            const rt::ColumnLabels labels = columnHeadings(m_store->definition(), m_layout.get());
            rt::messageBox(QStringLiteral("数据库错误"),
                           error.reading ? rt::readFailureText(failure, labels) : rt::failureText(failure, labels),
                           rt::MessageIcon::StopSign);
        }
    });
    connect(&store, &ListStore::rowsAboutToBeReset, this, [this] { dropPending(); });
    connect(&store, &ListStore::rowsReset, this, [this] { showCurrent(); });
    // Rows read back as held still end what was being typed, as any retrieval does.
    connect(&store, &ListStore::rowsReread, this, [this] {
        dropPending();
        showCurrent();
    });
    connect(&store, &ListStore::rowsRemoved, this, [this] { showCurrent(); });
    connect(&store, &ListStore::currentRowChanged, this, &ListControl::onCurrentRowChanged);
    connect(&store, &ListStore::currentColumnChanged, this, &ListControl::onCurrentColumnChanged);
    connect(&store, &ListStore::valueChanged, this, [this](int row, int column) {
        if (!m_layout)
            return;
        // The itemchanged taking a text wrote the column itself (a code chosen in place of the
        // one typed): the editor shows what the row now holds at once, the typed text is done.
        if (m_accepting && m_edit.cell >= 0 && row == pendingRow()
            && m_layout->cells()[m_edit.cell].column == column - 1) {
            reloadEditor();
            return;
        }
        // A value set by code into the cell being edited shows in its editor, unless typing waits there.
        if (m_currentCell < 0 || row != m_store->getRow() || pendingText())
            return;
        if (m_layout->cells()[m_currentCell].column != column - 1)
            return;
        // Written while the keys are in another window (a picker over the list): the field
        // shows it selected, as a picker's choice does, so that the keys typed once the cursor
        // is back replace it instead of running on from where a click had left the caret.
        QWidget* keys = QApplication::focusWidget();
        const bool keysElsewhere = m_edit.editor && keys != m_edit.editor && !m_edit.editor->isAncestorOf(keys)
            && (!keys || keys->window() != window());
        reloadEditor();
        if (keysElsewhere)
            selectText(m_edit.editor);
    });
}

QString ListControl::dataObject() const
{
    return m_instance ? m_instance->dataObject() : QString();
}

int ListControl::setTransaction(rt::Transaction* transaction)
{
    if (!m_instance)
        return -1;
    m_instance->setTransaction(transaction);
    return 1;
}

ListInstance* ListControl::getChild(const QString& name)
{
    return m_instance ? m_instance->child(name) : nullptr;
}

long ListControl::raise(const QString& event, ListEventArgs args)
{
    // Handlers may raise events of their own (a SetRow in itemchanged): each sees its arguments.
    ListEventArgs outer = std::exchange(m_args, std::move(args));
    long answer = -1;
    if (const rt::EventTable::Handler* own = m_events.find(event)) {
        try {
            answer = (*own)();
        } catch (const std::exception& error) {
            qWarning("%s.%s: %s", qPrintable(objectName()), qPrintable(event), error.what());
        }
    } else if (rt::Window* window = rt::WindowWidget::windowOf(this)) {
        answer = window->triggerEvent(objectName(), event);
    }
    m_args = std::move(outer);
    return answer;
}

int ListControl::getRow() const
{
    return m_store ? m_store->getRow() : 0;
}

int ListControl::setRow(int row)
{
    if (!m_store || row < 1 || row > m_store->rowCount())
        return -1;
    return moveTo(row, m_currentCell) ? 1 : -1;
}

int ListControl::getColumn() const
{
    if (!m_layout || m_currentCell < 0 || !m_layout->cells()[m_currentCell].isColumn())
        return 0;
    return m_layout->cells()[m_currentCell].column + 1;
}

QString ListControl::getColumnName() const
{
    return m_layout && m_currentCell >= 0 ? m_layout->cells()[m_currentCell].name : QString();
}

int ListControl::setColumn(int column)
{
    if (!m_layout)
        return -1;
    return setColumn(column >= 1 && column <= m_store->columnCount() ? m_store->definition().columns[column - 1].name
                                                                       : QString());
}

int ListControl::setColumn(QStringView name)
{
    if (!m_layout)
        return -1;
    const int cell = m_layout->cellIndex(name);
    // The keyboard never reaches a column of tab order 0, nor does SetColumn.
    if (cell < 0 || !isReachable(cell))
        return -1;
    if (m_store->rowCount() == 0) {
        dropPending();
        m_currentCell = cell;
        m_settingColumn = true;
        m_store->setColumn(m_layout->cells()[cell].column + 1);
        m_settingColumn = false;
        showCurrent();
        return 1;
    }
    return moveTo(m_store->getRow(), cell) ? 1 : -1;
}

int ListControl::scrollToRow(int row)
{
    if (setRow(row) < 0)
        return -1;
    m_presenter->scrollToRow(row);
    return 1;
}

int ListControl::setDetailHeight(int first, int last, int pixels)
{
    if (!m_form || pixels < 0 || first < 1 || last < first || last > m_store->rowCount())
        return -1;
    for (int row = first; row <= last; ++row)
        m_detailHeights.set(m_store->rowId(row), pixels);
    m_form->detailHeightsChanged();
    return 1;
}

int ListControl::detailHeight(int row) const
{
    if (!m_store || row < 1 || row > m_store->rowCount())
        return 0;
    if (const std::optional<int> own = m_detailHeights.of(m_store->rowId(row)))
        return *own;
    return m_layout ? m_layout->yToPixels(m_layout->bandHeight(u"detail")) : 0;
}

bool ListControl::isReachable(int cell) const
{
    if (!m_layout || cell < 0 || cell >= int(m_layout->cells().size()))
        return false;
    const ViewObject& shown = m_layout->cells()[cell];
    return shown.isColumn() && shown.tabOrder > 0 && !shown.isAlwaysHidden();
}

int ListControl::firstReachable() const
{
    return m_layout && !m_layout->tabCells().empty() ? m_layout->tabCells().front() : -1;
}

bool ListControl::moveTo(int row, int cell, Landing landing)
{
    if (!m_store || m_moving)
        return false;
    // rowfocuschanging, rowfocuschanged and itemfocuschanged run inside the move.
    const InsideEvent inside(*this, false);
    const int current = m_store->getRow();
    if (row < 1 || row > m_store->rowCount())
        return false;
    if (cell >= int(m_layout->cells().size()))
        cell = -1;
    if (row == current && cell == m_currentCell) {
        showCurrent();
        return true;
    }
    const int cellBefore = m_currentCell;
    if (!acceptPending().mayMove) {
        showCurrent();
        return false;
    }
    // The accepted edit's itemchanged put the cursor into another cell of the row (SetColumn):
    // it stays there, rather than going where the key would have taken it.
    if (m_currentCell != cellBefore && m_store->getRow() == current) {
        showCurrent();
        if (m_presenter)
            selectText(m_presenter->editorAt(current, m_currentCell));
        return true;
    }
    if (row != current) {
        if (raise(QStringLiteral("rowfocuschanging"), rowArgs(current, row)) == 1
            || row > m_store->rowCount()) {
            showCurrent();
            return false;
        }
        m_moving = true;
        m_store->setRow(row);
        m_moving = false;
    }
    const bool columnMoved = cell >= 0 && cell != m_currentCell;
    if (columnMoved) {
        m_currentCell = cell;
        if (m_layout->cells()[cell].isColumn()) {
            m_settingColumn = true;
            m_store->setColumn(m_layout->cells()[cell].column + 1);
            m_settingColumn = false;
        }
    }
    showCurrent();
    if (landing == Landing::SelectsText) {
        // Moved by a rule while its edit is being accepted, the field is selected once the
        // accepted value shows: shown again, it would lose the selection.
        if (m_accepting)
            m_selectWhenAccepted = true;
        else
            selectCurrentText();
    }
    if (m_currentCell >= 0 && (row != current || columnMoved))
        raise(QStringLiteral("itemfocuschanged"),
              itemArgs(m_store->getRow(), m_layout->cells()[m_currentCell].name, QStringLiteral("column")));
    return true;
}

void ListControl::onCurrentRowChanged(int row)
{
    if (m_edit.scripted && pendingRow() != row)
        dropPending();
    raise(QStringLiteral("rowfocuschanged"), rowArgs(row));
    if (!m_moving)
        showCurrent();
}

void ListControl::onCurrentColumnChanged(int column)
{
    if (m_settingColumn || !m_layout)
        return;
    // A script moved the store's column itself.
    dropPending();
    m_currentCell = m_layout->cellOfColumn(column - 1);
    showCurrent();
}

void ListControl::showCurrent()
{
    if (!m_presenter)
        return;
    m_presenter->showCurrent(m_store->getRow(), m_currentCell);
    captureEditor();
}

void ListControl::captureEditor()
{
    QWidget* editor = m_presenter->editorAt(m_store->getRow(), m_currentCell);
    if (!editor || editor == m_edit.editor)
        return;
    m_edit.editor = editor;
    m_edit.rowId = m_store->rowId(m_store->getRow());
    m_edit.cell = m_currentCell;
    m_edit.loaded = m_factory->text(editor, m_layout->cells()[m_currentCell]);
}

void ListControl::editorLoaded(QWidget* editor, int row, int cell)
{
    if (row != m_store->getRow() || cell != m_currentCell)
        return;
    m_edit.editor = editor;
    m_edit.rowId = m_store->rowId(row);
    m_edit.cell = cell;
    m_edit.loaded = m_factory->text(editor, m_layout->cells()[cell]);
}

int ListControl::pendingRow() const
{
    return m_edit.rowId ? m_store->rowFromId(m_edit.rowId) : 0;
}

std::optional<QString> ListControl::pendingText() const
{
    // A presenter being built loads its editors before it is the control's: nothing is typed yet.
    if (!m_store || !m_presenter || m_edit.cell < 0 || pendingRow() == 0)
        return std::nullopt;
    if (m_edit.scripted)
        return m_edit.scripted;
    if (!m_edit.editor || m_edit.editor != m_presenter->editorAt(pendingRow(), m_edit.cell))
        return std::nullopt;
    const QString typed = m_factory->text(m_edit.editor, m_layout->cells()[m_edit.cell]);
    if (typed == m_edit.loaded)
        return std::nullopt;
    return typed;
}

bool ListControl::holdsEdit(const QWidget* editor) const
{
    return editor && editor == m_edit.editor && pendingText().has_value();
}

ListControl::EditOutcome ListControl::acceptPending()
{
    // AcceptText inside itemchanged or itemerror has nothing more to accept.
    if (m_accepting)
        return {true, true};
    const EditOutcome outcome = takePendingText();
    // The itemchanged that took the text put the cursor into another field (SetColumn): its
    // text shows selected, as in any field the program puts the cursor in.
    if (std::exchange(m_selectWhenAccepted, false))
        selectCurrentText();
    return outcome;
}

ListControl::EditOutcome ListControl::takePendingText()
{
    // itemchanged and itemerror run inside the taking.
    const InsideEvent inside(*this, false);
    // One asked while the refusal's message shows (its box took the focus: losefocus) refuses
    // without a second message.
    if (m_tellingRefusal)
        return {false, false};
    const std::optional<QString> text = pendingText();
    if (!text)
        return {true, true};
    if (isToldRefusal(*text)) {
        // Told once already and not typed over: the cell takes its value back.
        revertPending();
        return {true, true};
    }
    forgetToldRefusal();
    const int row = pendingRow();
    const int cell = m_edit.cell;
    const ViewObject& shown = m_layout->cells()[cell];
    if (!shown.isColumn() || m_readOnly) {
        dropPending();
        return {true, true};
    }
    const quint64 messagesBefore = rt::messagesShown();
    const QPointer<QWidget> typedInto = m_edit.editor;
    m_accepting = true;
    // Typed into a drop-down that takes no typing, a text no row starts is refused like a text
    // the column cannot read, unless itemerror takes it after all.
    // Also where the window's own rule would take such a code with empty values: kept, it
    // would name a row that none of the lists knows.
    std::optional<EditResult> refused;
    if (!m_edit.scripted && m_factory->refusesTyped(m_edit.editor))
        refused = m_store->refuseText(row, shown.column + 1, *text);
    const EditResult result = refused ? *refused : m_store->acceptText(row, shown.column + 1, *text);
    m_accepting = false;
    if (result.accepted) {
        m_edit.scripted.reset();
        reloadEditor();
        return {true, true};
    }
    // Taken before a message takes the focus: when it closes, the window has none until it is
    // active again, and then gives it back to the field the operator had clicked.
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInList = focus && isAncestorOf(focus);
    if (result.showMessage) {
        m_tellingRefusal = true;
        // A figure of a column the list does not show would name no field: the typed text is
        // told by its own.
        const QString notHeld = result.notHeld ? m_store->definition().columns[size_t(result.notHeld->column - 1)].name : QString();
        if (!notHeld.isEmpty() && !labelOf(notHeld).isEmpty())
            tellNotHeld(notHeld, result.notHeld->value);
        else
            showValidationMessage(cell, *text);
        m_tellingRefusal = false;
    }
    if (result.focusMayMove) {
        m_edit.scripted.reset();
        reloadEditor();
        // The itemchanged moved the cursor on (SetColumn) and let the typed text go: the field
        // it was typed into, still shown there, shows what the row holds.
        if (typedInto && typedInto != m_edit.editor && typedInto == m_presenter->editorAt(row, cell))
            m_factory->load(typedInto, m_layout->cells()[cell], *m_store, row, false);
        return {false, true};
    }
    // Refused, and the focus stays: the text waits in the cell, in sight and selected for the
    // operator to type over.
    if (focusInList) {
        m_presenter->focusCurrent();
        m_presenter->bringCurrentIntoSight();
    }
    selectText(m_edit.editor);
    if (rt::messagesShown() != messagesBefore && !m_edit.scripted)
        keepRefusedText(*text);
    return {false, false};
}

void ListControl::keepRefusedText(const QString& text)
{
    m_toldRefusal = {m_edit.editor, m_edit.rowId, m_edit.cell, text};
    // A key typed into the editor (or its line edit) is the operator mending the text.
    m_edit.editor->installEventFilter(this);
    if (auto* line = m_edit.editor->findChild<QLineEdit*>())
        line->installEventFilter(this);
}

bool ListControl::isToldRefusal(const QString& text) const
{
    if (!m_toldRefusal.editor || m_toldRefusal.editor != m_edit.editor || m_toldRefusal.rowId != m_edit.rowId
        || m_toldRefusal.cell != m_edit.cell)
        return false;
    if (m_toldRefusal.text == text)
        return true;
    // A masked field shows the text it refused in its own format once the focus leaves it
    // ("80" as "80.00"): the same value still, not typed over.
    const ListColumn& column = m_store->definition().columns[size_t(m_layout->cells()[size_t(m_edit.cell)].column)];
    const std::optional<rt::Value> told = column.type.coerceEntered(rt::Value(m_toldRefusal.text));
    return told && !told->isNull() && told == column.type.coerceEntered(rt::Value(text));
}

void ListControl::forgetToldRefusal()
{
    if (QWidget* editor = m_toldRefusal.editor) {
        editor->removeEventFilter(this);
        if (auto* line = editor->findChild<QLineEdit*>())
            line->removeEventFilter(this);
    }
    m_toldRefusal = {};
}

bool ListControl::eventFilter(QObject* watched, QEvent* event)
{
    // A grid takes the focus by its view, the control's focus proxy.
    if (watched == focusProxy()) {
        if (event->type() == QEvent::KeyPress && typedBeforeActivation(focusProxy(), static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::FocusIn) {
            const InsideEvent inside(*this, true);
            enterByTab(static_cast<QFocusEvent*>(event)->reason());
        }
        return QFrame::eventFilter(watched, event);
    }
    if (event->type() == QEvent::InputMethod) {
        forgetToldRefusal();
    } else if (event->type() == QEvent::KeyPress && mendsText(*static_cast<QKeyEvent*>(event))) {
        forgetToldRefusal();
    }
    return QFrame::eventFilter(watched, event);
}

void ListControl::reloadEditor()
{
    if (!m_edit.editor || m_edit.cell < 0 || pendingRow() == 0)
        return;
    const ViewObject& shown = m_layout->cells()[m_edit.cell];
    const bool selected = showsTextSelected(m_edit.editor);
    m_factory->load(m_edit.editor, shown, *m_store, pendingRow(), m_presenter->isEditing(pendingRow(), m_edit.cell));
    m_edit.loaded = m_factory->text(m_edit.editor, shown);
    if (selected)
        selectText(m_edit.editor);
}

void ListControl::revertPending()
{
    forgetToldRefusal();
    m_edit.scripted.reset();
    reloadEditor();
}

void ListControl::dropPending()
{
    forgetToldRefusal();
    const bool hadText = pendingText().has_value();
    m_edit.scripted.reset();
    if (hadText)
        reloadEditor();
    m_edit = {};
}

void ListControl::showValidationMessage(int cell, const QString& text)
{
    const ViewObject& shown = m_layout->cells()[cell];
    const QString& own = m_layout->definition().columns[size_t(shown.column)].validationMessage;
    if (!own.isEmpty())
        rt::widgets::tellRefusal(own);
    else
        rt::widgets::tellRefusedValue(rt::valueInMessage(text), fieldLabel(*m_layout, cell));
}

void ListControl::tellNotHeld(QStringView column, const rt::Value& value)
{
    const int number = m_store ? m_store->columnNumber(column) : 0;
    const ColumnType* type = number > 0 ? &m_store->definition().columns[size_t(number - 1)].type : nullptr;
    const QString figure = type && type->kind() == ColumnType::Kind::Decimal && !value.isNull()
        ? QString::fromStdString(value.toDecimal().rounded(type->size()).toString())
        : value.toString();
    const int cell = m_layout ? m_layout->cellIndex(column) : -1;
    if (cell >= 0)
        showValidationMessage(cell, figure);
    else
        rt::widgets::tellRefusedValue(rt::valueInMessage(figure), QString());
}

QString ListControl::getText() const
{
    if (const std::optional<QString> text = pendingText())
        return *text;
    if (!m_store || m_currentCell < 0 || m_store->getRow() < 1)
        return QString();
    // A field not being edited shows its display format; the edit would start from the value.
    QWidget* editor = m_presenter->editorAt(m_store->getRow(), m_currentCell);
    if (editor && m_presenter->isEditing(m_store->getRow(), m_currentCell))
        return m_factory->text(editor, m_layout->cells()[m_currentCell]);
    return cell_text::edit(*m_store, m_layout->cells()[m_currentCell], m_store->getRow());
}

int ListControl::setText(const QString& text)
{
    if (!m_store || m_readOnly || !isReachable(m_currentCell) || m_store->getRow() < 1)
        return -1;
    const ViewObject& shown = m_layout->cells()[m_currentCell];
    if (shown.displayOnly)
        return -1;
    forgetToldRefusal();
    captureEditor();
    m_edit.rowId = m_store->rowId(m_store->getRow());
    m_edit.cell = m_currentCell;
    QWidget* editor = m_presenter->editorAt(m_store->getRow(), m_currentCell);
    if (editor && m_factory->show(editor, shown, text)) {
        // The editor shows it as typed; what it then holds is the pending text.
        m_edit.editor = editor;
        m_edit.scripted.reset();
    } else {
        m_edit.scripted = m_factory->storedText(shown, text);
    }
    return 1;
}

int ListControl::acceptText()
{
    if (!m_store)
        return -1;
    const bool accepted = acceptPending().accepted;
    if (!m_accepting)
        runAfterAccepted();
    return accepted ? 1 : -1;
}

bool ListControl::takeTypedText()
{
    if (acceptText() == 1 || !hasPendingEdit())
        return true;
    // The press took the focus to the button (or left it where it was, by an access key): the
    // cursor goes back into the refused text.
    if (m_presenter && isVisible()) {
        m_presenter->focusCurrent();
        selectCurrentText();
    }
    return false;
}

void ListControl::afterAccepted(std::function<void()> work)
{
    m_afterAccepted.push_back(std::move(work));
    if (m_afterAccepted.size() == 1)
        QMetaObject::invokeMethod(this, [this] { runAfterAccepted(); }, Qt::QueuedConnection);
}

void ListControl::runAfterAccepted()
{
    while (!m_afterAccepted.empty()) {
        const std::function<void()> work = std::move(m_afterAccepted.front());
        m_afterAccepted.erase(m_afterAccepted.begin());
        work();
    }
}

void ListControl::acceptTextOrRevert()
{
    if (acceptText() != 1)
        revertPending();
}

void ListControl::revertText()
{
    if (m_store)
        revertPending();
}

int ListControl::setText(int row, QStringView column, const QString& text)
{
    if (!m_layout)
        return -1;
    const int cell = m_layout->cellIndex(column);
    if (cell < 0 || !isReachable(cell) || !moveTo(row, cell))
        return -1;
    if (setText(text) < 0)
        return -1;
    return acceptText();
}

void ListControl::setReadOnly(bool readOnly)
{
    if (m_instance)
        m_instance->modify(readOnly ? QStringLiteral("DataWindow.ReadOnly=yes") : QStringLiteral("DataWindow.ReadOnly=no"));
}

bool ListControl::isReadOnly() const
{
    return m_instance && m_instance->properties().isReadOnly();
}

void ListControl::setRowFocusIndicator(FocusIndicator indicator)
{
    m_indicator = indicator;
    if (m_grid)
        m_grid->setRowIndicator(indicator == FocusIndicator::Off ? QIcon()
                                                                 : rowIndicatorIcon(indicator == FocusIndicator::Hand));
}

void ListControl::setHorizontalScrollBar(bool shown)
{
    m_horizontalScrollBar = shown;
    applyScrollBarPolicies();
}

void ListControl::keepVerticalScrollBar(bool kept)
{
    m_verticalScrollBarKept = kept;
    applyScrollBarPolicies();
}

void ListControl::setVerticalScrollBar(bool shown)
{
    m_verticalScrollBar = shown;
    applyScrollBarPolicies();
}

void ListControl::applyScrollBarPolicies()
{
    QAbstractScrollArea* shown = m_grid ? static_cast<QAbstractScrollArea*>(m_grid->view()) : m_form;
    if (!shown)
        return;
    shown->setHorizontalScrollBarPolicy(m_horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    shown->setVerticalScrollBarPolicy(!m_verticalScrollBar     ? Qt::ScrollBarAlwaysOff
                                      : m_verticalScrollBarKept ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAsNeeded);
}

QString ListControl::labelOf(QStringView column) const
{
    const int cell = m_layout ? m_layout->cellIndex(column) : -1;
    return cell < 0 ? QString() : rt::list::fieldLabel(*m_layout, cell);
}

QRect ListControl::objectRect(int row, QStringView name) const
{
    if (!m_presenter)
        return {};
    const QRect found = m_presenter->objectRect(row, name);
    if (found.isEmpty() && row == 0 && m_headingPictures) {
        const QRect picture = m_headingPictures->pictureRect(name);
        return picture.isEmpty() ? picture : picture.translated(m_headingPictures->mapTo(this, QPoint(0, 0)));
    }
    return found.isEmpty() ? found : found.translated(m_presenterWidget->mapTo(this, QPoint(0, 0)));
}

GridView* ListControl::gridView() const
{
    return m_grid ? m_grid->view() : nullptr;
}

QWidget* ListControl::presenterWidget() const
{
    return m_presenterWidget;
}

void ListControl::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    enterByTab(event->reason());
    // The field the keys reach (Tab) or the program puts the cursor in (a window opening with
    // the cursor in the list, 增加, a refusal giving the list the focus back) shows its text
    // selected; a click keeps the caret where it fell. The list itself takes the focus as its
    // window becomes active only when the program gave it the focus while the window was not:
    // its fields keep the cursor otherwise, and a window coming back to the front gives it back
    // to the field that had it, as it was.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason
        || reason == Qt::ActiveWindowFocusReason)
        takeCursor();
    else if (m_presenter)
        m_presenter->focusCurrent();
}

void ListControl::takeCursor()
{
    if (!m_presenter)
        return;
    m_presenter->focusCurrent();
    m_presenter->bringCurrentIntoSight();
    selectCurrentText();
}

bool ListControl::typedBeforeActivation(QWidget* receiver, QKeyEvent* event)
{
    // Typed as the window shows, before the window manager has made it active, the key comes
    // before the focus the window gives the list: its getfocus has not run (an empty document's
    // lines add their first line there). The window is made active first, as it is about to be,
    // so that the focus arrives, and the key goes to the field that has the cursor then.
    QWidget* shown = window();
    if (!typesText(*event) || !shown->isVisible() || QApplication::activeWindow() == shown || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return false;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(shown);
    QT_WARNING_POP
    QWidget* field = shown->focusWidget();
    if (QApplication::activeWindow() != shown || !field || field == receiver || !isAncestorOf(field))
        return false;
    deliverAgain(field, event);
    return true;
}

void ListControl::keyPressEvent(QKeyEvent* event)
{
    if (typedBeforeActivation(this, event))
        return;
    // A key that reaches the list before the cursor stands in its current field (the program
    // gave the list the focus while its window was not active, and the window took the key
    // first) goes into that field, as the program puts the cursor there: typed over its
    // selected text.
    QWidget* editor = m_presenter && m_store ? m_presenter->editorAt(m_store->getRow(), m_currentCell) : nullptr;
    const QWidget* held = window()->focusWidget();
    if (!editor || !typesText(*event) || held == editor || editor->isAncestorOf(held)) {
        QFrame::keyPressEvent(event);
        return;
    }
    takeCursor();
    QWidget* field = window()->focusWidget();
    if (field != editor && !editor->isAncestorOf(field)) {
        QFrame::keyPressEvent(event);
        return;
    }
    deliverAgain(field, event);
}

QPoint ListControl::unitsAt(QPoint global) const
{
    const QPoint local = mapFromGlobal(global);
    if (!m_layout)
        return local;
    return {m_layout->xFromPixels(local.x()), m_layout->yFromPixels(local.y())};
}

bool ListControl::mouse(QPoint global, int row, const QString& object, const QString& type, bool doubleClick)
{
    const InsideEvent inside(*this, true);
    const QPoint at = unitsAt(global);
    ListEventArgs args = itemArgs(row, object, type);
    args.xpos = at.x();
    args.ypos = at.y();
    if (doubleClick) {
        // Raised once the toolkit is done with the double-click: its handler may open a window
        // whose loop changes the cells (their editors go), under an event still being delivered.
        QMetaObject::invokeMethod(
            this, [this, args = std::move(args)] { raise(QStringLiteral("doubleclicked"), args); }, Qt::QueuedConnection);
        return true;
    }
    return raise(QStringLiteral("clicked"), args) != 1;
}

void ListControl::buttonClicked(QPoint global, int row, const QString& name)
{
    const InsideEvent inside(*this, true);
    if (!mouse(global, row, name, QStringLiteral("button"), false))
        return;
    raise(QStringLiteral("buttonclicked"), itemArgs(row, name, QStringLiteral("button")));
}

bool ListControl::windowTakesEnter() const
{
    const rt::Window* window = rt::WindowWidget::windowOf(this);
    if (!window || window->defaultButton().isEmpty())
        return false;
    const QWidget* button = window->control(window->defaultButton());
    return button && button->isEnabled();
}

bool ListControl::key(int key, Qt::KeyboardModifiers)
{
    const InsideEvent inside(*this, true);
    if (!m_store)
        return false;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return moveByTab(key == Qt::Key_Tab);
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (raise(QStringLiteral("key_enter"), rowArgs(m_store->getRow())) == 1)
        return true;
    // The window's default button answers Enter, before the list acts on it.
    if (windowTakesEnter())
        return false;
    if (!acceptPending().mayMove)
        return true;
    const int row = m_store->getRow();
    if (m_store->definition().style == u"grid" && row >= 1 && row < m_store->rowCount())
        moveTo(row + 1, m_currentCell);
    return true;
}

bool ListControl::moveByTab(bool forward)
{
    const std::vector<int>& order = m_layout->tabCells();
    const int row = m_store->getRow();
    if (order.empty() || row < 1)
        return false;
    // The edit Tab leaves is taken first. A refused one keeps the cursor; an accepted one's
    // itemchanged may have put it elsewhere itself (another field, or a line it added), where
    // Tab leaves it, as the rule placed it.
    const int cell = m_currentCell;
    if (!acceptPending().mayMove || m_store->getRow() != row || m_currentCell != cell) {
        showCurrent();
        selectCurrentText();
        return true;
    }
    const auto at = std::find(order.begin(), order.end(), m_currentCell);
    const int position = at == order.end() ? -1 : int(at - order.begin());
    if (forward) {
        if (position + 1 < int(order.size()))
            moveTo(row, order[position + 1]);
        else if (row < m_store->rowCount())
            moveTo(row + 1, order.front());
        else
            return leaveByTab(true);
    } else {
        if (position > 0)
            moveTo(row, order[position - 1]);
        else if (position < 0)
            moveTo(row, order.front());
        else if (row > 1)
            moveTo(row - 1, order.back());
        else
            return leaveByTab(false);
    }
    selectCurrentText();
    return true;
}

bool ListControl::leaveByTab(bool forward)
{
    // Past the last field (before the first) Tab goes on to the window's next control, as from
    // any other control: a list that kept it would shut the controls after it off the keyboard.
    const int row = m_store->getRow();
    const int cell = m_currentCell;
    if (!acceptPending().mayMove)
        return true;
    // The accepted edit's itemchanged moved the cursor (a line it added): it stays there, its
    // text selected as in any field the keys reach.
    if (m_store->getRow() != row || m_currentCell != cell) {
        selectCurrentText();
        return true;
    }
    rt::tabOn(this, forward);
    return true;
}

void ListControl::selectCurrentText()
{
    // The field Tab reaches shows its text selected, whatever its edit style (a masked number
    // or date, a drop-down, a plain edit), so that the keys typed next replace it: what they
    // make is then taken or refused as any typed text is, never added to what was shown.
    if (m_presenter && m_store)
        selectText(m_presenter->editorAt(m_store->getRow(), m_currentCell));
}

void ListControl::enterByTab(Qt::FocusReason reason)
{
    // Tab from the control before the list enters it at the current row's first field (the first
    // row's, while no row is current), Shift+Tab from the one after it at its last, as Tab walks
    // the fields of a window; a typed text that waits in its cell keeps the cursor there.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return;
    if (!m_store || !m_layout || m_layout->tabCells().empty() || m_store->rowCount() < 1 || hasPendingEdit())
        return;
    const std::vector<int>& order = m_layout->tabCells();
    moveTo(std::max(m_store->getRow(), 1), reason == Qt::TabFocusReason ? order.front() : order.back());
}

bool ListControl::requestCell(int row, int cell)
{
    const InsideEvent inside(*this, true);
    if (!m_store)
        return false;
    if (!isReachable(cell))
        cell = isReachable(m_currentCell) ? m_currentCell : firstReachable();
    return moveTo(row, cell, Landing::KeepsCaret);
}

void ListControl::commitNow(QWidget* editor)
{
    const InsideEvent inside(*this, true);
    if (!m_store || editor != m_presenter->editorAt(m_store->getRow(), m_currentCell))
        return;
    if (qobject_cast<rt::widgets::CheckBox*>(editor)) {
        toggle(m_store->getRow(), m_currentCell);
        return;
    }
    captureEditor();
    acceptPending();
}

void ListControl::toggle(int row, int cell)
{
    const InsideEvent inside(*this, true);
    if (!m_store || m_readOnly || !isReachable(cell) || m_layout->cells()[cell].displayOnly)
        return;
    if (!moveTo(row, cell, Landing::KeepsCaret))
        return;
    const ViewObject& shown = m_layout->cells()[cell];
    const ListColumn& column = m_store->definition().columns[shown.column];
    const bool checked = cell_text::isChecked(*m_store, shown, row);
    m_edit.rowId = m_store->rowId(row);
    m_edit.cell = cell;
    m_edit.scripted = checked ? column.uncheckedValue : column.checkedValue;
    if (!acceptPending().accepted)
        dropPending();
}

} // namespace rt::list
