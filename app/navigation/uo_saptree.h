#pragma once

#include "outline_rows.h"

#include "list/views/list_control.h"

namespace rt {
class FrameWindow;
}

namespace app {

// The navigation tree at the frame's left edge: the stored rows of d_dir_tree, one per
// business area and a last one that closes the frame. A click on an area's caption closes the
// frame's active sheet and opens the area's page as the new sheet; the row of the page opened
// last shows the current look (move "1"), the caption under the pointer the pointer look
// (move ""), every other row the normal look (move null).
//
// The tree works on the window that holds it, which must be a frame: it asks it for its
// active sheet, opens the pages in it and closes it from the "quit" row.
class uo_saptree : public rt::list::ListControl {
    Q_OBJECT

public:
    static constexpr rt::UnitRect kDefaultRect{0, 0, 887, 1760};
    static constexpr int kCurrentRowOfSalesPage = 4;

    explicit uo_saptree(const QString& name = QStringLiteral("uo_saptree"), const rt::UnitRect& rect = kDefaultRect,
                        QWidget* parent = nullptr);
    // The tree over another definition of the program with the columns of d_dir_tree.
    uo_saptree(const QString& name, const rt::UnitRect& rect, const QString& dataObject, QWidget* parent = nullptr);

    // Marks `row` as the row of the page opened last; every other row turns normal. The frame
    // calls it with kCurrentRowOfSalesPage after it opened the sales page at start.
    void markCurrentRow(int row);
    void setVScrollBar(bool shown);

    int wf_expand_row(int row);
    int wf_collapse_rows(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void constructor();
    long clicked();
    void openPage(const QString& windowName);
    void pointerMoved(int row, bool overCaption);
    void watchPointer(QWidget* widget);
    // The row whose band holds the point (this control's pixels), 0 for none.
    int rowAt(const QPoint& point) const;
    rt::FrameWindow* frame() const;
};

} // namespace app
