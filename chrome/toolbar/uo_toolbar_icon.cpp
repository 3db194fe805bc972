#include "uo_toolbar_icon.h"

#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "widgets/color_code.h"
#include "widgets/picture_library.h"
#include "widgets/picture_name.h"
#include "widgets/stock_icon_painter.h"

#include <QBitmap>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace chrome {
namespace {

constexpr int kBitmapIconSize = 16;

// A bitmap made into an icon: the mask colour transparent, then 16 × 16.
QPixmap bitmapIcon(const QPixmap& bitmap, long maskColor)
{
    QPixmap icon = bitmap;
    if (maskColor >= 0) {
        const QColor mask(int(maskColor & 0xff), int((maskColor >> 8) & 0xff),
                          int((maskColor >> 16) & 0xff));
        icon.setMask(bitmap.createMaskFromColor(mask, Qt::MaskInColor));
    }
    return icon.scaled(kBitmapIconSize, kBitmapIconSize, Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

} // namespace

uo_toolbar_icon::uo_toolbar_icon(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("uo_ico"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    rt::layout::resize(this, 96, 72);
}

void uo_toolbar_icon::constructor()
{
    rt::layout::resize(this, rt::units::xFromPixels(size), rt::units::yFromPixels(size));
}

void uo_toolbar_icon::of_loadicon(const QString& asiconname)
{
    if (asiconname.right(3).toUpper() == QLatin1String("ICO")) {
        iconhandle = rt::pictures::load(asiconname);
        update();
        return;
    }
    int kind = -1;
    const long id = of_getstockicon(asiconname, kind);
    if (id > 0 && kind == 0) {
        const QPixmap bitmap = rt::pictures::load(asiconname);
        iconhandle = bitmapIcon(bitmap, of_getmaskcolor(bitmap));
    } else if (id > 0 && kind == 1) {
        iconhandle = rt::pictures::load(asiconname);
    }
    update();
}

void uo_toolbar_icon::of_loadicon1(const QString& ls_filename, int li_index, long ll_size)
{
    size = int(ll_size);
    QImageReader reader(ls_filename);
    iconhandle = QPixmap();
    if (li_index >= 0 && (li_index == 0 || reader.jumpToImage(li_index))) {
        const QImage image = reader.read();
        if (!image.isNull())
            iconhandle = QPixmap::fromImage(image);
    }
    update();
}

void uo_toolbar_icon::of_setparent(QWidget* asuserobject)
{
    if (!asuserobject)
        return;
    const QPoint at = pos();
    setParent(asuserobject);
    move(at);
    show();
}

long uo_toolbar_icon::of_getstockicon(const QString& as_stockbitmap, int& ai_imagetype) const
{
    const QString name = rt::pictures::normalisedName(as_stockbitmap);
    if (name.isEmpty())
        return -1;
    if (rt::pictures::PictureLibrary(QDir::currentPath()).originalPath(name)) {
        ai_imagetype = 0;
        return 1;
    }
    ai_imagetype = 1;
    if (!rt::pictures::isStockName(name))
        return 0;
    const QStringList stock = rt::pictures::knownStockNames();
    for (int i = 0; i < stock.size(); ++i)
        if (stock[i].compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

long uo_toolbar_icon::of_getmaskcolor(const QPixmap& bitmap)
{
    if (bitmap.isNull())
        return -1;
    const QColor corner = bitmap.toImage().pixelColor(0, 0);
    return long(rt::widgets::rgb(corner.red(), corner.green(), corner.blue()));
}

void uo_toolbar_icon::of_paint()
{
    update();
}

void uo_toolbar_icon::setBackColor(qint64 color)
{
    m_backcolor = color;
    update();
}

void uo_toolbar_icon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), rt::widgets::ColorCode(m_backcolor).color(palette()));
    if (iconhandle.isNull())
        return;
    if (ib_enabled) {
        painter.drawPixmap(QRect(0, 0, size, size), iconhandle);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    const QPixmap greyed = style()->generatedIconPixmap(QIcon::Disabled, iconhandle, &option);
    painter.drawPixmap(QPoint(0, 0), greyed);
}

} // namespace chrome
