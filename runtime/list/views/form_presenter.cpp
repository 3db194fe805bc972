#include "form_presenter.h"

#include "band_strip.h"
#include "cell_editor_factory.h"
#include "cell_text.h"
#include "detail_heights.h"
#include "editor_style.h"
#include "group_band_rows.h"
#include "layout_shapes.h"
#include "list_input.h"
#include "view_layout.h"

#include "list/store/list_store.h"
#include "widgets/font_faces.h"
#include "widgets/picture_library.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace rt::list {

struct FormPresenter::Item {
    const ViewObject* object;
    QWidget* widget;
    int cell;                       // the layout's cell, -1 for other objects
    bool editor;                    // a field the operator types into
};

struct FormPresenter::RowSlot {
    QWidget* band = nullptr;
    int row = 0;                    // 0 while bound to no row
    std::vector<Item> items;
};

namespace {

QString typeOf(const ViewObject& object)
{
    if (object.isColumn())
        return QStringLiteral("column");
    if (object.isCell())
        return QStringLiteral("compute");
    return object.kind;
}

// The surface's style sheet draws the ground and the font of its edits itself, ignoring their
// palette and font: a field with a colour or a font of its own is given them as a rule of its own.
void showFieldLook(QWidget* editor, const QColor& ground, const ViewObject& object)
{
    if (!qobject_cast<QLineEdit*>(editor) && !qobject_cast<QAbstractSpinBox*>(editor)
        && !qobject_cast<QPlainTextEdit*>(editor))
        return;
    QString sheet = ground.isValid() ? QStringLiteral("background-color: rgba(%1, %2, %3, %4);")
                                           .arg(ground.red())
                                           .arg(ground.green())
                                           .arg(ground.blue())
                                           .arg(ground.alpha())
                                     : QString();
    if (object.font)
        sheet += editorFontRules(object.shownFont(editor->font()));
    if (editor->styleSheet() != sheet)
        editor->setStyleSheet(sheet);
}

// A column the keyboard reaches is a field to type into; one it never reaches shows its
// value as text, like a computed field.
bool isField(const ViewObject& object, int cell)
{
    return cell >= 0 && object.isColumn() && object.tabOrder > 0;
}

bool isButton(const ViewObject& object)
{
    return object.kind == u"button" || object.kind == u"picture";
}

// Blanks that lead a shown value indent it by half a character each, as on the screens the
// layouts were made for (the tree's captions step past their pictures so); the face's own
// blank is narrower.
QString withHalfWidthIndent(QString text)
{
    for (int i = 0; i < text.size() && text[i] == u' '; ++i)
        text[i] = QChar(0x2002);
    return text;
}

void installOnAll(QWidget* widget, QObject* filter)
{
    widget->installEventFilter(filter);
    // A drop-down's opened list is a window of its own: keys and presses there choose in it.
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (child->window() == widget->window())
            child->installEventFilter(filter);
}

} // namespace

FormPresenter::FormPresenter(const ListStore& store, const ViewLayout& layout, const CellEditorFactory& factory,
                             ListInput& input, const DetailHeights& heights, QWidget* parent)
    : QScrollArea(parent), m_store(&store), m_layout(&layout), m_factory(&factory), m_input(&input)
{
    setFont(rt::widgets::systemFont(rt::widgets::ControlFont{}));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    m_surface = new QWidget;
    m_surface->setAutoFillBackground(true);
    QPalette background = m_surface->palette();
    background.setColor(QPalette::Window, layout.background().isValid() ? layout.background() : QColor(Qt::white));
    m_surface->setPalette(background);
    m_surface->installEventFilter(this);
    m_surface->setStyleSheet(compactEditorStyle(font()));
    setWidget(m_surface);

    int bottom = 0;
    int right = 0;
    for (const ViewObject& cell : layout.cells()) {
        const QRect placed = layout.toPixels(cell.rect);
        bottom = std::max(bottom, placed.bottom() + 1);
        right = std::max(right, placed.right() + 1);
    }
    for (const ViewObject* object : layout.objects(u"detail")) {
        const QRect placed = layout.toPixels(object->rect);
        right = std::max(right, placed.right() + 1);
    }
    // Objects below the band's height are cut off by it, as the layout declares.
    const int declared = layout.yToPixels(layout.bandHeight(u"detail"));
    m_bandHeight = declared > 0 ? declared : std::max(bottom, 1);
    m_bandWidth = right + 4;
    m_groupBands = std::make_unique<GroupBandRows>(store, layout, m_bandHeight, heights, m_surface);

    // The header band stays in sight above the rows, as headings do; it moves sideways with them.
    m_header = new BandStrip(store, layout, {QStringLiteral("header")}, this);
    m_header->setPlacement([this](const ViewObject&, const QRect& laidOut) {
        return laidOut.translated(-horizontalScrollBar()->value(), 0);
    });
    setViewportMargins(0, m_header->isEmpty() ? 0 : m_header->stripHeight(), 0, 0);
    m_summary = new BandStrip(store, layout, {QStringLiteral("summary"), QStringLiteral("footer")}, m_surface);
    for (BandStrip* strip : {m_header, m_summary})
        for (QWidget* label : strip->findChildren<QWidget*>())
            label->installEventFilter(this);

    const auto showNewRows = [this] {
        m_rowAskedHidden = 0;   // new rows start at their first
        layOutAgain();
    };
    connect(&store, &ListStore::rowsReset, this, showNewRows);
    connect(&store, &ListStore::rowsReread, this, [this, showNewRows] {
        if (!m_layout->readsOnlyRows())
            showNewRows();
    });
    connect(&store, &ListStore::rowsInserted, this, [this] { markStale(Stale::Layout); });
    connect(&store, &ListStore::rowsRemoved, this, [this] { markStale(Stale::Layout); });
    connect(&store, &ListStore::valueChanged, this, [this](int row) {
        // A changed value may move a row into another group: the groups are laid out anew.
        if (m_groupBands->hasGroupBands()) {
            layOutAgain();
            return;
        }
        // The written row's band shows the value at once; what other rows and the strips
        // read of it waits for the run of writes to end.
        rebindRow(row);
        if (hasRowDependence())
            markStale(Stale::Bindings);
        m_header->refreshLater();
        m_summary->refreshLater();
    });
    connect(&store, &ListStore::currentRowChanged, this, [this] {
        if (hasRowDependence())
            markStale(Stale::Bindings);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        bringUpToDate();
        arrange();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_header, [this] { m_header->place(); });
    layOutAgain();
}

void FormPresenter::layOutAgain()
{
    m_stale = Stale::Nothing;
    relayoutGroupBands();
    arrange();
    rebindAll();
}

void FormPresenter::markStale(Stale what)
{
    if (m_stale == Stale::Nothing)
        QMetaObject::invokeMethod(this, [this] { bringUpToDate(); }, Qt::QueuedConnection);
    m_stale = std::max(m_stale, what);
}

void FormPresenter::bringUpToDate() const
{
    // Bringing the bands up to date changes nothing a caller reads: it shows what the rows hold.
    auto* self = const_cast<FormPresenter*>(this);
    switch (std::exchange(m_stale, Stale::Nothing)) {
    case Stale::Nothing:
        return;
    case Stale::Bindings:
        self->rebindAll();
        return;
    case Stale::Layout:
        self->layOutAgain();
        return;
    }
}

QWidget* FormPresenter::headerStrip() const
{
    bringUpToDate();
    return m_header;
}

FormPresenter::~FormPresenter() = default;

bool FormPresenter::hasRowDependence() const
{
    for (const ViewObject& cell : m_layout->cells())
        if (!cell.isColumn() || cell.hasRowProperties())
            return true;
    for (const ViewObject* object : m_layout->objects(u"detail"))
        if (object->hasRowProperties())
            return true;
    return false;
}

int FormPresenter::rowTop(int row) const
{
    return m_groupBands->rowTop(row);
}

void FormPresenter::detailHeightsChanged()
{
    markStale(Stale::Layout);
}

void FormPresenter::relayoutGroupBands()
{
    m_groupBands->relayout(std::max(m_bandWidth, viewport()->width()));
}

std::unique_ptr<FormPresenter::RowSlot> FormPresenter::makeSlot()
{
    auto slot = std::make_unique<RowSlot>();
    slot->band = new QWidget(m_surface);
    slot->band->installEventFilter(this);
    std::vector<std::pair<const ViewObject*, int>> objects;
    for (int cell = 0; cell < int(m_layout->cells().size()); ++cell)
        objects.emplace_back(&m_layout->cells()[cell], cell);
    for (const ViewObject* object : m_layout->objects(u"detail"))
        objects.emplace_back(object, -1);
    // Frames lie under what they frame; otherwise the layout's order stands.
    std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
        auto rank = [](const ViewObject* o) { return o->kind == u"groupbox" || o->kind == u"rectangle" ? 0 : 1; };
        if (rank(a.first) != rank(b.first))
            return rank(a.first) < rank(b.first);
        return a.first->order < b.first->order;
    });
    for (const auto& [object, cell] : objects) {
        QWidget* widget = makeWidget(*object, slot->band, *slot, cell);
        slot->items.push_back({object, widget, cell, isField(*object, cell)});
    }
    passPressesToFieldsBeneath(*slot);
    return slot;
}

// A text or a shown value laid over a field the operator types into is drawn over it, and a
// press on it goes to that field, as if the text were not there.
void FormPresenter::passPressesToFieldsBeneath(RowSlot& slot) const
{
    for (size_t above = 0; above < slot.items.size(); ++above) {
        const Item& item = slot.items[above];
        if (item.editor || isButton(*item.object))
            continue;
        const QRect placed = m_layout->toPixels(item.object->rect);
        for (size_t beneath = 0; beneath < above; ++beneath) {
            const Item& field = slot.items[beneath];
            if (field.editor && m_layout->toPixels(field.object->rect).intersects(placed)) {
                item.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
                break;
            }
        }
    }
}

QWidget* FormPresenter::makeWidget(const ViewObject& object, QWidget* band, RowSlot& slot, int cell)
{
    QWidget* widget = nullptr;
    if (isField(object, cell)) {
        widget = m_factory->create(object, band);
        widget->setFont(object.shownFont(font()));
        m_factory->onChoice(widget, object, [this, widget] { m_input->commitNow(widget); });
        m_factory->setReadOnly(widget, object, m_readOnly);
        installOnAll(widget, this);
        return widget;
    }
    if (isButton(object)) {
        QAbstractButton* button = nullptr;
        if (object.kind == u"picture") {
            auto* picture = new QToolButton(band);
            picture->setAutoRaise(true);
            button = picture;
        } else {
            button = new QPushButton(object.text, band);
        }
        if (!object.pictureName.isEmpty()) {
            button->setIcon(QIcon(rt::pictures::load(object.pictureName)));
            const QRect placed = m_layout->toPixels(object.rect);
            button->setIconSize(QSize(std::max(placed.width() - 6, 8), std::max(placed.height() - 6, 8)));
        }
        button->setObjectName(object.name);
        button->setFont(object.shownFont(font()));
        button->setFocusPolicy(Qt::NoFocus);
        button->setEnabled(object.enabled);
        RowSlot* owner = &slot;
        const QString name = object.name;
        connect(button, &QAbstractButton::clicked, this, [this, owner, button, name] {
            m_input->buttonClicked(button->mapToGlobal(button->rect().center()), owner->row, name);
        });
        return button;
    }
    if (object.kind == u"groupbox") {
        widget = new QGroupBox(object.text, band);
        widget->setFont(object.shownFont(font()));
    } else if (isShape(object)) {
        widget = newShape(object, band);
    } else {
        widget = new FramedLabel(object, band);
    }
    widget->setObjectName(object.name);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->installEventFilter(this);
    return widget;
}

void FormPresenter::arrange()
{
    const int rows = m_store->rowCount();
    const int summary = m_summary->isEmpty() ? 0 : m_summary->stripHeight();
    const int width = std::max(m_bandWidth, viewport()->width());
    const int body = m_groupBands->height();
    int height = std::max(body + summary, viewport()->height());
    // A form that shows one record at a time goes from record to record: the last one comes
    // to the top of the view as the others do, not short of it.
    // Rows drawn 0 high after the last one shown take no room.
    int lastShown = rows;
    while (lastShown > 1 && m_groupBands->rowHeight(lastShown) == 0)
        --lastShown;
    if (rows > 1 && 2 * m_bandHeight > viewport()->height())
        height = std::max(height, rowTop(lastShown) + viewport()->height());
    m_surface->resize(width, height);
    m_header->setGeometry(viewport()->x(), frameWidth(), viewport()->width(), m_header->stripHeight());
    m_header->place();
    m_summary->setGeometry(0, body, width, summary);
    m_summary->place();

    const int inSight = std::max(1, viewport()->height() / m_bandHeight + 2);
    int count = std::min(rows, inSight);
    int first = std::clamp(m_groupBands->rowAt(verticalScrollBar()->value()), 1, std::max(1, rows - count + 1));
    if (m_groupBands->hasOwnHeights()) {
        // Rows of heights of their own: those whose bands begin in sight, and one more.
        first = std::clamp(m_groupBands->rowAt(verticalScrollBar()->value()), 1, std::max(rows, 1));
        const int seen = verticalScrollBar()->value() + viewport()->height();
        int end = first;
        while (end < rows && rowTop(end + 1) < seen)
            ++end;
        count = std::min(rows, end + 1) - first + 1;
    }
    const int last = first + count - 1;

    // Slots keep their rows while in sight; the current row's slot keeps an edit not yet accepted
    // and the cursor, also scrolled out of sight, so the keys typed next reach the current row.
    std::vector<bool> covered(std::max(count, 0), false);
    std::vector<RowSlot*> free;
    const QWidget* focus = QApplication::focusWidget();
    for (auto& slot : m_slots) {
        const bool holds = slot->row == m_currentRow && slot->row >= 1 && slot->row <= rows
            && (slot->band->isAncestorOf(focus)
                || std::any_of(slot->items.begin(), slot->items.end(),
                               [this](const Item& item) { return item.editor && m_input->holdsEdit(item.widget); }));
        if (slot->row >= first && slot->row <= last)
            covered[slot->row - first] = true;
        else if (!holds)
            free.push_back(slot.get());
    }
    for (int row = first; row <= last; ++row) {
        if (covered[row - first])
            continue;
        RowSlot* slot = nullptr;
        if (!free.empty()) {
            slot = free.back();
            free.pop_back();
        } else {
            m_slots.push_back(makeSlot());
            slot = m_slots.back().get();
        }
        bind(*slot, row);
    }
    for (RowSlot* slot : free) {
        slot->row = 0;
        slot->band->hide();
    }
    for (auto& slot : m_slots)
        if (slot->row >= 1)
            placeBand(*slot);
}

void FormPresenter::placeBand(RowSlot& slot)
{
    const int height = m_groupBands->rowHeight(slot.row);
    slot.band->setGeometry(0, rowTop(slot.row), m_bandWidth, height);
    slot.band->setVisible(height > 0);
}

void FormPresenter::bind(RowSlot& slot, int row)
{
    slot.row = row;
    placeBand(slot);
    const rt::expr::EvalContext& context = m_store->context();
    for (const Item& item : slot.items) {
        const ViewObject& object = *item.object;
        const bool visible = object.isVisibleAt(context, row);
        item.widget->setVisible(visible);
        if (!visible)
            continue;
        QRect placed = shapePlace(*m_layout, object, m_layout->toPixels(object.rectAt(context, row)));
        // A one-line field lower than a line of the font grows about its middle, so its
        // text is never cut; the fonts standing in for the system's have more leading.
        if (item.editor && !object.multiline) {
            const int needed = oneLineFieldHeight(item.widget->font()) - placed.height();
            if (needed > 0)
                placed.adjust(0, -needed / 2, 0, needed - needed / 2);
        }
        item.widget->setGeometry(placed);
        const QColor background = object.backgroundAt(context, row, palette());
        const QColor text = object.textColorAt(context, row, palette());
        QPalette colours = item.widget->palette();
        if (item.editor) {
            if (background.isValid())
                colours.setColor(QPalette::Base, background);
            if (text.isValid())
                colours.setColor(QPalette::Text, text);
            item.widget->setPalette(colours);
            showFieldLook(item.widget, background, object);
            if (!m_input->holdsEdit(item.widget)) {
                // What the field now shows is the row's value, not an edit: a field loaded
                // anew for another document must not hand the last one's text on as typing.
                m_factory->load(item.widget, object, *m_store, row, isEditing(row, item.cell));
                m_input->editorLoaded(item.widget, row, item.cell);
            }
            continue;
        }
        if (background.isValid())
            colours.setColor(QPalette::Window, background);
        if (text.isValid())
            colours.setColor(QPalette::WindowText, text);
        item.widget->setPalette(colours);
        item.widget->setAutoFillBackground(background.isValid() && background.alpha() > 0);
        if (auto* label = qobject_cast<QLabel*>(item.widget)) {
            if (object.picture) {
                // A drawn picture comes at the object's size; a picture file is fitted into it.
                const QPixmap picture = rt::pictures::load(
                    cell_text::value(*m_store, object, row).toString(), placed.size());
                label->setPixmap(picture.size() == placed.size()
                                     ? picture
                                     : picture.scaled(placed.size(), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
            } else {
                label->setText(withHalfWidthIndent(object.isCell() ? cell_text::display(*m_store, object, row)
                                                                   : object.textAt(context, row)));
            }
        }
    }
}

void FormPresenter::rebindAll()
{
    for (auto& slot : m_slots)
        if (slot->row >= 1 && slot->row <= m_store->rowCount())
            bind(*slot, slot->row);
    m_header->refresh();
    m_summary->refresh();
    m_groupBands->refresh();
}

void FormPresenter::rebindRow(int row)
{
    if (row > m_store->rowCount())
        return;
    if (RowSlot* slot = slotOf(row))
        bind(*slot, row);
}

FormPresenter::RowSlot* FormPresenter::slotOf(int row) const
{
    for (const auto& slot : m_slots)
        if (slot->row == row && row >= 1)
            return slot.get();
    return nullptr;
}

const FormPresenter::Item* FormPresenter::itemOf(const QWidget* widget, const RowSlot** found) const
{
    for (const QWidget* w = widget; w && w != m_surface; w = w->parentWidget()) {
        for (const auto& slot : m_slots) {
            if (w->parentWidget() != slot->band)
                continue;
            for (const Item& item : slot->items) {
                if (item.widget == w) {
                    if (found)
                        *found = slot.get();
                    return &item;
                }
            }
        }
    }
    return nullptr;
}

void FormPresenter::setReadOnly(bool readOnly)
{
    bringUpToDate();
    m_readOnly = readOnly;
    for (auto& slot : m_slots)
        for (const Item& item : slot->items)
            if (item.editor)
                m_factory->setReadOnly(item.widget, *item.object, readOnly);
}

void FormPresenter::showCurrent(int row, int cell)
{
    bringUpToDate();
    const int leftRow = m_currentRow;
    const bool moved = row != m_currentRow || cell != m_currentCell;
    m_currentRow = row;
    m_currentCell = cell;
    if (moved) {
        // The field left shows its display format again, the one come to its edit's text.
        m_editing = hasFocusInside();
        rebindRow(leftRow);
        if (row != leftRow)
            rebindRow(row);
    }
    if (row < 1)
        return;
    scrollToRow(row);
    if (hasFocusInside())
        focusCurrent();
}

bool FormPresenter::hasFocusInside() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

bool FormPresenter::focusGoesToTheForm() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || focus == m_surface || focus == parentWidget() || m_surface->isAncestorOf(focus));
}

bool FormPresenter::isEditing(int row, int cell) const
{
    return m_editing && row == m_currentRow && cell == m_currentCell && row >= 1;
}

QWidget* FormPresenter::editorAt(int row, int cell) const
{
    bringUpToDate();
    const RowSlot* slot = slotOf(row);
    if (!slot)
        return nullptr;
    for (const Item& item : slot->items)
        if (item.cell == cell && item.editor)
            return item.widget;
    return nullptr;
}

void FormPresenter::focusCurrent()
{
    bringUpToDate();
    QWidget* editor = editorAt(m_currentRow, m_currentCell);
    if (!editor || editor->focusPolicy() == Qt::NoFocus) {
        m_surface->setFocus();
        return;
    }
    const QWidget* focus = QApplication::focusWidget();
    if (focus != editor && !editor->isAncestorOf(focus))
        editor->setFocus();
    // Given the cursor while its window is not active yet (the window opening with it), the
    // field takes its FocusIn only once the window manager has made the window active: it is
    // edited from now on all the same, so that the keys typed before then go into the edit's
    // text, and the activation loads nothing over them.
    const QWidget* held = window()->focusWidget();
    if (!m_editing && (held == editor || editor->isAncestorOf(held))) {
        m_editing = true;
        rebindRow(m_currentRow);
    }
    m_keptSelection.restore(editor);
}

void FormPresenter::bringCurrentIntoSight()
{
    bringUpToDate();
    QWidget* editor = editorAt(m_currentRow, m_currentCell);
    // Hidden, the form has no size yet: the record comes into sight once it shows.
    if (!editor || !isVisible()) {
        scrollToRow(m_currentRow);
        return;
    }
    // A field in full view stays where it is: the view moves only for one out of sight, whose
    // record then comes to the top of the view as any record made current does; a record taller
    // than the view scrolls on until the field shows.
    const auto inSight = [this, editor] {
        const QRect shown(editor->mapTo(viewport(), QPoint(0, 0)), editor->size());
        return viewport()->rect().contains(shown);
    };
    if (inSight())
        return;
    scrollToRow(m_currentRow);
    if (inSight())
        return;
    const QRect place(editor->mapTo(m_surface, QPoint(0, 0)), editor->size());
    const auto bringWithin = [](QScrollBar* bar, int from, int to, int seen) {
        if (to - from > seen || from < bar->value())
            bar->setValue(from);
        else if (to > bar->value() + seen)
            bar->setValue(to - seen);
    };
    bringWithin(verticalScrollBar(), place.top(), place.bottom() + 1, viewport()->height());
    bringWithin(horizontalScrollBar(), place.left(), place.right() + 1, viewport()->width());
}

void FormPresenter::focusInEvent(QFocusEvent* event)
{
    QScrollArea::focusInEvent(event);
    // The form itself takes the focus only on a press that no field takes (a button, a text,
    // the band) or when it is given back after a window above it closed: the current field
    // keeps the cursor, so the keys typed next land in it. Come from another control by such a
    // press or by the program's SetFocus, the cursor is put in the field by the list, not where
    // a press fell into it: its text shows selected, so that the keys typed next replace it.
    const bool fromField = std::exchange(m_focusFromField, false);
    focusCurrent();
    const bool selects = event->reason() == Qt::MouseFocusReason || givenByTheProgram(event->reason());
    if (selects && !fromField && editorAt(m_currentRow, m_currentCell))
        m_input->selectCurrentText();
}

void FormPresenter::scrollToRow(int row)
{
    bringUpToDate();
    if (row < 1 || row > m_store->rowCount())
        return;
    // Hidden, the form has no size of its own yet: it scrolls again once shown.
    m_rowAskedHidden = isVisible() ? 0 : row;
    arrange();
    // A record out of sight comes to the top of the view. One in sight stays where it is,
    // however often its fields take the cursor: whole, or, taller than the view, filling it.
    const int top = rowTop(row);
    const int bottom = top + m_groupBands->rowHeight(row);
    const int value = verticalScrollBar()->value();
    const int seen = value + viewport()->height();
    const bool inSight = bottom - top > viewport()->height() ? value >= top && seen <= bottom
                                                              : value <= top && bottom <= seen;
    if (!inSight)
        verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(0);
    arrange();
}

QRect FormPresenter::objectRect(int row, QStringView name) const
{
    bringUpToDate();
    auto inThis = [this](const QWidget* widget) {
        return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
    };
    if (row == 0) {
        for (BandStrip* strip : {m_header, m_summary}) {
            strip->refreshIfStale();
            const QRect found = strip->objectRect(name);
            if (!found.isEmpty())
                return found.translated(strip->mapTo(this, QPoint(0, 0)));
        }
        return {};
    }
    const RowSlot* slot = slotOf(row);
    if (!slot || slot->band->isHidden())
        return {};
    // An object shows as far as its row's band reaches.
    for (const Item& item : slot->items)
        if (item.object->name.compare(name, Qt::CaseInsensitive) == 0 && !item.widget->isHidden())
            return inThis(item.widget).intersected(inThis(slot->band));
    return {};
}

void FormPresenter::refresh()
{
    if (std::exchange(m_stale, Stale::Nothing) == Stale::Layout) {
        layOutAgain();
        return;
    }
    rebindAll();
}

void FormPresenter::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    bringUpToDate();
    arrange();
    scrollToRowAskedBefore();
}

void FormPresenter::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    scrollToRowAskedBefore();
}

void FormPresenter::scrollToRowAskedBefore()
{
    if (m_rowAskedHidden > 0 && isVisible())
        scrollToRow(m_rowAskedHidden);
}

bool FormPresenter::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Paint)
        bringUpToDate();
    return QScrollArea::viewportEvent(event);
}

namespace {

// The events before which a band must show what its row holds: it is painted, or the
// operator's keys and presses reach one of its objects.
bool readsTheBands(QEvent::Type type)
{
    switch (type) {
    case QEvent::Paint:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

void FormPresenter::makeCurrent(int row)
{
    if (row >= 1 && row != m_store->getRow())
        m_input->requestCell(row, m_currentCell);
}

bool FormPresenter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return QScrollArea::eventFilter(watched, event);
    if (readsTheBands(event->type()))
        bringUpToDate();
    auto* widget = static_cast<QWidget*>(watched);
    // Filtered while being built: the strips may not be there yet.
    if (widget->parentWidget() && (widget->parentWidget() == m_header || widget->parentWidget() == m_summary)) {
        // The texts and totals of the header and summary: row 0, as outside the rows.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton) {
                const ViewObject* object = m_layout->object(widget->objectName());
                m_input->mouse(widget->mapToGlobal(press->position().toPoint()), 0, widget->objectName(),
                               object ? typeOf(*object) : QString(), event->type() == QEvent::MouseButtonDblClick);
                return true;
            }
        }
        return QScrollArea::eventFilter(watched, event);
    }
    // The scroll area watches its own scroll bars too: a press on one scrolls, it is no press
    // beside the rows.
    if (widget != m_surface && !m_surface->isAncestorOf(widget))
        return QScrollArea::eventFilter(watched, event);
    const RowSlot* slot = nullptr;
    const Item* item = itemOf(widget, &slot);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (item && item->editor && (slot->row != m_currentRow || item->cell != m_currentCell)) {
            m_input->requestCell(slot->row, item->cell);
            break;
        }
        if (item && item->editor && !m_editing) {
            // The focus came back to the current field: it is edited from its edit's text.
            m_editing = true;
            rebindRow(slot->row);
        }
        // Put there by the program (a box or a picker closing, the window coming back, an
        // access key), the cursor stands in a field in sight; one the operator clicks is there.
        if (item && item->editor && placedByTheProgram(static_cast<QFocusEvent*>(event)->reason()))
            bringCurrentIntoSight();
        break;
    case QEvent::FocusOut:
        // The focus has gone on already as the field loses it.
        if (item && item->editor)
            m_focusFromField = QApplication::focusWidget() == this;
        // Seen before the field drops its selection: the press beside it hands the focus back.
        if (item && item->editor && slot->row == m_currentRow && item->cell == m_currentCell && focusGoesToTheForm())
            m_keptSelection.keep(item->widget);
        break;
    case QEvent::KeyPress: {
        if (!item || !item->editor)
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && item->object->multiline)
            break;
        if (enter || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return m_input->key(key->key(), key->modifiers());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton || (item && isButton(*item->object)))
            break;
        const bool twice = event->type() == QEvent::MouseButtonDblClick;
        const QPoint global = widget->mapToGlobal(press->position().toPoint());
        const QPointer<FormPresenter> alive(this);
        if (item) {
            const int row = slot->row;
            const bool goesOn = m_input->mouse(global, row, item->object->name, typeOf(*item->object), twice);
            // A field takes the press for its cursor; a text or picture would hand it on to the
            // band beneath, which would report it again. Its row becomes the current one.
            if (item->editor)
                return !goesOn;
            if (goesOn && alive)
                makeCurrent(row);
            return true;
        }
        // The band or the empty surface: the row under the pointer, no object.
        const QPoint onSurface = m_surface->mapFromGlobal(global);
        int row = 0;
        for (const auto& bound : m_slots)
            if (bound->row >= 1 && bound->band->geometry().contains(onSurface))
                row = bound->row;
        if (m_input->mouse(global, row, QString(), QString(), twice) && alive)
            makeCurrent(row);
        return true;
    }
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace rt::list
