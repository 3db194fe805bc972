#include "uo_toolbarutil.h"

#include "uo_toolbar.h"

#include "ui/window.h"

#include <QPainter>

namespace chrome {
namespace {

// Offsets of the record's fields.
constexpr int kFirstEdgeBitmap = 2248;
constexpr int kSecondEdgeBitmap = 2252;
constexpr int kFirstSeparator = 2492;
constexpr int kSecondSeparator = 2496;
constexpr quint8 kSeparatorValue = 4;

// DrawEdge styles of the two bitmaps: a raised inner edge with the middle filled, and a sunken
// outer edge on all four sides with the middle filled.
constexpr int kRaisedInner = 4;
constexpr int kMiddleOnly = 2048;
constexpr int kSunkenOuter = 2;
constexpr int kAllSidesAndMiddle = 2063;

} // namespace

uo_toolbarutil::uo_toolbarutil() = default;
uo_toolbarutil::~uo_toolbarutil() = default;

ToolbarRecord* uo_toolbarutil::il_ptoolbar() const
{
    return il_hwndtoolbar ? &il_hwndtoolbar->record() : nullptr;
}

bool uo_toolbarutil::of_inittoolbar(rt::Window* aw_frame, int ai_size)
{
    if (!aw_frame)
        return false;
    il_hframe = aw_frame;
    uo_toolbar* found = nullptr;
    for (QObject* child : aw_frame->clientArea()->children()) {
        if (!is_toolclassname.isEmpty() && child->inherits(is_toolclassname.toLatin1().constData())) {
            found = static_cast<uo_toolbar*>(child);
            break;
        }
    }
    if (!found)
        return false;
    il_hwndtoolbar = found;
    if (ai_size <= 16)
        return true;
    il_hbitmap = QPixmap(ai_size, ai_size);
    il_hbitmap.fill(Qt::black);
    ii_iconsize = ai_size;
    return true;
}

void uo_toolbarutil::of_settoolbarfont(const QString& as_fontname, int ai_fontsize,
                                       const QString& as_extent)
{
    if (ToolbarRecord* record = il_ptoolbar())
        settoolbarfont(record, as_fontname, ai_fontsize, il_hbitmap, as_extent);
}

void uo_toolbarutil::of_toolbarshowtext(bool ib_show)
{
    ToolbarRecord* record = il_ptoolbar();
    if (!record)
        return;
    showtoolbartext(record, ib_show);
    if (ib_show)
        of_displayseperator();
    else if (ii_iconsize > 16)
        of_adjusttoolbariconsize();
}

void uo_toolbarutil::of_adjusttoolbariconsize()
{
    ToolbarRecord* record = il_ptoolbar();
    const int s = ii_iconsize;
    if (!record || s < 17)
        return;
    const std::pair<int, int> sizes[] = {{2500, s},     {2504, s},     {2476, s + 7},
                                         {2564, s + 7}, {2480, s + 6}, {2556, s + 6},
                                         {2464, s + 11}, {2468, s + 10}};
    for (const auto& [offset, value] : sizes)
        record->writeByte(offset, quint8(value));

    const QRect rect(0, 0, s + 7, s + 6);
    const auto edgeBitmap = [&](int edge, int flags) {
        QPixmap bitmap(rect.size());
        bitmap.fill(Qt::black);
        QPainter painter(&bitmap);
        drawedge(painter, rect, edge, flags);
        return bitmap;
    };
    record->setBitmap(kFirstEdgeBitmap, edgeBitmap(kRaisedInner, kMiddleOnly));
    record->setBitmap(kSecondEdgeBitmap, edgeBitmap(kSunkenOuter, kAllSidesAndMiddle));
}

void uo_toolbarutil::of_displayseperator()
{
    if (ToolbarRecord* record = il_ptoolbar()) {
        record->writeByte(kFirstSeparator, kSeparatorValue);
        record->writeByte(kSecondSeparator, kSeparatorValue);
    }
}

long uo_toolbarutil::settoolbarfont(ToolbarRecord* record, const QString& face, long size,
                                    const QPixmap& bitmap, const QString& extent)
{
    return setToolbarFont(record, face, size, bitmap, extent);
}

void uo_toolbarutil::drawedge(QPainter& painter, const QRect& rect, int edge, int flags)
{
    drawEdge3d(painter, rect, edge, flags);
}

void uo_toolbarutil::showtoolbartext(ToolbarRecord* record, bool show)
{
    showToolbarText(record, show);
}

} // namespace chrome
