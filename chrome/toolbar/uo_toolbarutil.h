#pragma once

#include "toolbar_record.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QPainter;
class QRect;

namespace rt {
class Window;
}

namespace chrome {

class uo_toolbar;

// The version of the window runtime the tool-bar text service is made for.
inline constexpr int kWindowRuntimeMajorVersion = 9;

// Adjusts the fixed tool bar of a frame (our uo_toolbar standing directly on the frame's client
// area): its captions' font, whether its buttons show their texts, and the size values and
// edge bitmaps of its record for icons larger than 16 pixels. Detached until of_inittoolbar
// finds a tool bar; while detached every other operation does nothing. Shows nothing, logs
// nothing. One descendant per runtime version (uo_toolbarutil6 … 9) names the class of tool
// bar it looks for; f_create_toolbarutil makes the right one.
class uo_toolbarutil : public QObject {
    Q_OBJECT

public:
    uo_toolbarutil();
    ~uo_toolbarutil() override;

    // True when a tool bar was found. An icon size above 16 also makes a square bitmap of that
    // size for the font operation and becomes the size the record is adjusted to.
    bool of_inittoolbar(rt::Window* aw_frame, int ai_size);
    void of_settoolbarfont(const QString& as_fontname, int ai_fontsize, const QString& as_extent);
    void of_toolbarshowtext(bool ib_show);

    // The record of the attached tool bar; null while none is attached (or it has gone).
    ToolbarRecord* il_ptoolbar() const;

    QPixmap il_hbitmap;
    QPointer<uo_toolbar> il_hwndtoolbar;
    QPointer<rt::Window> il_hframe;
    QString is_toolclassname;
    int ii_iconsize = 16;

protected:
    // The window runtime's three tool-bar operations, bound per version.
    virtual long settoolbarfont(ToolbarRecord* record, const QString& face, long size,
                                const QPixmap& bitmap, const QString& extent);
    virtual void drawedge(QPainter& painter, const QRect& rect, int edge, int flags);
    virtual void showtoolbartext(ToolbarRecord* record, bool show);

private:
    void of_adjusttoolbariconsize();
    void of_displayseperator();
};

} // namespace chrome
