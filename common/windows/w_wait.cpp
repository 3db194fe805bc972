/*
 * Sets up a fixed-size pop-up without a title bar, holding a text and a button, and keeps it
 * centred. The constructor builds the controls and makes the window the event filter of both its
 * client area and its own widget. From then on eventFilter refits the sunken edge when the client
 * area changes size and recentres the window when it is shown or hidden. A click on the button
 * ends in cb_1_clicked, which closes the window.
 */
#include "w_wait.h"

#include "centre_on_screen.h"

#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <QEvent>
#include <QFrame>

namespace common {

w_wait::w_wait()
    : Window(rt::WindowKind::Popup)
{
    setTitleBar(false);
    setResizable(false);
    setSize(1518, 240);

    // The work area has a sunken client edge, drawn beneath the controls.
    m_clientEdge = new QFrame(clientArea());
    m_clientEdge->setObjectName(QStringLiteral("client_edge"));
    m_clientEdge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_clientEdge->setLineWidth(2);
    m_clientEdge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Installed only once m_clientEdge exists, because the filter uses that pointer unchecked on
    // every resize.
    clientArea()->installEventFilter(this);

    rt::ControlBuilder build(*this);
    auto* r_1 = build.add("r_1", {0, 4, 1490, 212}, new QFrame);
    r_1->setStyleSheet(QStringLiteral("QFrame#r_1 { border: 2px solid rgb(0, 0, 255); background: transparent; }"));
    r_1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The text's area runs to 379 + 1042 = 1421 and the button starts at 1179, so a longer text
    // would meet the button.
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("请稍侯....."),
                                                 {379, 64, 1042, 108}));
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("楷体_GB2312"), 16, 700}));
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("cancel"),
                                                    {1179, 60, 261, 112}), 30);
    cb_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 10, 700}));

    // The window centres itself whenever it is shown or hidden, so a caller that moved it
    // finds it back in the middle the next time it shows.
    widget()->installEventFilter(this);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
}

long w_wait::open()
{
    centreOnScreen(*this);
    return 0;
}

bool w_wait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        centreOnScreen(*this);
    // No layout sizes the edge, so it is refitted here; lower() keeps it behind the controls added
    // after it.
    if (watched == clientArea() && event->type() == QEvent::Resize) {
        m_clientEdge->setGeometry(clientArea()->rect());
        m_clientEdge->lower();
    }
    // Neither branch consumes the event: the base class still sees it and decides whether it goes
    // on.
    return Window::eventFilter(watched, event);
}

void w_wait::cb_1_clicked()
{
    rt::close(this);
}

} // namespace common
