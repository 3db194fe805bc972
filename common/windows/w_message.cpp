#include "w_message.h"

#include "centre_on_screen.h"

#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QKeyEvent>

namespace common {

w_message::w_message()
    : Window(rt::WindowKind::Popup)
{
    setTitleBar(false);
    setResizable(false);
    // Shown over the window whose work runs, it leaves that window active: the activation
    // handed to the notice and back would make the window lose its focus and paint again.
    setTakesActivation(false);
    setSize(1134, 108);
    // Where it stays when the screen cannot be read.
    setPosition(946, 804);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::rgb(192, 192, 192));

    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("提示信息"),
                                                 {23, 12, 1093, 112}));
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    st_1->setTextAlignment(rt::widgets::StaticText::Alignment::Centre);
    st_1->setBackColor(rt::widgets::rgb(166, 202, 240));
    st_1->setBorder(rt::widgets::ControlBorder::Lowered);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QString(), {0, 0, 1143, 144}));
    st_2->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 10}));
    st_2->setBorder(rt::widgets::ControlBorder::Raised);
    st_2->setVisible(false);
    st_1->raise();
}

long w_message::open()
{
    m_modalBehind = QApplication::activeModalWidget();
    st_1->setText(rt::message().stringParm);
    centreOnScreen(*this);
    qApp->installEventFilter(this);
    // The caller's work runs on this thread as soon as the open returns, and no paint event
    // comes before it ends: the notice is shown and drawn here, or it stands blank meanwhile.
    // Only the window system's own events are taken meanwhile, not the operator's input.
    QWidget* notice = widget()->window();
    notice->show();
    QElapsedTimer waited;
    waited.start();
    while (notice->windowHandle() && !notice->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    notice->repaint();
    return 0;
}

long w_message::close()
{
    qApp->removeEventFilter(this);
    return 0;
}

// The notice stands in for the window that has the keyboard: a key pressed there runs the
// notice's own key event, as if the notice were active, and reaches neither that window nor a
// shortcut of it. A modifier held down alone is not yet the key: Alt+F is one key, taken whole,
// not an Alt that closes the notice and an F that searches in the window behind.
bool w_message::eventFilter(QObject* watched, QEvent* event)
{
    auto* pressedIn = qobject_cast<QWidget*>(watched);
    if (pressedIn && widget() && (pressedIn == widget() || widget()->isAncestorOf(pressedIn)))
        return false;
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        followDialog(pressedIn, event->type());
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    // A key in a dialog opened over the notice is the dialog's: its answer.
    if (isDialogOver(QApplication::activeModalWidget()))
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return false;
    default: break;
    }
    auto* pressed = static_cast<QKeyEvent*>(event);
    if (pressed->type() == QEvent::ShortcutOverride) {
        // Accepted, the key is no shortcut: it comes as a key press, taken below.
        pressed->accept();
        return true;
    }
    key(pressed->key(), pressed->modifiers());
    return true;
}

bool w_message::isDialogOver(const QWidget* window) const
{
    return window && window->isWindow() && window->isModal() && window != m_modalBehind && window != widget()->window();
}

void w_message::followDialog(QWidget* window, QEvent::Type shownOrHidden)
{
    QWidget* notice = widget()->window();
    if (shownOrHidden == QEvent::Show && isDialogOver(window) && !m_dialogOver) {
        m_dialogOver = window;
        notice->hide();
    } else if (shownOrHidden == QEvent::Hide && window && window == m_dialogOver) {
        m_dialogOver = nullptr;
        notice->show();
    }
}

long w_message::key(int, Qt::KeyboardModifiers)
{
    rt::close(this);
    return 0;
}

} // namespace common
