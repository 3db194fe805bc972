#include "drop_down_wheel_and_tab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace rt::widgets {

bool isPlainTab(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

namespace {

// The part of the box that has the focus, null when the focus is elsewhere.
QWidget* focusIn(QComboBox& box)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &box || box.isAncestorOf(focus)) ? focus : nullptr;
}

void tabFromOpenList(QComboBox& box, const QKeyEvent& tab)
{
    QPointer<QComboBox> alive(&box);
    // Enter's own way through the open list takes the row shown; with no row shown the list
    // just closes, and the box keeps the text it shows.
    QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box.view(), &enter);
    if (alive && box.view()->isVisible())
        box.hidePopup();
    // A choice whose handler took the cursor elsewhere has moved it on already.
    QWidget* target = alive ? focusIn(box) : nullptr;
    if (!target)
        return;
    QKeyEvent onward(QEvent::KeyPress, tab.key(), tab.modifiers(), tab.text());
    QApplication::sendEvent(target, &onward);
}

// As the desktop's drop-downs take them, since no rule of the program's own gives these keys:
// a wheel turned over a closed box is no choice, and a Tab in the open list is no move inside it.
class WheelAndTab : public QObject {
public:
    explicit WheelAndTab(QComboBox& box)
        : QObject(&box), m_box(&box)
    {
        // Nor does the wheel take the cursor there: the toolkit would give the box the focus
        // before any filter sees the wheel.
        if ((box.focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            box.setFocusPolicy(Qt::StrongFocus);
        box.installEventFilter(this);
        box.view()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel && watched == m_box) {
            // Ignored, it goes on to the widgets beneath, which scroll.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && watched == m_box->view()
            && isPlainTab(*static_cast<QKeyEvent*>(event))) {
            tabFromOpenList(*m_box, *static_cast<QKeyEvent*>(event));
            return true;
        }
        return false;
    }

private:
    QComboBox* m_box;
};

} // namespace

void takeWheelAndTabAsTheDesktopDoes(QComboBox& box)
{
    new WheelAndTab(box);
}

} // namespace rt::widgets
