/*
 * Lets the operator edit one line of text in a response window. The text comes in through the
 * message's string parameter, which open() puts into sle_1, and goes out through closeWithReturn
 * from either button.
 */
#include "w_btsz.h"

#include "common/windows/centre_on_screen.h"

#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace common {

w_btsz::w_btsz()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("表头设置"));
    setControlMenu(false);
    setSize(1842, 408);

    const QFont bold9 = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
    rt::ControlBuilder build(*this);
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), {50, 44, 1723, 112}), 10);
    sle_1->setFont(bold9);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确 定(&C)"), {987, 188, 370, 96}), 20);
    cb_1->setFont(bold9);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("取 消(&W)"), {1399, 188, 370, 96}), 30);
    cb_2->setFont(bold9);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("表头设置："), {55, 196, 695, 60}));
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 10, 700}));

    // Both buttons close with a string, so the opener has to compare the answer with "1" to notice
    // a cancelled edit; what was typed in sle_1 is then dropped.
    on("cb_1", "clicked", [this] { rt::closeWithReturn(this, sle_1->text()); });
    on("cb_2", "clicked", [this] { rt::closeWithReturn(this, QStringLiteral("1")); });
}

// Centring relies on the size of 1842 by 408 that the constructor has already set.
long w_btsz::open()
{
    centreOnScreen(*this);
    sle_1->setText(rt::message().stringParm);
    return 0;
}

} // namespace common
