/*
 * Measures a text in its font and records it when it is larger than its box by more than a pixel.
 * checkFit takes the size from textSize and appends to the caller's list; a blank text adds
 * nothing.
 */
#include "misfit.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace text_fit {

QString Misfit::describe() const
{
    return QStringLiteral("%1: %2 %3 \"%4\" needs %5 x %6 px, has %7 x %8")
        .arg(where, kind, control, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(box.width())
        .arg(box.height());
}

QSize textSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // pixelSize() is -1 for a font set in points, so those are converted at 96 dpi: 9 pt gives 12
    // px.
    const int em = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    return {width, int(lines.size() - 1) * metrics.lineSpacing() + em};
}

QString withoutAccessKeys(const QString& caption)
{
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        // The character after an "&" is kept unread, so "&&" shows one "&"; an "&" at the very end
        // stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void checkFit(std::vector<Misfit>& found, const QString& where, const QString& control, const QString& kind,
              const QString& text, const QFont& font, const QSize& box)
{
    if (text.trimmed().isEmpty())
        return;
    const QSize needed = textSize(font, text);
    if (needed.width() > box.width() + 1 || needed.height() > box.height() + 1)
        found.push_back({where, control, kind, text, needed, box});
}

} // namespace text_fit
