#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace chrome {

// A tooltip service over Qt's tooltips: controls register themselves as tools, each with an id
// and a tip text, and the service shows the text of the tool under the pointer. Tools are only
// added, never removed (a control that goes away takes its tools with it); ids are 1, 2, 3, …
// in the order of registration, unique for the life of the service whatever control they
// belong to.
//
// A tool covers the control's area as it was at registration, in pixels, until updatetiprect
// gives it another. When one control holds several tools over the same point, the one
// registered last is the one shown: a control that registers again with a new text shows the
// new text. An empty text shows no tip, and neither does a disabled control.
class nvo_tooltips : public QObject {
    Q_OBJECT

public:
    // Tool flags of addtool.
    static constexpr int ttf_centertip = 2;
    static constexpr int ttf_rtlreading = 4;
    static constexpr int ttf_subclass = 16;
    static constexpr int ttf_track = 32;     // shown only while tracking is on (settrack)
    static constexpr int ttf_absolute = 128;
    static constexpr int ttf_transparent = 256;
    static constexpr int ttf_di_setitem = -32768;

    // A tip text keeps its first 80 bytes (GBK) when registered, 255 when changed.
    static constexpr int kAddedTextBytes = 80;
    static constexpr int kChangedTextBytes = 255;

    struct Tool {
        QPointer<QWidget> window;
        long uid = 0;
        int flags = 0;
        QRect rect;       // pixels of the control
        QString text;
    };

    explicit nvo_tooltips(QObject* parent = nullptr);
    ~nvo_tooltips() override;

    // Registers the whole area of `object` as a tool with the text: the tool's id, or -1 for a
    // missing control (no id is used up then).
    int addtool(QWidget* object, const QString& tiptext, int flags);
    // Hands the control the pointer position of a mouse move over `object` (pixels of the
    // control): a tip shown for `object` is hidden when the pointer has left its tool.
    void relaymsg(QWidget* object, const QPoint& position);
    void settiptext(QWidget* object, long uid, const QString& tiptext);
    void updatetiprect(QWidget* object, long uid, long left, long top, long right, long bottom);
    // Tracking shows the tool's tip at the point of settipposition (screen pixels) until it is
    // switched off.
    void settrack(QWidget* object, int uid, bool status);
    void settipposition(int x, int y);
    void setfont(const QFont& hfont);

    // The id the next registered tool receives.
    long toolid = 1;

    const Tool* tool(const QWidget* object, long uid) const;
    // The text shown for a pointer at `position` (pixels of `object`): empty for none.
    QString tipTextAt(const QWidget* object, const QPoint& position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tool* findTool(const QWidget* object, long uid);
    const Tool* toolAt(const QWidget* object, const QPoint& position) const;
    void showTracked();

    std::vector<Tool> m_tools;
    QPointer<QWidget> m_shownFor;
    QRect m_shownRect;
    long m_trackedUid = 0;
    QPointer<QWidget> m_trackedWindow;
    QPoint m_trackPosition;
};

} // namespace chrome
