/*
 * Runs a navigation tree whose look and state live in the columns of its list store. A click makes
 * the row current, toggles its `open` state and, on the caption, goes on to close the frame or to
 * replace the active sheet. Mouse moves arrive through an event filter set on the control and its
 * child widgets, are turned into a row by geometry and end as a value in `move`. That column is
 * shared by the current-row mark and the pointer mark, so the pointer code leaves "1" alone.
 */
#include "uo_saptree.h"

#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/view_layout.h"
#include "ui/frame_window.h"
#include "ui/window_functions.h"
#include "ui/window_widget.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QMouseEvent>

#include <cstdio>

namespace app {

namespace {

const QString kCaption = QStringLiteral("name");
const QString kQuit = QStringLiteral("quit");
const QString kCurrent = QStringLiteral("1");

} // namespace

uo_saptree::uo_saptree(const QString& name, const rt::UnitRect& rect, QWidget* parent)
    : uo_saptree(name, rect, QStringLiteral("d_dir_tree"), parent)
{
}

uo_saptree::uo_saptree(const QString& name, const rt::UnitRect& rect, const QString& dataObject, QWidget* parent)
    : ListControl(name, rect, parent)
{
    setFrameShape(QFrame::NoFrame);
    // On failure the control stays without a click handler, pointer watching or initial layout;
    // the rest below relies on a loaded store.
    if (setDataObject(rt::list::programDefinitions(), dataObject) != 1) {
        std::fprintf(stderr, "uo_saptree: %s\n", lastError().toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    // The control has a vertical scroll bar only: the rows are as wide as the tree.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(presenterWidget()))
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    on(QStringLiteral("clicked"), [this] { return clicked(); });
    watchPointer(this);
    constructor();
}

// Brings the row heights in line with the stored `open` flags, top down; rows are numbered from 1.
// Collapsing a row also writes 0 into its descendants, so with row 1 at 0 and its child row 2 at
// 1, row 2 already reads 0 when the loop gets there and stays hidden. A row still null at its turn
// is skipped.
void uo_saptree::constructor()
{
    for (int row = 1; row <= store()->rowCount(); ++row) {
        const rt::Value open = store()->item(row, u"open");
        if (open.isNull())
            continue;
        if (open.toInteger() == 0)
            wf_collapse_rows(row);
        else if (open.toInteger() == 1)
            wf_expand_row(row);
    }
}

int uo_saptree::wf_expand_row(int row)
{
    // The app:: is needed: inside the class the member of the same name hides the free function.
    return store() ? app::wf_expand_row(*this, row) : 0;
}

int uo_saptree::wf_collapse_rows(int row)
{
    return store() ? app::wf_collapse_rows(*this, row) : 0;
}

void uo_saptree::setVScrollBar(bool shown)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(presenterWidget()))
        area->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

long uo_saptree::clicked()
{
    const int row = eventArgs().row;
    const QString object = eventArgs().objectName;
    if (row < 1)
        return 0;
    // The row clicked last is the current one, which the highlight of deeper rows shows.
    // The tree takes no typing: nothing pends to refuse the move.
    (void)setRow(row);
    // The toggle comes before the caption test, so a click elsewhere on the row, such as on its
    // icon, still expands or collapses it but opens no page.
    if (store()->item(row, u"open").toInteger() == 1)
        wf_collapse_rows(row);
    else
        wf_expand_row(row);
    if (object.compare(kCaption, Qt::CaseInsensitive) != 0)
        return 0;
    const QString windowName = store()->item(row, u"windowname").toString();
    // A top-level row without a window name is a mere heading: its click ends with the toggle.
    if (store()->item(row, u"level").toInteger() == 1 && windowName.trimmed().isEmpty())
        return 0;
    // This comparison is exact in case and blanks, unlike the one for the caption's object name.
    if (windowName == kQuit) {
        if (rt::Window* holder = rt::WindowWidget::windowOf(this))
            rt::close(holder);
        return 0;
    }
    openPage(windowName);
    markCurrentRow(row);
    return 0;
}

void uo_saptree::openPage(const QString& windowName)
{
    rt::FrameWindow* holder = frame();
    if (!holder)
        return;
    // The old sheet is closed before the new one opens, so pages replace each other instead of
    // piling up.
    if (rt::Window* shown = holder->activeSheet())
        rt::close(shown);
    rt::openSheet(windowName, *holder, rt::SheetArrangement::Layered);
}

void uo_saptree::markCurrentRow(int row)
{
    // An invalid row returns before the loop, so the existing mark survives it. With row 4 of a
    // longer list, the other rows that hold a value go to null and row 4 gets "1".
    if (!store() || row < 1 || row > store()->rowCount())
        return;
    for (int i = 1; i <= store()->rowCount(); ++i)
        if (i != row && !store()->item(i, u"move").isNull())
            (void)store()->setItem(i, u"move", rt::Value());   // The tree's own mark, a text or none.
    (void)store()->setItem(row, u"move", rt::Value(kCurrent));
}

void uo_saptree::pointerMoved(int row, bool overCaption)
{
    if (row < 1)
        return;
    if (overCaption) {
        const rt::Value move = store()->item(row, u"move");
        // Null and "" differ here: null is the normal look and "" the pointer's, so a null row has
        // to be written, while "1" is kept.
        if (move.isNull() || move.toString() != kCurrent)
            (void)store()->setItem(row, u"move", rt::Value(QString(QLatin1String(""))));   // The tree's own mark, a text or none.
        return;
    }
    for (int i = 1; i <= store()->rowCount(); ++i) {
        const rt::Value move = store()->item(i, u"move");
        if (!move.isNull() && move.toString() != kCurrent)
            (void)store()->setItem(i, u"move", rt::Value());   // The tree's own mark, a text or none.
    }
}

// Qt keeps mouse tracking per widget and sends a move to the widget under the pointer, so the
// whole subtree needs both settings. Children added later are caught by eventFilter(); a repeated
// call is harmless, since Qt installs the same filter once.
void uo_saptree::watchPointer(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        watchPointer(child);
}

bool uo_saptree::eventFilter(QObject* watched, QEvent* event)
{
    // The static cast to QWidget below depends on this test. Whatever the event, the base class
    // gets it afterwards, so this filter only observes.
    if (!watched->isWidgetType())
        return ListControl::eventFilter(watched, event);
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watchPointer(child);
    } else if (event->type() == QEvent::MouseMove && store()) {
        auto* widget = static_cast<QWidget*>(watched);
        const QPoint here = widget->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
        // A move not taken by the widget under the pointer travels on to its parents: only the
        // widget on top reports it, the object that shows there.
        QWidget* shown = childAt(here);
        if (widget == (shown ? shown : this)) {
            const int row = rowAt(here);
            pointerMoved(row, row > 0 && shown && shown->objectName().compare(kCaption, Qt::CaseInsensitive) == 0);
        }
    }
    return ListControl::eventFilter(watched, event);
}

int uo_saptree::rowAt(const QPoint& point) const
{
    // Every row draws its icon: the band around it is the row's.
    const rt::list::ViewLayout* layout = viewLayout();
    const rt::list::ViewObject* icon = layout ? layout->object(u"pict") : nullptr;
    if (!icon)
        return 0;
    for (int row = 1; row <= store()->rowCount(); ++row) {
        const QRect shown = objectRect(row, u"pict");
        if (shown.isEmpty())
            continue;
        // The band's top is the icon's place on screen less its offset within the band: an icon
        // shown at 65 with offset 5 gives 60, and a height of 25 then covers 60 to 84.
        const int top = shown.y() - layout->yToPixels(icon->rect.y);
        if (point.y() >= top && point.y() < top + detailHeight(row) && point.x() >= 0 && point.x() < width())
            return row;
    }
    return 0;
}

rt::FrameWindow* uo_saptree::frame() const
{
    // Null when the holding window is no frame as well as when there is none; openPage() then does
    // nothing.
    return dynamic_cast<rt::FrameWindow*>(rt::WindowWidget::windowOf(this));
}

} // namespace app
