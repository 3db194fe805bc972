#include "picture_control.h"

#include "mouse_event_reporter.h"
#include "picture_library.h"
#include "ui/unit_geometry.h"

#include <QPaintEvent>
#include <QPainter>

namespace rt::widgets {

PictureControl::PictureControl(const QString& name, const QString& pictureName,
                               const UnitRect& rect, QWidget* parent)
    : QWidget(parent), m_mouse(new MouseEventReporter(*this))
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
    setPictureName(pictureName);
    connect(m_mouse, &MouseEventReporter::clicked, this, &PictureControl::clicked);
    connect(m_mouse, &MouseEventReporter::leftDoubleClicked, this, &PictureControl::doubleClicked);
}

void PictureControl::setPictureName(const QString& pictureName)
{
    m_pictureName = pictureName;
    showPicture(loadShown());
}

// A stretched picture that the program draws is drawn at the control's size, so an
// icon stays sharp; a picture file comes at its own size and is stretched in painting.
QPixmap PictureControl::loadShown() const
{
    return rt::pictures::load(m_pictureName, m_originalSize ? QSize() : size());
}

void PictureControl::setPictureData(const QByteArray& data)
{
    m_pictureName.clear();
    QPixmap picture;
    picture.loadFromData(data);
    showPicture(picture);
}

void PictureControl::setOriginalSize(bool originalSize)
{
    m_originalSize = originalSize;
    showPicture(m_pictureName.isEmpty() ? m_picture : loadShown());
}

// A control of original size takes its picture's size when the picture is set; resized
// after that (a banner widened with its window), it stretches the picture as any other.
void PictureControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_pictureName.isEmpty() && m_picture.size() != size())
        m_picture = rt::pictures::load(m_pictureName, size());
}

void PictureControl::showPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (m_originalSize && !m_picture.isNull())
        resize(m_picture.size());
    update();
}

namespace {

// Qt's raster engine hands a copy of more than 96 lines to its thread pool, 64 lines to a
// thread; in bands of 64 lines it copies them on this thread, pixel for pixel the same.
constexpr int kBandLines = 64;

void drawUnscaledInBands(QPainter& painter, const QPixmap& picture, const QRect& area)
{
    for (int top = area.top(); top <= area.bottom(); top += kBandLines) {
        const QRect band(area.left(), top, area.width(), qMin(kBandLines, area.bottom() + 1 - top));
        painter.drawPixmap(band.topLeft(), picture, band);
    }
}

} // namespace

void PictureControl::setBorder(bool border)
{
    m_border = border;
    update();
}

void PictureControl::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull() && !m_border)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull() && m_picture.size() == size() && m_picture.devicePixelRatio() == 1 && devicePixelRatio() == 1)
        drawUnscaledInBands(painter, m_picture, event->rect() & rect());
    else if (!m_picture.isNull())
        painter.drawPixmap(rect(), m_picture);
    if (m_border) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace rt::widgets
