/*
 * Builds the windows the UI tests open. Constructors lay out controls in units and attach handlers
 * by control and event name; the overridden events write what happened into public fields that a
 * test reads back. Arguments and results travel through rt::message(): a window's open() reads
 * what it was opened with, and an opener reads the same message once a modal window has closed.
 * registerTestWindows() adds the classes under the names the tests open them by.
 */
#include "test_windows.h"

#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QLineEdit>
#include <QPushButton>

namespace ui_test {

w_probe::w_probe()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("探针"));
    setSize(2002, 1120);
    rt::ControlBuilder build(*this);
    cb_1 = build.add("cb_1", {100, 100, 329, 92}, new QPushButton(QStringLiteral("保存[&S]")), 10);
    cb_ask = build.add("cb_ask", {500, 100, 329, 92}, new QPushButton(QStringLiteral("退出")), 20);
    cb_1->setEnabled(false);

    on("cb_1", "clicked", [this] { log << QStringLiteral("cb_1 clicked"); });
    on("cb_ask", "clicked", [this] {
        // The answer is the number of the button counted from 1, so cancel is 3 here and falls to
        // the default branch.
        switch (rt::messageBox(QStringLiteral("保存数据？"), QStringLiteral("数据已被修改，是否保存?"),
                               rt::MessageIcon::Question, rt::MessageButtons::YesNoCancel)) {
        case 1: branch = QStringLiteral("yes"); break;
        case 2: branch = QStringLiteral("no"); break;
        default: branch = QStringLiteral("cancel"); break;
        }
    });
    // The posted event waits in the queue while the triggered one runs at once, so the log reads
    // begins, ue_third, ends, and ue_second follows only when events are processed. The 7 becomes
    // the result of triggerEvent.
    on("ue_first", [this] {
        log << QStringLiteral("ue_first begins");
        postEvent("ue_second");
        triggerEvent("ue_third");
        log << QStringLiteral("ue_first ends");
        return 7;
    });
    on("ue_second", [this] { log << QStringLiteral("ue_second"); });
    on("ue_third", [this] { log << QStringLiteral("ue_third"); });
    // The return type is spelled out because a body that only logs and throws would be deduced as
    // void.
    on("ue_fails", [this]() -> long {
        log << QStringLiteral("ue_fails begins");
        throw std::runtime_error("null object reference");
    });
}

long w_probe::open()
{
    ++opens;
    // Kept in fields because the message is shared and may carry something else by the time a test
    // looks.
    openedWithString = rt::message().stringParm;
    openedWithNumber = rt::message().doubleParm;
    // Without a st_return in the message the pointer is null and openedWithRecord stays empty.
    if (const st_return* record = rt::message().powerObject<st_return>())
        openedWithRecord = record->bh;
    log << QStringLiteral("open");
    return 0;
}

long w_probe::close()
{
    log << QStringLiteral("close");
    return 0;
}

long w_probe::closequery()
{
    log << QStringLiteral("closequery");
    // The default 0 lets the window close.
    return keepOpen;
}

long w_probe::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    ++resizes;
    lastSizeType = sizeType;
    lastWidth = newWidth;
    lastHeight = newHeight;
    return 0;
}

w_other::w_other()
    : Window(rt::WindowKind::Popup)
{
    setSize(1000, 800);
}

w_reply::w_reply()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("快速复制记录"));
    setSize(2002, 1120);
    // Without a control menu the window manager's close request is ignored, so the operator leaves
    // through the buttons, each of which hands something back.
    setControlMenu(false);
    rt::ControlBuilder build(*this);
    sle_1 = build.add("sle_1", {827, 388, 430, 96}, new QLineEdit, 10);
    build.add("cb_ok", {727, 664, 457, 128}, new QPushButton(QStringLiteral("确定")), 20);
    build.add("cb_record", {227, 664, 457, 128}, new QPushButton(QStringLiteral("记录")), 30);
    build.add("cb_exit", {1227, 664, 457, 128}, new QPushButton(QStringLiteral("退出")), 40);
    setDefaultButton("cb_ok");
    setCancelButton("cb_exit");
    setExitButton("cb_exit");

    on("cb_ok", "clicked", [this] { rt::closeWithReturn(this, sle_1->text()); });
    on("cb_record", "clicked", [this] {
        // Only lx and bh are filled; dh stays empty and id 0. The lx of 1 is what w_opener keeps
        // in recordHandedBack.
        st_return back;
        back.lx = 1;
        back.bh = sle_1->text();
        rt::closeWithReturn(this, std::any(back));
    });
    on("cb_exit", "clicked", [this] { rt::closeWithReturn(this, "-1"); });
}

long w_reply::open()
{
    // The " 3 " passed by w_opener shows as "3".
    sle_1->setText(rt::message().stringParm.trimmed());
    return 0;
}

w_opener::w_opener()
    : Window(rt::WindowKind::Popup)
{
    rt::ControlBuilder build(*this);
    build.add("cb_1", {91, 36, 329, 92}, new QPushButton(QStringLiteral("复制")));
    on("cb_1", "clicked", [this] {
        // w_reply is a response window, so this call comes back only after it has closed, and the
        // message read next is its answer, not the " 3 " sent.
        rt::openWithParm("w_reply", QStringLiteral(" 3 "));
        handedBack = rt::message().stringParm;
        if (const st_return* back = rt::message().powerObject<st_return>())
            recordHandedBack = back->lx;
    });
}

w_frame::w_frame()
{
    setTitle(QStringLiteral("框架"));
    setSize(6021, 2284);
}

long w_frame::timer()
{
    ++ticks;
    return 0;
}

w_page::w_page(const QString& title)
    : Window(rt::WindowKind::Main)
{
    setTitle(title);
    setTitleBar(false);
    setSize(3000, 1500);
}

long w_page::resize(unsigned long, int, int)
{
    ++resizes;
    return 0;
}

void registerTestWindows()
{
    rt::WindowClasses& classes = rt::windowClasses();
    RT_WINDOW(classes, w_probe);
    RT_WINDOW(classes, w_other);
    RT_WINDOW(classes, w_reply);
    RT_WINDOW(classes, w_opener);
    RT_WINDOW(classes, w_frame);
    RT_WINDOW(classes, w_page);
    RT_WINDOW(classes, w_page2);
}

} // namespace ui_test
