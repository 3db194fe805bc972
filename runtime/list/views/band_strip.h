#pragma once

#include <QWidget>

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace rt::list {

class FramedLabel;
class ListStore;
class ViewLayout;
struct ViewObject;

// The objects of bands shown once rather than per row (the summary and footer under a
// grid, the header above a form): texts, computed fields and columns, read for the last
// row (totals "for all" read the same on every row), and lines, rectangles and ellipses.
// It shows them at their layout places, or where `placement` puts them (a grid lines them
// up under the columns they stand under).
// A group's header or trailer between the rows reads the row it is drawn for instead.
class BandStrip : public QWidget {
    Q_OBJECT

public:
    using Placement = std::function<QRect(const ViewObject& object, const QRect& laidOut)>;
    using Choice = std::function<bool(const ViewObject& object)>;

    // With `shows`, only the objects it chooses are shown.
    BandStrip(const ListStore& store, const ViewLayout& layout, const QStringList& bands, QWidget* parent = nullptr,
              const Choice& shows = {});

    bool isEmpty() const { return m_shown.empty(); }
    // The strip's height: its bands' heights one under another.
    int stripHeight() const { return m_height; }
    void setPlacement(Placement placement);
    // Reads row `row` from now on; 0 reads the last row.
    void setRow(int row);
    // The values and texts again.
    void refresh();
    // The values and texts again once the events queued now are handled, or before the strip
    // is painted or an object's place read, whichever comes first: a run of writes into the rows
    // reads the strip's totals once. A strip hidden (kept for another layout) waits until it
    // is refreshed.
    void refreshLater();
    void refreshIfStale();
    // The places again (a grid scrolled sideways or a column resized).
    void place();
    QRect objectRect(QStringView name) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        const ViewObject* object;
        QWidget* widget;
        FramedLabel* label;         // none for a shape
        int bandTop;                // pixels from the strip's top to the object's band
    };
    QString textOf(const ViewObject& object, int row) const;
    int shownRow() const;

    const ListStore* m_store;
    const ViewLayout* m_layout;
    std::vector<Shown> m_shown;
    Placement m_placement;
    int m_height = 0;
    int m_row = 0;
    bool m_stale = false;
};

} // namespace rt::list
