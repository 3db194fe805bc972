/*
 * Keeps list controls in proportion to their window by storing geometry as ratios at open and
 * multiplying those ratios by the new work area at resize. The control tags are the sole link
 * between the two steps, so a list that has no tag when a resize comes is left alone. Four hidden
 * lines form a frame, whose right and bottom sides are recomputed from the left and top ones after
 * the lists are placed. Centring is independent of all this and changes just the window's
 * position.
 */
#include "w_autosize.h"

#include "autosize_kind.h"
#include "ratio_text.h"

#include "ui/unit_geometry.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"
#include "widgets/line.h"

#include <QWidget>

namespace common {

namespace {

constexpr qint64 kGrey = rt::widgets::rgb(128, 128, 128);
constexpr qint64 kWhite = rt::widgets::rgb(255, 255, 255);

rt::widgets::Line* frameLine(const QString& name, QPoint begin, QPoint end, qint64 colour, QWidget* parent)
{
    // The parent widget owns the line and deletes it, so the window's pointers to the frame lines
    // need no cleanup.
    auto* line = new rt::widgets::Line(name, begin, end, 1, colour, parent);
    line->setVisible(false);
    return line;
}

// The controls of the window itself, in the order they were made; those inside a tab page
// or another control are not among them.
QList<QWidget*> ownControls(QWidget* clientArea)
{
    return clientArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// A ratio part read as a number: none for a part that is not there or is no number.
std::optional<float> ratioOf(const std::optional<QString>& part)
{
    if (!part)
        return std::nullopt;
    // A blank part counts as 0, while a missing or unreadable one gives none. The caller skips the
    // control on none but would apply a 0.
    if (part->trimmed().isEmpty())
        return 0.0f;
    bool ok = false;
    const float value = part->trimmed().toFloat(&ok);
    return ok ? std::optional<float>(value) : std::nullopt;
}

} // namespace

w_autosize::w_autosize(rt::WindowKind kind) : rt::Window(kind)
{
    setTitle(QStringLiteral("Untitled"));
    setPosition(1056, 484);
    setSize(2638, 1536);
    // The area alone takes the button face: its edits, date fields and drop-downs keep their white.
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    ln_1 = frameLine(QStringLiteral("ln_1"), {59, 32}, {59, 1304}, kGrey, clientArea());
    ln_2 = frameLine(QStringLiteral("ln_2"), {2514, 32}, {2514, 1304}, kWhite, clientArea());
    ln_3 = frameLine(QStringLiteral("ln_3"), {59, 32}, {2514, 32}, kGrey, clientArea());
    ln_4 = frameLine(QStringLiteral("ln_4"), {59, 1304}, {2519, 1304}, kWhite, clientArea());
    // The handlers are bound to event names, and open and resize reach them through triggerEvent,
    // so the names here and there must match.
    on(QStringLiteral("ue_position"), [this] { ue_position(); });
    on(QStringLiteral("ue_setline"), [this] { ue_setline(); });
}

long w_autosize::open()
{
    triggerEvent(QStringLiteral("ue_position"));
    return 0;
}

void w_autosize::ue_position()
{
    // The window's size is its work area; the client widget may not be laid out yet at open.
    const int width = this->width();
    // These sizes are the divisors of the ratios. If either is 0, ratioText returns an empty text
    // and the tags written below hold no ratios.
    const int height = this->height();
    for (QWidget* control : ownControls(clientArea())) {
        switch (autosizeKindOf(control)) {
        case AutosizeKind::PassedOver:
            break;
        case AutosizeKind::Line: {
            const auto* line = static_cast<rt::widgets::Line*>(control);
            // A line is described by its two end points, so the third and fourth ratios are the
            // end X and end Y, not a width and height.
            setControlTag(control, ratioText(line->beginUnits().x(), line->beginUnits().y(), line->endUnits().x(),
                                             line->endUnits().y(), width, height));
            break;
        }
        case AutosizeKind::List:
        case AutosizeKind::Recorded: {
            const rt::UnitRect place = rt::layout::geometry(control);
            setControlTag(control, ratioText(place.x, place.y, place.width, place.height, width, height));
            break;
        }
        }
    }
}

long w_autosize::resize(unsigned long, int newWidth, int newHeight)
{
    // Painting is held back while the lists move one by one, and must be switched on again before
    // returning or the area stays frozen.
    clientArea()->setUpdatesEnabled(false);
    for (QWidget* control : ownControls(clientArea())) {
        if (autosizeKindOf(control) == AutosizeKind::List)
            rescale(control, newWidth, newHeight);
    }
    triggerEvent(QStringLiteral("ue_setline"));
    clientArea()->setUpdatesEnabled(true);
    return 0;
}

void w_autosize::rescale(QWidget* list, int newWidth, int newHeight)
{
    std::optional<QString> x, y, width, height;
    // An empty tag leaves these outputs as none, which makes the test below return early.
    of_getbl(controlTag(list), x, y, width, height);
    const std::optional<float> xRatio = ratioOf(x);
    const std::optional<float> widthRatio = ratioOf(width);
    const std::optional<float> heightRatio = ratioOf(height);
    // The ratios are checked before the first setter runs, so a list is never moved without also
    // being resized.
    if (!xRatio || !widthRatio || !heightRatio)
        return;
    // Single precision, cut toward zero.
    rt::layout::setX(list, int(float(newWidth) * *xRatio));
    // The cut drops the fraction: a new width of 1001 with a ratio of 0.5 gives 500, not 501.
    rt::layout::setWidth(list, int(float(newWidth) * *widthRatio));
    rt::layout::setHeight(list, int(float(newHeight) * *heightRatio));
}

void w_autosize::lowerTopLine(int y)
{
    // The X values of both ends are kept. ue_setline reads just those from this line, so the
    // height set here survives later resizes.
    ln_3->setEnds({ln_3->beginUnits().x(), y}, {ln_3->endUnits().x(), y});
}

void w_autosize::ue_setline()
{
    // The right side takes its X from the end of the top line and its vertical span from the left
    // line.
    ln_2->setEnds({ln_3->endUnits().x(), ln_1->beginUnits().y()}, {ln_3->endUnits().x(), ln_1->endUnits().y()});
    // The bottom side runs 4 units past the right side: with the top line ending at 2514, it ends
    // at 2518.
    ln_4->setEnds({ln_3->beginUnits().x(), ln_1->endUnits().y()}, {ln_3->endUnits().x() + 4, ln_1->endUnits().y()});
}

void w_autosize::of_getbl(const QString& vs_blstr, std::optional<QString>& rs_xbl, std::optional<QString>& rs_ybl,
                          std::optional<QString>& rs_wbl, std::optional<QString>& rs_hbl)
{
    const auto parts = splitRatioText(vs_blstr);
    if (!parts)
        return;
    rs_xbl = (*parts)[0];
    rs_ybl = (*parts)[1];
    rs_wbl = (*parts)[2];
    rs_hbl = (*parts)[3];
}

int w_autosize::f_center()
{
    return f_center(rt::screenSizeInUnits());
}

int w_autosize::f_center(const rt::ScreenSize& screen)
{
    if (!screen.isKnown() || screen.width < 1 || screen.height < 1)
        return -1;
    // An axis on which the window is as large as the screen, or larger, keeps this 1, so the
    // window's near edge stays in view.
    int x = 1;
    int y = 1;
    // On a screen 4000 units wide, a window of 2638 gets 2000 - 1319 = 681 as its X.
    if (width() < screen.width)
        x = int(screen.width * 0.5 - width() * 0.5);
    if (height() < screen.height)
        y = int(screen.height * 0.5 - height() * 0.5);
    setPosition(x, y);
    return 1;
}

} // namespace common
