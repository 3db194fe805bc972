#include "cell_text_layouts.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

#include <cmath>

namespace rt::list {
namespace {

// Forgotten all at once when full: a grid shows some hundreds of texts at a time.
constexpr size_t kCapacity = 2048;

// The text laid out on one line of `width` pixels, as an item view lays out an unwrapped text.
std::unique_ptr<QTextLayout> layOut(const QString& text, const QFont& font, const QTextOption& option, int width)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    // Its glyphs are kept for the paints to come, not shaped again at each.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

} // namespace

CellTextLayouts& CellTextLayouts::shared()
{
    // Never destroyed: the fonts its layouts hold go with the application, before the
    // destructors of statics would run.
    static CellTextLayouts* layouts = new CellTextLayouts;
    return *layouts;
}

CellTextLayouts::CellTextLayouts() = default;
CellTextLayouts::~CellTextLayouts() = default;

size_t CellTextLayouts::KeyHash::operator()(const Key& key) const
{
    return qHashMulti(0, key.text, key.font, key.width, key.alignment, key.elideMode);
}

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

const CellTextLayouts::Laid& CellTextLayouts::laidOut(const Key& key)
{
    if (const auto known = m_laid.find(key); known != m_laid.end())
        return known->second;
    if (m_laid.size() >= kCapacity)
        m_laid.clear();
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(QStyle::visualAlignment(Qt::LeftToRight, Qt::Alignment(key.alignment)));
    std::unique_ptr<QTextLayout> layout = layOut(key.text, key.font, option, key.width);
    const int height = int(std::ceil(layout->boundingRect().height()));
    if (layout->lineCount() == 1 && layout->lineAt(0).naturalTextWidth() > key.width) {
        const QString elided = QFontMetrics(key.font).elidedText(key.text, Qt::TextElideMode(key.elideMode), key.width);
        layout = layOut(elided, key.font, option, key.width);
    }
    return m_laid.emplace(key, Laid{std::move(layout), height}).first->second;
}

void CellTextLayouts::draw(QPainter& painter, const QStyleOptionViewItem& option, const QStyle& style)
{
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const Laid& laid = laidOut({option.text, option.font, textRect.width(), int(option.displayAlignment),
                                int(option.textElideMode)});

    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter.save();
    painter.setClipRect(option.rect);
    painter.setPen(option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
    // Placed as the style places a line: at the left of the text's room, its top where the
    // cell's vertical alignment puts a box of the line's height.
    const QRect line = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                           QSize(textRect.width(), laid.height), textRect);
    laid.layout->draw(&painter, QPointF(textRect.x(), line.top()));
    painter.restore();
}

} // namespace rt::list
