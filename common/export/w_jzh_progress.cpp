/*
 * Builds the progress pop-up from fixed unit rectangles and keeps a wait cursor up for as long as
 * the window is open: open() centres the window and sets the cursor, close() takes it off again.
 * Nothing here moves the bar or the percentage past their starting values.
 */
#include "w_jzh_progress.h"

#include "common/windows/centre_on_screen.h"

#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QProgressBar>

namespace common {

namespace {

const QString kSong = QStringLiteral("宋体");

} // namespace

w_jzh_progress::w_jzh_progress()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QString());
    setControlMenu(false);
    setMinimizeBox(false);
    setMaximizeBox(false);
    setResizable(false);
    setSize(1742, 364);

    rt::ControlBuilder build(*this);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("&Cancel"),
                                                    {1230, 164, 457, 92}));
    cb_1->setFont(rt::widgets::systemFont({kSong, 9, 400}));
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("当前进度:"),
                                                 {46, 184, 1083, 64}));
    st_1->setFont(rt::widgets::systemFont({kSong, 10, 400}));
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("100%"),
                                                 {800, 72, 133, 52}));
    st_2->setFont(rt::widgets::systemFont({kSong, 10, 400}));
    // 16711680 is 0xFF0000; red sits in the lowest byte, so this is full blue.
    st_2->setTextColor(16711680);   // blue
    st_2->setAlignment(Qt::AlignCenter);
    // Lets the bar show through behind the percentage.
    st_2->setAttribute(Qt::WA_TranslucentBackground);
    hpb_1 = build.add(QStringLiteral("hpb_1"), {46, 48, 1641, 100}, new QProgressBar);
    hpb_1->setRange(0, 100);
    hpb_1->setValue(0);
    // The bar's own text stays off because st_2 shows the share.
    hpb_1->setTextVisible(false);
    // The percentage lies over the middle of the bar.
    st_2->raise();

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
}

void w_jzh_progress::wf_set_center(rt::Window& aw_win)
{
    centreOnScreen(aw_win);
}

long w_jzh_progress::open()
{
    wf_set_center(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return 0;
}

long w_jzh_progress::close()
{
    // Qt stacks override cursors, so this must run exactly once for the one set in open(), or the
    // wait cursor stays on the whole application.
    QApplication::restoreOverrideCursor();
    return 0;
}

void w_jzh_progress::cb_1_clicked()
{
    // Answer 1 is Yes. Any other answer leaves the flag as it was, and nothing here lowers it
    // again.
    if (rt::messageBox(QStringLiteral("提示信息"), QStringLiteral("终止当前进度吗?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo, 2) == 1)
        ib_cancel = true;
}

} // namespace common
