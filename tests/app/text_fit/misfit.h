#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

namespace text_fit {

// A text wider or taller than the box it is drawn in.
struct Misfit {
    QString where;     // the window, preview or print
    QString control;   // the control, as its named ancestors and its own name give it
    QString kind;      // label, button, check box, radio button, group title, heading, cell …
    QString text;
    QSize needed;      // the text in its font, pixels
    QSize box;         // what the control leaves for it, pixels

    QString describe() const;
};

// What a text takes in a font: the widest of its lines, and its lines' height, the last
// line counting its em square only (the glyphs lie in it; the leading below is no text).
QSize textSize(const QFont& font, const QString& text);

// The text a button or a check box shows for its caption ("打印(&P)" shows "打印(P)").
QString withoutAccessKeys(const QString& caption);

// A misfit when the text does not fit the box, a pixel of slack allowed for rounding.
void checkFit(std::vector<Misfit>& found, const QString& where, const QString& control, const QString& kind,
              const QString& text, const QFont& font, const QSize& box);

} // namespace text_fit
