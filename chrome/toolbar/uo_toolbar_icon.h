#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace chrome {

// The picture of a tool-bar button: one icon painted at the control's top-left corner, at
// `size` × `size` pixels, or greyed at the icon's own size. The control takes no mouse input,
// so the pointer over it belongs to the button.
//
// A name ending in "ico" (any case) is an icon file, looked up like every picture of the
// program (working folder, then the pictures the program carries, else a drawn stand-in). Any
// other name is a stock picture of the window runtime ("Help!") or a bitmap that the program
// carries, which becomes a 16 × 16 icon with the colour of its top-left pixel masked out.
class uo_toolbar_icon : public QWidget {
    Q_OBJECT

public:
    explicit uo_toolbar_icon(QWidget* parent = nullptr);

    // Sizes the control to `size` pixels each way.
    void constructor();

    void of_loadicon(const QString& asiconname);
    // Sets `size` and takes picture number `li_index` (from 0) of the file; none when the file
    // holds no such picture.
    void of_loadicon1(const QString& ls_filename, int li_index, long ll_size);
    // Moves the control onto another control or window.
    void of_setparent(QWidget* asuserobject);
    // Shows the icon again in the state `ib_enabled` asks for.
    void of_paint();
    // The identifier of the picture named `as_stockbitmap` (below 1 when there is none) and its
    // kind in `ai_imagetype`: 0 a bitmap, 1 an icon. An empty name gives -1 and leaves the kind.
    long of_getstockicon(const QString& as_stockbitmap, int& ai_imagetype) const;
    // The colour long of the top-left pixel, or -1 for a null picture.
    static long of_getmaskcolor(const QPixmap& bitmap);

    void setBackColor(qint64 color);
    qint64 backcolor() const { return m_backcolor; }

    bool ib_enabled = true;
    // The icon held; a null pixmap is none.
    QPixmap iconhandle;
    int size = 32;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_backcolor = 134217748;
};

} // namespace chrome
