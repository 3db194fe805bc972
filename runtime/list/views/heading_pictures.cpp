/*
 * Draws the foreground band's pictures as a transparent layer over a host widget, either a grid's
 * headings or a header band. The two factory functions differ in the placement function they
 * supply, which turns layout units into host pixels, and in the signals that trigger a repaint.
 * placed() reads the properties anew for painting and for pictureRect(); only the list of picture
 * names is cached, until refresh() drops it.
 */
#include "heading_pictures.h"

#include "view_layout.h"

#include "list/instance/list_instance.h"
#include "list/props/list_properties.h"
#include "widgets/picture_library.h"

#include <QEvent>
#include <QMoveEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace rt::list {
namespace {

bool isForegroundPicture(const ListProperties& properties, const ListProperties::Object& object)
{
    return object.kind == ObjectKind::Picture && properties.band(object) == u"foreground";
}

int wholeValue(const ListInstance& instance, const QString& object, const char* property)
{
    return int(instance.propertyValue(object, QString::fromLatin1(property), 0).toInteger());
}

} // namespace

// The host owns this widget as its child. The instance is held by plain pointer and has to outlive
// it.
HeadingPictures::HeadingPictures(const ListInstance& instance, QWidget& host, Placement placement)
    : QWidget(&host), m_instance(&instance), m_host(&host), m_placement(std::move(placement))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    host.installEventFilter(this);
    setGeometry(host.rect());
    show();
}

HeadingPictures* HeadingPictures::overHeadings(const ListInstance& instance, const ViewLayout& layout,
                                               QHeaderView& headings)
{
    // The header is watched through a QPointer, so a placement asked for after it has gone yields
    // an empty rectangle. The layout is captured by reference and has to stay alive as long as the
    // pictures are placed.
    QPointer<QHeaderView> shown(&headings);
    auto* pictures = new HeadingPictures(instance, *headings.viewport(), [shown, &layout](const UnitRect& picture) {
        const auto& cells = layout.cells();
        for (int cell = 0; shown && cell < int(cells.size()); ++cell) {
            const UnitRect& column = cells[cell].rect;
            if (shown->isSectionHidden(cell) || picture.x < column.x || picture.x >= column.x + column.width)
                continue;
            // The distance is measured from the right edge. At one pixel per unit, a picture at x
            // 90 in a column 100 wide stands 10 from the edge; with the section widened to 150 and
            // starting at 0, it is drawn at 140.
            const int right = shown->sectionViewportPosition(cell) + shown->sectionSize(cell);
            return QRect(right - layout.xToPixels(column.x + column.width - picture.x), layout.yToPixels(picture.y),
                         layout.xToPixels(picture.width), layout.yToPixels(picture.height));
        }
        // A picture whose x falls in no visible column is not shown.
        return QRect();
    });
    // `pictures` is the context of the connection, so Qt drops it when the widget is destroyed and
    // the captured pointer is not used afterwards.
    connect(&headings, &QHeaderView::sectionResized, pictures, [pictures] { pictures->update(); });
    connect(&headings, &QHeaderView::geometriesChanged, pictures, [pictures] { pictures->update(); });
    return pictures;
}

HeadingPictures* HeadingPictures::overHeaderBand(const ListInstance& instance, const ViewLayout& layout,
                                                 QWidget& header, QScrollBar& sideways)
{
    QPointer<QScrollBar> scroll(&sideways);
    auto* pictures = new HeadingPictures(instance, header, [scroll, &layout](const UnitRect& picture) {
        // A scroll value of 30 moves the picture 30 pixels to the left, and the value is read at
        // each placement.
        return layout.toPixels(picture).translated(scroll ? -scroll->value() : 0, 0);
    });
    connect(&sideways, &QScrollBar::valueChanged, pictures, [pictures] { pictures->update(); });
    return pictures;
}

const QStringList& HeadingPictures::pictureNames() const
{
    // The names are collected on first use, because going through all the objects at every repaint
    // would be needless work.
    if (!m_names) {
        const ListProperties& properties = m_instance->properties();
        m_names.emplace();
        for (const QString& name : properties.objectNames()) {
            const std::optional<ListProperties::Object> object = properties.object(name);
            if (object && isForegroundPicture(properties, *object))
                m_names->append(name);
        }
    }
    return *m_names;
}

std::vector<HeadingPictures::Placed> HeadingPictures::placed() const
{
    std::vector<Placed> pictures;
    if (!m_host || !m_instance->store())
        return pictures;
    const ListProperties& properties = m_instance->properties();
    for (const QString& name : pictureNames()) {
        const std::optional<ListProperties::Object> object = properties.object(name);
        // The cached name may outlast its object, or the object may have left the foreground band,
        // so both are checked again.
        if (!object || !isForegroundPicture(properties, *object))
            continue;
        // A missing attribute counts as visible, and only the text "0", blanks around it ignored,
        // hides the picture.
        if (properties.attribute(*object, u"visible").value_or(QStringLiteral("1")).trimmed() == u"0")
            continue;
        const UnitRect place{wholeValue(*m_instance, name, "x"), wholeValue(*m_instance, name, "y"),
                             wholeValue(*m_instance, name, "width"), wholeValue(*m_instance, name, "height")};
        const QRect rect = m_placement(place);
        if (!rect.isEmpty())
            pictures.push_back({name, properties.attribute(*object, u"filename").value_or(QString()), rect});
    }
    return pictures;
}

// The answer comes from placement alone: a picture whose file cannot be loaded still has a
// rectangle here, though nothing is painted.
QRect HeadingPictures::pictureRect(QStringView name) const
{
    for (const Placed& picture : placed())
        if (picture.name.compare(name, Qt::CaseInsensitive) == 0)
            return picture.rect;
    return {};
}

// Needed after pictures are created or destroyed, since a new one stays unknown while the old
// names are cached. A changed place or file needs just the repaint.
void HeadingPictures::refresh()
{
    m_names.reset();
    update();
}

void HeadingPictures::showAgain()
{
    // A layout is kept, and shown again, only over the properties its definition defines:
    // the pictures are those it was kept with.
    if (m_host)
        setGeometry(m_host->rect());
    show();
    raise();
}

void HeadingPictures::paintEvent(QPaintEvent*)
{
    const std::vector<Placed> pictures = placed();
    if (pictures.empty())
        return;
    QPainter painter(this);
    for (const Placed& picture : pictures) {
        // An image that does not load is skipped, and the remaining pictures are still drawn.
        const QPixmap pixmap = rt::pictures::load(picture.file);
        if (pixmap.isNull() || picture.rect.isEmpty())
            continue;
        // The picture keeps its proportions, centred in the place the layout gives it.
        const QSize size = pixmap.size().scaled(picture.rect.size(), Qt::KeepAspectRatio);
        const QRect target(picture.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
        painter.drawPixmap(target, pixmap);
    }
}

// The move back to the origin enters this handler again, where the check fails and the recursion
// stops.
void HeadingPictures::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A header scrolls its viewport's children along with its sections; the pictures find their
    // places from the sections themselves, so they stay over the whole viewport.
    if (pos() != QPoint(0, 0))
        move(0, 0);
    update();
}

// The resize is only observed; the event still goes on to the host.
bool HeadingPictures::eventFilter(QObject* watched, QEvent* event)
{
    if (m_host && watched == m_host && event->type() == QEvent::Resize) {
        setGeometry(m_host->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

// Objects that still exist are judged by their current properties, destroyed ones by what the
// layout last held. One other object is enough for false: a changed arrow together with a changed
// column does not qualify.
bool changesOnlyForegroundPictures(const ListProperties& properties, const ViewLayout& layout,
                                   const QStringList& objects)
{
    // An empty list says nothing about what changed, so it is not taken as a change of pictures
    // alone.
    if (objects.isEmpty())
        return false;
    for (const QString& name : objects) {
        if (name.compare(u"datawindow", Qt::CaseInsensitive) == 0)
            return false;
        if (const std::optional<ListProperties::Object> object = properties.object(name)) {
            if (!isForegroundPicture(properties, *object))
                return false;
            continue;
        }
        // Destroyed: it may only have been a picture of the foreground band.
        const ViewObject* shown = layout.object(name);
        // A name unknown to both the properties and the layout does not count against the result.
        if (shown && !(shown->kind == u"picture" && shown->band == u"foreground"))
            return false;
    }
    return true;
}

} // namespace rt::list
