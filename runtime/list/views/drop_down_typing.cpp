/*
 * Turns keys pressed in a combo box or its open list into a search by leading text, or passes them
 * to the edit of a box that takes typing. The event filter sends key presses on the view to
 * listKey() and those on the box or its edit to boxKey(). Without an edit, search() gathers the
 * keys in m_search and shows the row rowOf() finds, or the text itself through m_showText.
 * loaded() must run once the box holds its cell's value, because restore() and isTyping() go by
 * what it recorded.
 */
#include "drop_down_typing.h"

#include "widgets/drop_down_wheel_and_tab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace rt::list {
namespace {

// A key that types a character rather than commanding.
bool typesText(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    // Backspace, Escape and Enter carry control characters as their text, which are not printable;
    // listKey() therefore asks for Backspace separately.
    return !text.isEmpty() && text.at(0).isPrint();
}

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

// The box must have its final view and edit by now, as only those present here are watched. Being
// a child of the box, this object is deleted with it and can be found by of().
DropDownTyping::DropDownTyping(QComboBox& box, ShowText showText)
    : QObject(&box), m_box(&box), m_showText(std::move(showText))
{
    box.installEventFilter(this);
    box.view()->installEventFilter(this);
    if (QLineEdit* edit = box.lineEdit()) {
        edit->installEventFilter(this);
        // What is typed stays as typed: no row's text is completed into it.
        box.setCompleter(nullptr);
    }
}

DropDownTyping* DropDownTyping::of(const QObject* editor)
{
    return editor ? editor->findChild<DropDownTyping*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DropDownTyping::loaded()
{
    m_search.clear();
    m_searchSelected = false;
    m_loadedRow = m_box->currentIndex();
    if (m_box->isEditable())
        m_loadedText = m_box->lineEdit()->text();
    else
        m_loadedText = m_loadedRow >= 0 ? m_box->currentText() : m_box->placeholderText();
}

// What loaded() recorded is kept, so Escape still goes back to it.
void DropDownTyping::shown()
{
    m_search.clear();
    m_searchSelected = false;
}

void DropDownTyping::selectSearch()
{
    m_searchSelected = !m_search.isEmpty();
}

bool DropDownTyping::showsUnlistedSearch() const
{
    return !m_box->isEditable() && !m_search.isEmpty() && m_box->currentIndex() < 0;
}

// An edit typed back to the loaded text counts as untouched, and Escape then passes on to whoever
// handles it next.
bool DropDownTyping::isTyping() const
{
    return m_box->isEditable() ? m_box->lineEdit()->text() != m_loadedText : !m_search.isEmpty();
}

bool DropDownTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto& key = *static_cast<QKeyEvent*>(event);
        return watched == m_box->view() ? listKey(key) : boxKey(key);
    }
    // A character from an input method is typed like a key.
    if (event->type() == QEvent::InputMethod && watched == m_box && !m_box->isEditable()) {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!committed.isEmpty())
            search(committed);
        // Swallowed even when nothing is committed yet, as while a character is still being
        // composed.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool DropDownTyping::boxKey(QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape) {
        if (!isTyping())
            return false;
        restore();
        return true;
    }
    // A box that takes typing edits its text itself.
    if (m_box->isEditable())
        return false;
    // Space opens the list, unless it is part of a search already begun.
    if (typesText(key) && (key.key() != Qt::Key_Space || !m_search.isEmpty())) {
        search(key.text());
        return true;
    }
    if (key.key() == Qt::Key_Backspace && !m_search.isEmpty()) {
        search(QString());
        return true;
    }
    return false;
}

bool DropDownTyping::listKey(QKeyEvent& key)
{
    if (typesText(key) || key.key() == Qt::Key_Backspace) {
        if (m_box->isEditable()) {
            QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.text());
            // The edit's own filter sees this copy too, but boxKey() lets it through for a box
            // that takes typing. The event is handled before the call returns, so followInList()
            // reads the new text.
            QApplication::sendEvent(m_box->lineEdit(), &typed);
            followInList();
        } else if (key.key() != Qt::Key_Backspace || !m_search.isEmpty()) {
            search(typesText(key) ? key.text() : QString());
        }
        return true;
    }
    if (key.key() == Qt::Key_Escape && isTyping()) {
        restore();
        m_box->hidePopup();
        return true;
    }
    // Enter on no row (a text no row starts): the list closes and the cell takes the Enter.
    if (isEnter(key) && !m_box->view()->currentIndex().isValid() && isTyping()) {
        closeAndPass(key);
        return true;
    }
    // Tab in the open list, as the desktop's drop-downs take it: the box shows the row shown
    // (or keeps the text typed, on no row), and the cell takes the Tab as from the closed box,
    // which takes what the box shows and moves on.
    if (rt::widgets::isPlainTab(key)) {
        const QModelIndex shown = m_box->view()->currentIndex();
        if (shown.isValid()) {
            m_box->setCurrentIndex(shown.row());
            if (m_box->isEditable())
                m_box->lineEdit()->setText(m_box->itemText(shown.row()));
            m_search.clear();
        }
        closeAndPass(key);
        return true;
    }
    return false;
}

void DropDownTyping::closeAndPass(const QKeyEvent& key)
{
    // The list closes first, so the key meets a closed box. It is sent as a new event and runs
    // through boxKey() before the widget gets it.
    m_box->hidePopup();
    QKeyEvent passed(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QApplication::sendEvent(m_box->isEditable() ? static_cast<QWidget*>(m_box->lineEdit()) : m_box, &passed);
}

// With "ab" gathered, "c" makes "abc" and a null text makes "a". With "ab" selected, "c" makes "c"
// and a null text empties the search, which restores the loaded value.
void DropDownTyping::search(const QString& text)
{
    const bool replaced = std::exchange(m_searchSelected, false);
    if (replaced)
        m_search.clear();
    if (!text.isNull())
        m_search += text;
    else if (!replaced)
        m_search.chop(1);
    if (m_search.isEmpty()) {
        restore();
        return;
    }
    const int row = rowOf(m_search);
    if (row >= 0)
        m_box->setCurrentIndex(row);
    else
        m_showText(m_search);
    followInList();
}

int DropDownTyping::rowOf(const QString& text) const
{
    const QAbstractItemModel* rows = m_box->model();
    const QModelIndex first = rows->index(0, m_box->modelColumn());
    if (!first.isValid() || text.isEmpty())
        return -1;
    // Two passes, both ignoring case: the whole text first, then its start. With the rows
    // "Northwest" and "North", "north" finds the second row, where the start alone would have
    // found the first.
    for (const Qt::MatchFlags how : {Qt::MatchFlags(Qt::MatchFixedString), Qt::MatchFlags(Qt::MatchStartsWith)}) {
        const QModelIndexList found = rows->match(first, Qt::DisplayRole, text, 1, how);
        if (!found.isEmpty())
            return found.front().row();
    }
    return -1;
}

void DropDownTyping::followInList()
{
    QAbstractItemView* list = m_box->view();
    if (!list->isVisible())
        return;
    const QString shown = m_box->isEditable() ? m_box->lineEdit()->text() : m_search;
    const int row = rowOf(shown);
    if (row < 0) {
        list->clearSelection();
        // Without a current row, Enter during typing reaches the branch of listKey() that closes
        // the list and keeps the text.
        list->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex at = m_box->model()->index(row, m_box->modelColumn());
    list->setCurrentIndex(at);
    list->scrollTo(at);
}

void DropDownTyping::restore()
{
    m_search.clear();
    m_searchSelected = false;
    if (m_box->isEditable()) {
        m_box->setCurrentIndex(m_loadedRow);
        // Set after the row, because choosing a row writes that row's text into the edit.
        m_box->lineEdit()->setText(m_loadedText);
    } else if (m_loadedRow >= 0) {
        m_box->setCurrentIndex(m_loadedRow);
    } else {
        // No row was current at loading, so the recorded text is shown as one that is no row.
        m_showText(m_loadedText);
    }
    followInList();
}

} // namespace rt::list
