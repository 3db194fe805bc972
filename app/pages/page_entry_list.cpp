/*
 * Shows the labels in wrapping columns and turns pointer events into two signals for the page.
 * Entering an item selects it and passes it to underlineOnly, which mouse moves and leaving also
 * call to clear the mark. The release handler decides between entryClicked and doubleClickEnded by
 * a flag that the double-click handler sets.
 */
#include "page_entry_list.h"

#include "ui/unit_geometry.h"
#include "widgets/picture_library.h"
#include "widgets/pointer_shape.h"

#include <QMouseEvent>

namespace app {

PageEntryList::PageEntryList(const QString& name, const rt::UnitRect& rect, QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    // Entries fill a column downwards and then start another; with Adjust they are laid out anew
    // when the list's height changes.
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    // Without tracking, itemEntered would come only while a button is held down.
    viewport()->setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    viewport()->setCursor(rt::widgets::pointerShape(u"HyperLink!"));
    // Track-select: the entry under the pointer is the selected one.
    connect(this, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
        setCurrentItem(item);
        underlineOnly(item);
    });
}

void PageEntryList::setUnderlineUnderPointer(bool underline)
{
    m_underlineUnderPointer = underline;
    underlineOnly(nullptr);
}

// The label under the pointer is underlined, the one it left no longer.
void PageEntryList::underlineOnly(QListWidgetItem* item)
{
    if (!m_underlineUnderPointer || item == m_underlined)
        return;
    if (m_underlined) {
        // The item gets the list's own font back before another is marked, so at most one label is
        // underlined.
        m_underlined->setFont(font());
        m_underlined = nullptr;
    }
    if (item) {
        QFont underlined = font();
        underlined.setUnderline(true);
        item->setFont(underlined);
        m_underlined = item;
    }
}

void PageEntryList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    // itemEntered does not fire over empty space, so the mark is taken off here.
    if (!itemAt(event->position().toPoint()))
        underlineOnly(nullptr);
}

void PageEntryList::leaveEvent(QEvent* event)
{
    QListWidget::leaveEvent(event);
    underlineOnly(nullptr);
}

void PageEntryList::addEntry(const QString& label, bool withPicture)
{
    auto* item = new QListWidgetItem(label, this);
    if (withPicture)
        item->setIcon(QIcon(rt::pictures::load(u"res\\xtb.jpg")));
}

void PageEntryList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends press, release, double-click, release: the first release emits entryClicked, the
    // second lands here and clears the flag for the next click.
    if (m_doubleClicked) {
        m_doubleClicked = false;
        emit doubleClickEnded();
        return;
    }
    const QModelIndex hit = indexAt(event->position().toPoint());
    emit entryClicked(hit.isValid() ? hit.row() : -1);
}

void PageEntryList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        m_doubleClicked = true;
}

} // namespace app
