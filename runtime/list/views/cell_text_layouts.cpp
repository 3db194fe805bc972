#include "cell_text_layouts.h"

#include "text_paint/ink.h"
#include "text_paint/kept_texts.h"
#include "text_paint/text_layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

#include <cmath>

namespace rt::list {
namespace {

using rt::text_paint::KeptText;
using rt::text_paint::KeptTextKey;
using rt::text_paint::KeptTexts;

// The text laid out on one line of `width` pixels, as an item view lays out an unwrapped text,
// elided at its end where it does not fit.
KeptText layOutCell(const QString& text, const QFont& font, int width, Qt::Alignment alignment,
                    Qt::TextElideMode elideMode, rt::text_paint::GreyFonts& greyFonts)
{
    rt::text_paint::LineSetting setting;
    setting.wrap = QTextOption::ManualWrap;
    setting.alignment = QStyle::visualAlignment(Qt::LeftToRight, alignment);
    setting.lineWidth = width;
    KeptText kept(rt::text_paint::layOutText(text, font, setting));
    kept.height = std::ceil(kept.layout->boundingRect().height());
    if (kept.layout->lineCount() == 1 && kept.layout->lineAt(0).naturalTextWidth() > width) {
        const QString elided = QFontMetrics(font).elidedText(text, elideMode, width);
        kept.layout = rt::text_paint::layOutText(elided, font, setting).layout;
    }
    kept.ink = rt::text_paint::knownInkOf(*kept.layout, font, greyFonts);
    return kept;
}

// The styles whose item panel, unselected, is its background brush and nothing more.
bool fillsPlainPanels(const QStyle& style)
{
    const QString name = style.name();
    return name == u"fusion" || name == u"windows";
}

} // namespace

bool CellTextLayouts::draws(const QStyleOptionViewItem& option)
{
    constexpr auto kOthers = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator
                           | QStyleOptionViewItem::HasDecoration;
    if (option.text.isEmpty() || (option.features & kOthers) || option.direction != Qt::LeftToRight)
        return false;
    if (option.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        return false;
    if (option.decorationPosition != QStyleOptionViewItem::Left)
        return false;
    for (const QChar c : option.text)
        if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\t')
            return false;
    return true;
}

bool CellTextLayouts::plainPanel(const QStyleOptionViewItem& option)
{
    // A grid's own style and its style sheet (rules for its editors only) leave the items'
    // panels to the application's style.
    return draws(option) && !(option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        && fillsPlainPanels(*QApplication::style());
}

void CellTextLayouts::fillPlainPanel(QPainter& painter, const QStyleOptionViewItem& option)
{
    if (option.backgroundBrush.style() == Qt::NoBrush)
        return;
    const QPointF origin = painter.brushOrigin();
    painter.setBrushOrigin(option.rect.topLeft());
    painter.fillRect(option.rect, option.backgroundBrush);
    painter.setBrushOrigin(origin);
}

void CellTextLayouts::draw(KeptTexts& texts, QPainter& painter, const QStyleOptionViewItem& option,
                           const QStyle& style)
{
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const int width = textRect.width();
    const int flags = int(option.displayAlignment) | (int(option.textElideMode) << 16);
    const KeptText& laid = texts.find(
        KeptTexts::keyOn(painter, KeptTextKey::Use::CellLine, option.text, option.font, QSizeF(width, 0), flags), [&] {
            return layOutCell(option.text, option.font, width, option.displayAlignment, option.textElideMode,
                              texts.greyFonts());
        });

    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // Placed as the style places a line: at the left of the text's room, its top where the
    // cell's vertical alignment puts a box of the line's height.
    const QRect line = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                           QSize(textRect.width(), int(laid.height)), textRect);
    const QPointF origin(textRect.x(), line.top());
    painter.save();
    // The style clips a text to its cell; a text that stays inside needs no clip.
    if (!laid.ink || !rt::text_paint::staysInside(painter, laid.ink->translated(origin), option.rect))
        painter.setClipRect(option.rect);
    painter.setPen(option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
    laid.layout->draw(&painter, origin);
    painter.restore();
}

} // namespace rt::list
