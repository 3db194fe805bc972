#include "heading_pictures.h"

#include "view_layout.h"

#include "list/instance/list_instance.h"
#include "list/props/list_properties.h"
#include "widgets/picture_library.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>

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

HeadingPictures::HeadingPictures(const ListInstance& instance, const ViewLayout& layout, QHeaderView& headings)
    : QWidget(headings.viewport()), m_instance(&instance), m_layout(&layout), m_headings(&headings)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    headings.viewport()->installEventFilter(this);
    connect(&headings, &QHeaderView::sectionResized, this, [this] { update(); });
    connect(&headings, &QHeaderView::geometriesChanged, this, [this] { update(); });
    setGeometry(headings.viewport()->rect());
    show();
}

std::vector<HeadingPictures::Placed> HeadingPictures::placed() const
{
    std::vector<Placed> pictures;
    if (!m_headings || !m_instance->store())
        return pictures;
    const ListProperties& properties = m_instance->properties();
    for (const QString& name : properties.objectNames()) {
        const std::optional<ListProperties::Object> object = properties.object(name);
        if (!object || !isForegroundPicture(properties, *object))
            continue;
        if (properties.attribute(*object, u"visible").value_or(QStringLiteral("1")).trimmed() == u"0")
            continue;
        const int x = wholeValue(*m_instance, name, "x");
        const auto& cells = m_layout->cells();
        for (int cell = 0; cell < int(cells.size()); ++cell) {
            const UnitRect& column = cells[cell].rect;
            if (m_headings->isSectionHidden(cell) || x < column.x || x >= column.x + column.width)
                continue;
            const int right = m_headings->sectionViewportPosition(cell) + m_headings->sectionSize(cell);
            const int left = right - m_layout->xToPixels(column.x + column.width - x);
            const QRect rect(left, m_layout->yToPixels(wholeValue(*m_instance, name, "y")),
                             m_layout->xToPixels(wholeValue(*m_instance, name, "width")),
                             m_layout->yToPixels(wholeValue(*m_instance, name, "height")));
            pictures.push_back({name, properties.attribute(*object, u"filename").value_or(QString()), rect});
            break;
        }
    }
    return pictures;
}

QRect HeadingPictures::pictureRect(QStringView name) const
{
    for (const Placed& picture : placed())
        if (picture.name.compare(name, Qt::CaseInsensitive) == 0)
            return picture.rect;
    return {};
}

void HeadingPictures::refresh()
{
    update();
}

void HeadingPictures::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Placed& picture : placed()) {
        const QPixmap pixmap = rt::pictures::load(picture.file);
        if (pixmap.isNull() || picture.rect.isEmpty())
            continue;
        // The picture keeps its proportions, centred in the place the layout gives it.
        const QSize size = pixmap.size().scaled(picture.rect.size(), Qt::KeepAspectRatio);
        const QRect target(picture.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
        painter.drawPixmap(target, pixmap);
    }
}

bool HeadingPictures::eventFilter(QObject* watched, QEvent* event)
{
    if (m_headings && watched == m_headings->viewport() && event->type() == QEvent::Resize) {
        setGeometry(m_headings->viewport()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

bool changesOnlyForegroundPictures(const ListProperties& properties, const ViewLayout& layout,
                                   const QStringList& objects)
{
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
        if (shown && !(shown->kind == u"picture" && shown->band == u"foreground"))
            return false;
    }
    return true;
}

} // namespace rt::list
