#pragma once

#include <QPointer>
#include <QRect>
#include <QStringView>
#include <QWidget>

#include <vector>

class QHeaderView;

namespace rt::list {

class ViewLayout;
struct ViewObject;

// The texts of a grid's header band that stand in its row of headings but head no one column,
// such as a text over a run of columns ("of which, by department" over the departments'
// headings): drawn over the headings at their layout place, as the headings themselves are
// drawn (the heading's section, the text's own font and alignment, lines as the text breaks
// them). Across, each edge stays where the layout puts it in the column it falls in, so the
// text follows the columns as the operator widens or scrolls them; down, it takes its share of
// the heading row, as a heading does.
class HeadingBandTexts : public QWidget {
    Q_OBJECT

public:
    HeadingBandTexts(const ViewLayout& layout, QHeaderView& headings);

    void setLayout(const ViewLayout& layout);
    // Where the text shows, in the pixels of the headings' viewport; empty when it is not shown.
    QRect textRect(QStringView name) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        const ViewObject* text;
        QRect rect;
    };
    std::vector<Placed> placed() const;
    // The viewport x of layout x `x`, within the column it falls in; `rightEdge`: the column that
    // ends there holds it.
    int xAt(int x, bool rightEdge) const;

    const ViewLayout* m_layout;
    QPointer<QHeaderView> m_headings;
};

// True when `object` is a text of the header band that stands in the row of headings (not
// wholly above it, as a title does) and is the heading of no cell.
bool isHeadingBandText(const ViewLayout& layout, const ViewObject& object);

} // namespace rt::list
