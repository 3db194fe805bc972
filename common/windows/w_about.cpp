/*
 * Builds a modal box of fixed texts, a logo and one button. The constructor sets the size and
 * creates the controls, open() then centres the finished window, and the button's clicked event
 * closes it.
 */
#include "w_about.h"

#include "centre_on_screen.h"

#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/picture_control.h"
#include "widgets/static_text.h"

namespace common {

namespace {

constexpr qint64 kNavy = rt::widgets::rgb(0, 0, 128);

// Makes a caption in the box's common font and colour; it is created without a parent, so the
// caller must hand it to the builder.
rt::widgets::StaticText* navyText(const char* name, const QString& caption, const rt::UnitRect& rect)
{
    auto* text = new rt::widgets::StaticText(QString::fromLatin1(name), caption, rect);
    text->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 12}));
    text->setTextColor(kNavy);
    return text;
}

} // namespace

w_about::w_about()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("版本说明"));
    setControlMenu(true);
    setSize(2345, 1120);

    // Places controls in this window in layout units; add() gives back the pointer, which is kept
    // only for the controls exposed as members.
    rt::ControlBuilder build(*this);
    build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {23, 40, 919, 344}));
    p_2 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_2"), QStringLiteral("res\\LOGO1.jpg"),
                                                    {27, 100, 896, 260}));
    p_2->setOriginalSize(true);
    st_bbsm = build.add(navyText("st_bbsm", QStringLiteral("Veloradazovedi V3(单机/网络)"), {955, 80, 1353, 88}));
    st_bbsm->setEnabled(false);
    st_9 = build.add(navyText("st_9", QStringLiteral("V3.3.17"), {955, 180, 1353, 88}));
    // The two rules lie 4 units apart, at 468 and 464, and run from -37 to beyond the window's
    // width of 2345, so they reach both edges.
    build.add(new rt::widgets::Line(QStringLiteral("ln_1"), {-37, 468}, {2537, 468}, 4, kNavy));
    build.add(new rt::widgets::Line(QStringLiteral("ln_2"), {-37, 464}, {2542, 464}, 4, kNavy));
    cb_ok = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_ok"), QStringLiteral("确定[&C]"),
                                                     {1774, 720, 489, 108}), 10);
    // With a single button, both keyboard roles fall to it, so Enter and Esc end in the same
    // handler.
    cb_ok->setDefaultButton(true);
    cb_ok->setCancelButton(true);

    // The handler is tied to the control by its name: this text must stay equal to the name given
    // to the button above, or the click finds no control.
    on("cb_ok", "clicked", [this] { cb_ok_clicked(); });
}

long w_about::open()
{
    // Relies on the size set in the constructor. The result is ignored: if the screen size cannot
    // be read, the box opens where it is.
    centreOnScreen(*this);
    return 0;
}

void w_about::cb_ok_clicked()
{
    rt::close(this);
}

} // namespace common
