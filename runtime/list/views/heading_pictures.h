#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>

#include <vector>

class QHeaderView;

namespace rt::list {

class ListInstance;
class ListProperties;
class ViewLayout;

// The pictures of a grid's foreground band that stand in its heading row, such as the arrow
// a list puts at the right end of the heading it sorts by. Each is drawn over the heading of
// the column its x falls in, as far from that heading's right edge as the layout puts it from
// the column's right edge, so it stays at the edge when the operator widens or scrolls the
// column. The pictures are read from the list's properties whenever they are drawn, so a
// Modify of such pictures alone needs no new layout (see changesOnlyForegroundPictures).
class HeadingPictures : public QWidget {
    Q_OBJECT

public:
    HeadingPictures(const ListInstance& instance, const ViewLayout& layout, QHeaderView& headings);

    // Where the picture shows, in the pixels of the headings' viewport; empty when it is not shown.
    QRect pictureRect(QStringView name) const;
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QString name;
        QString file;
        QRect rect;
    };
    std::vector<Placed> placed() const;

    const ListInstance* m_instance;
    const ViewLayout* m_layout;
    QPointer<QHeaderView> m_headings;
};

// True when the objects a Modify changed are all pictures of the foreground band (created,
// changed or destroyed): nothing else of the layout changed.
bool changesOnlyForegroundPictures(const ListProperties& properties, const ViewLayout& layout,
                                   const QStringList& objects);

} // namespace rt::list
