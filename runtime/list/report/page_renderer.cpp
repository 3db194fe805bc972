#include "page_renderer.h"

#include "list/chart/chart_drawing.h"

#include "report_document.h"
#include "single_line_text.h"
#include "text_paint/box_text.h"
#include "text_paint/fitted_font.h"
#include "text_paint/kept_texts.h"
#include "widgets/color_code.h"
#include "widgets/font_faces.h"
#include "widgets/picture_library.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <optional>

namespace rt::list {
namespace {

namespace box_text = rt::text_paint::box_text;
using Kind = ReportPrimitive::Kind;

QColor colorOf(qint64 code, const QColor& fallback)
{
    if (code < 0)
        return fallback;
    const QColor color = rt::widgets::ColorCode(code).color();
    return color.isValid() ? color : fallback;
}

Qt::Alignment horizontalOf(const ReportPrimitive& primitive)
{
    switch (primitive.align) {
    case ReportPrimitive::Align::Left: return Qt::AlignLeft;
    case ReportPrimitive::Align::Right: return Qt::AlignRight;
    case ReportPrimitive::Align::Center: return Qt::AlignHCenter;
    case ReportPrimitive::Align::Justify: return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

Qt::Alignment alignmentOf(const ReportPrimitive& primitive)
{
    return horizontalOf(primitive) | (primitive.wordWrap ? Qt::AlignTop : Qt::AlignVCenter);
}

QString fontKey(const rt::widgets::ControlFont& font)
{
    return font.face + u'/' + QString::number(font.points) + u'/' + QString::number(font.weight) + u'/'
        + QString::number(int(font.italic)) + QString::number(int(font.underline));
}

// One page's drawing state: device scale and the fonts and pictures already made.
class PagePainter {
public:
    PagePainter(QPainter& painter, const ReportDocument& document, double dpiX, double dpiY,
                rt::text_paint::KeptTexts* texts)
        : m_painter(painter), m_document(document), m_texts(texts ? *texts : m_ownTexts), m_dpiY(dpiY)
    {
        const PageGeometry& geometry = document.geometry();
        m_scaleX = geometry.devicePixelsPerUnitX(dpiX);
        m_scaleY = geometry.devicePixelsPerUnitY(dpiY);
        // The thinnest line is a pixel of a 96-dpi screen, however fine the device.
        m_hairline = std::max(dpiX / 96.0, 1.0) * geometry.layoutZoom() / 100.0;
        const QPaintDevice* device = painter.device();
        m_deviceDpiY = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
        const QPaintEngine* engine = painter.paintEngine();
        m_outlines = engine && engine->type() == QPaintEngine::Pdf;
    }

    // Primitives that stay clear of `within` are not drawn.
    void drawOnly(const QRect& within) { m_within = QRectF(within); }

    void draw(const ReportPrimitive& primitive)
    {
        if (m_within && !reaches(primitive))
            return;
        switch (primitive.kind) {
        case Kind::Text: drawText(primitive); break;
        case Kind::Line: drawLine(primitive); break;
        case Kind::Rectangle:
        case Kind::Ellipse: drawShape(primitive); break;
        case Kind::Picture: drawPicture(primitive); break;
        case Kind::Chart:
            if (primitive.chart) {
                drawChart(m_painter, deviceRect(primitive.rect), *primitive.chart);
                m_paintersFont.clear();
            }
            break;
        }
    }

private:
    // Whether what the primitive draws may fall within the part drawn: its box, or its line,
    // widened by its pen and a pixel of antialiasing either side. A chart is always drawn.
    bool reaches(const ReportPrimitive& primitive) const
    {
        QRectF bounds;
        if (primitive.kind == Kind::Chart)
            return true;
        if (primitive.kind == Kind::Line)
            bounds = QRectF(QPointF(primitive.from.x() * m_scaleX, primitive.from.y() * m_scaleY),
                            QPointF(primitive.to.x() * m_scaleX, primitive.to.y() * m_scaleY))
                         .normalized();
        else
            bounds = deviceRect(primitive.rect);
        const double margin = std::max(primitive.penWidth * m_scaleX, m_hairline) + 2;
        return bounds.adjusted(-margin, -margin, margin, margin).intersects(*m_within);
    }

    QRectF deviceRect(const QRect& rect) const
    {
        return QRectF(rect.x() * m_scaleX, rect.y() * m_scaleY, rect.width() * m_scaleX, rect.height() * m_scaleY);
    }

    QPen penOf(const ReportPrimitive& primitive) const
    {
        QPen pen(colorOf(primitive.penColor, Qt::black));
        pen.setWidthF(primitive.penWidth > 0 ? primitive.penWidth * m_scaleX : m_hairline);
        return pen;
    }

    // A declared font as drawn here, and how far its glyphs may be drawn beside their
    // outlines: a bold the face lacks is printed twice, half a line width apart.
    struct PrintFont {
        QFont font;
        double inkSpread = 0;
    };

    const PrintFont& useFont(const rt::widgets::ControlFont& declared)
    {
        const QString key = fontKey(declared);
        auto found = m_fonts.find(key);
        if (found == m_fonts.end()) {
            QFont font = rt::widgets::systemFont(declared);
            // Unhinted, a text keeps its width against its box at every zoom of the preview
            // and on every device: what fits on paper fits on the screen.
            font.setHintingPreference(QFont::PreferNoHinting);
            // Unshaped, every glyph is the one the font's character map gives its character,
            // which is all a PDF's text layer maps back to text: the CJK face's shaping swaps
            // the digits after a Latin letter ("SJ001", "Page 1") for alternates that look
            // the same but would read as nothing when the PDF is searched or copied. The
            // system's scripts need no shaping; Qt still shapes those that do.
            font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
            // Points on paper, scaled by the layout, as the painter's device counts them.
            font.setPointSizeF(std::max(1, declared.points) * m_document.geometry().layoutZoom() / 100.0 * m_dpiY
                               / m_deviceDpiY);
            const double spread = declared.weight > QFont::Normal && m_painter.device()
                ? 2 * QFontMetricsF(font, m_painter.device()).lineWidth()
                : 0;
            found = m_fonts.insert(key, PrintFont{font, spread});
        }
        // Set on the painter only when it changes: a font set anew finds its font engines
        // again for every text laid out in it.
        if (key != m_paintersFont) {
            m_painter.setFont(found->font);
            m_paintersFont = key;
        }
        return *found;
    }

    // The room a line too wide for its area is cut to: half a character short of the area's
    // edge, so that its last character never stands against the text of the next column and
    // reads on into it, whatever the widths of the two.
    double cutWidth(const QFont& font, const QRectF& area) const
    {
        return std::max(0.0, area.width() - font.pointSizeF() * m_deviceDpiY / 72.0 / 2);
    }

    void drawText(const ReportPrimitive& primitive)
    {
        const QRectF rect = deviceRect(primitive.rect);
        if (primitive.fillColor >= 0) {
            const QColor fill = colorOf(primitive.fillColor, Qt::transparent);
            if (fill.alpha() > 0)
                m_painter.fillRect(rect, fill);
        }
        if (!primitive.text.isEmpty()) {
            const PrintFont& font = useFont(primitive.font);
            m_painter.setPen(colorOf(primitive.textColor, Qt::black));
            const QRectF area = PageRenderer::textArea(rect, m_scaleX);
            if (!drawInside(primitive, area, font.inkSpread))
                drawClipped(primitive, font.font, rect, area);
        }
        if (primitive.border != ReportPrimitive::Border::None) {
            m_painter.setPen(penOf(primitive));
            m_painter.setBrush(Qt::NoBrush);
            if (primitive.border == ReportPrimitive::Border::Underline)
                m_painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            else
                m_painter.drawRect(rect);
        }
    }

    // Text is cut at its area as on screen, but a clip costs: on a PDF each is a graphics
    // state of its own, and drawText clips wherever the line is taller or wider than the
    // area, which a CJK font's line always is in the rows it is set in (9 points in 64
    // units). A line whose glyph outlines stay inside the area is drawn from its one layout
    // without a clip, which leaves on the page just what the clip would have left. A slant
    // the face lacks is drawn sheared past the outlines' boxes, so italics are left to the
    // clip, as are underlines, wrapped and justified texts.
    bool drawInside(const ReportPrimitive& primitive, const QRectF& area, double inkSpread)
    {
        if (!m_outlines || primitive.wordWrap || primitive.align == ReportPrimitive::Align::Justify
            || primitive.font.italic || primitive.font.underline)
            return false;
        const SingleLineText line(primitive.text, m_painter, area, horizontalOf(primitive));
        if (!line.isAsDrawn() || !area.contains(line.ink().adjusted(-inkSpread, -inkSpread, inkSpread, inkSpread)))
            return false;
        line.draw(m_painter);
        return true;
    }

    // drawText clips to the area itself where the line does not fit it; a text wider than
    // the area is clipped to its box as well, bar a figure, which is drawn smaller to show
    // whole (drawFigureSmaller). A left-aligned line too wide for its area ends
    // with the last character that fits whole: a glyph cut in half at the edge would run
    // into the text of the next column. On the screen the texts and their measures come from
    // the layouts kept for them, drawn as drawText draws them.
    void drawClipped(const ReportPrimitive& primitive, const QFont& font, const QRectF& rect, const QRectF& area)
    {
        int flags = int(alignmentOf(primitive)) | (primitive.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        const QFontMetricsF metrics(font, m_painter.device());
        if (primitive.wordWrap && fitsBarTheLeading(primitive.text, flags, metrics, font, area))
            flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
        const bool tooWide = box_text::advance(m_texts, m_painter, font, primitive.text) > area.width();
        if (tooWide && !primitive.wordWrap && primitive.isValue && primitive.value.isNumber()) {
            drawFigureSmaller(primitive, font, rect, area, flags);
        } else if (tooWide && !primitive.wordWrap && primitive.align == ReportPrimitive::Align::Left) {
            box_text::draw(m_texts, m_painter, area, flags,
                           box_text::wholeCharactersWithin(m_texts, m_painter, font, primitive.text,
                                                           cutWidth(font, area)));
        } else if (primitive.wordWrap || tooWide) {
            box_text::draw(m_texts, m_painter, area, flags, primitive.text, &rect);
        } else {
            box_text::draw(m_texts, m_painter, area, flags, primitive.text);
        }
    }

    // A figure too wide for its area is drawn whole in a smaller size of its font: cut at an
    // edge it would lose digits and read on as one figure with the one beside it.
    void drawFigureSmaller(const ReportPrimitive& primitive, const QFont& font, const QRectF& rect, const QRectF& area,
                           int flags)
    {
        m_painter.setFont(rt::text_paint::fittedFont(font, primitive.text, area.width(), m_painter.device()));
        box_text::draw(m_texts, m_painter, area, flags, primitive.text, &rect);
        m_painter.setFont(font);
    }

    // Whether the wrapped lines are taller than the area by no more than the face's leading
    // below the last line: the face drawn has more of it than those the layouts were made
    // for, and lines set from the top would lose the foot of the last one. Centred, every
    // line shows whole; a text longer than that keeps its first lines at the top.
    bool fitsBarTheLeading(const QString& text, int flags, const QFontMetricsF& metrics, const QFont& font,
                           const QRectF& area) const
    {
        const double excess = box_text::wrappedHeight(m_texts, m_painter, font, area, flags, text) - area.height();
        const double em = font.pointSizeF() * m_deviceDpiY / 72.0;
        return excess > 0 && excess <= metrics.lineSpacing() - em;
    }

    void drawLine(const ReportPrimitive& primitive)
    {
        m_painter.setPen(penOf(primitive));
        m_painter.drawLine(QPointF(primitive.from.x() * m_scaleX, primitive.from.y() * m_scaleY),
                           QPointF(primitive.to.x() * m_scaleX, primitive.to.y() * m_scaleY));
    }

    void drawShape(const ReportPrimitive& primitive)
    {
        const QRectF rect = deviceRect(primitive.rect);
        m_painter.setPen(penOf(primitive));
        const QColor fill = colorOf(primitive.fillColor, Qt::transparent);
        m_painter.setBrush(fill.alpha() > 0 ? QBrush(fill) : QBrush(Qt::NoBrush));
        if (primitive.kind == Kind::Ellipse)
            m_painter.drawEllipse(rect);
        else
            m_painter.drawRect(rect);
        m_painter.setBrush(Qt::NoBrush);
    }

    void drawPicture(const ReportPrimitive& primitive)
    {
        if (primitive.picture.isEmpty())
            return;
        auto found = m_pictures.find(primitive.picture);
        if (found == m_pictures.end())
            found = m_pictures.insert(primitive.picture, rt::pictures::load(primitive.picture));
        if (!found->isNull())
            m_painter.drawPixmap(deviceRect(primitive.rect), *found, QRectF(found->rect()));
    }

    QPainter& m_painter;
    const ReportDocument& m_document;
    rt::text_paint::KeptTexts m_ownTexts;   // the page's own, where no texts are kept for it
    rt::text_paint::KeptTexts& m_texts;
    double m_dpiY;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_hairline = 1;
    int m_deviceDpiY = 96;
    bool m_outlines = false;   // a PDF: glyphs drawn as their outlines, clips kept in the file
    QHash<QString, PrintFont> m_fonts;
    QString m_paintersFont;   // the key of the font set on the painter, empty before the first
    QHash<QString, QPixmap> m_pictures;
    std::optional<QRectF> m_within;   // the part of the sheet drawn, where not all of it
};

} // namespace

QRectF PageRenderer::textArea(const QRectF& box, double devicePixelsPerUnitX)
{
    // A pixel of the screen is 32 / 7 units across (ui/units.h).
    const double padding = std::min(devicePixelsPerUnitX * 32.0 / 7.0, box.width() / 4);
    return box.adjusted(padding, 0, -padding, 0);
}

void PageRenderer::render(QPainter& painter, const ReportDocument& document, const ReportPage& page, double dotsPerInchX,
                          double dotsPerInchY, const QRect* within, rt::text_paint::KeptTexts* texts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PagePainter pagePainter(painter, document, dotsPerInchX, dotsPerInchY, texts);
    if (within) {
        painter.setClipRect(*within, Qt::IntersectClip);
        pagePainter.drawOnly(*within);
    }
    for (const ReportPrimitive& primitive : page.primitives)
        pagePainter.draw(primitive);
    painter.restore();
}

} // namespace rt::list
