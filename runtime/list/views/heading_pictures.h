#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>

#include "ui/unit_rect.h"

#include <functional>
#include <optional>
#include <vector>

class QHeaderView;
class QScrollBar;

namespace rt::list {

class ListInstance;
class ListProperties;
class ViewLayout;

// The pictures of a list's foreground band that stand over its headings, such as the arrow a
// list puts at the right end of the heading it sorts by. Over a grid each is drawn in the
// heading of the column its x falls in, as far from that heading's right edge as the layout
// puts it from the column's right edge, so it stays at the edge when the operator widens or
// scrolls the column; over the header band of a form or tabular list at its layout place,
// moving sideways with the rows. The pictures are read from the list's properties whenever
// they are drawn, so a Modify of such pictures alone needs no new layout (see
// changesOnlyForegroundPictures).
class HeadingPictures : public QWidget {
    Q_OBJECT

public:
    // Where a picture of that place in layout units shows in the host's pixels; empty: not shown.
    using Placement = std::function<QRect(const UnitRect& picture)>;

    static HeadingPictures* overHeadings(const ListInstance& instance, const ViewLayout& layout, QHeaderView& headings);
    static HeadingPictures* overHeaderBand(const ListInstance& instance, const ViewLayout& layout, QWidget& header,
                                           QScrollBar& sideways);

    // Where the picture shows, in the pixels of the widget it is drawn over; empty when it is not shown.
    QRect pictureRect(QStringView name) const;
    void refresh();
    // Shows again, over the whole of the host, pictures hidden while their layout was kept
    // (over the same properties as when it was kept).
    void showAgain();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeadingPictures(const ListInstance& instance, QWidget& host, Placement placement);

    struct Placed {
        QString name;
        QString file;
        QRect rect;
    };
    std::vector<Placed> placed() const;
    const QStringList& pictureNames() const;

    const ListInstance* m_instance;
    QPointer<QWidget> m_host;
    Placement m_placement;
    // The names of the foreground band's pictures, found again after refresh(): only a Modify
    // of such pictures alone changes them while these pictures stand.
    mutable std::optional<QStringList> m_names;
};

// True when the objects a Modify changed are all pictures of the foreground band (created,
// changed or destroyed): nothing else of the layout changed.
bool changesOnlyForegroundPictures(const ListProperties& properties, const ViewLayout& layout,
                                   const QStringList& objects);

} // namespace rt::list
