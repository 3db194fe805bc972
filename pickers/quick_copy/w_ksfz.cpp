/*
 * Asks for a number of copies and hands it back as text. The constructor builds the controls and
 * wires 确定; open() then turns the text in the message object into the sentence shown in st_2 and
 * empties that text. The count leaves only through closeWithReturn in the cb_1 handler, so
 * converting it to a number is up to the caller.
 */
#include "w_ksfz.h"

#include "common/windows/centre_on_screen.h"

#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

namespace pickers {

w_ksfz::w_ksfz()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("快速复制记录"));
    setControlMenu(true);
    setSize(2002, 1120);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    const auto bold = [](QWidget* control, int points) {
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), points, 700}));
    };
    // The caption "none" only holds the place until open() writes the sentence with the line
    // number.
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("none"), {453, 244, 1152, 60}));
    bold(st_2, 10);
    st_1 = build.add(
        new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("需要复制的记录条数："), {215, 396, 608, 76}));
    bold(st_1, 9);
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("###"), {827, 388, 430, 96}), 10);
    em_1->setSpin(true);
    em_1->setIncrement(1);
    em_1->setSpinRange(QStringLiteral("1~500"));
    em_1->setAutoSkip(true);
    // Lies within the spin range of 1 to 500, so confirming at once asks for one copy.
    em_1->setText(QStringLiteral("1"));
    bold(em_1, 12);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定"), {727, 664, 457, 128}), 20);
    bold(cb_1, 10);
    setDefaultButton(QStringLiteral("cb_1"));

    on("cb_1", "clicked", [this] { rt::closeWithReturn(this, em_1->text()); });
}

long w_ksfz::open()
{
    common::centreOnScreen(*this);
    // Has to read the text before the clear below empties it. A text of " 7 " is trimmed and shows
    // as 你将复制：第【7】行记录.
    st_2->setText(QStringLiteral("你将复制：第【%1】行记录").arg(rt::message().stringParm.trimmed()));
    // Left by the close box, the dialog hands back no text: the line number must not stay
    // behind in the message object, where the caller would read it as the count of copies.
    rt::message().stringParm.clear();
    em_1->setFocus();
    return 0;
}

} // namespace pickers
