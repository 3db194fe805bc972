#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace test {

// A word of a PDF file as the reader lays it out: its page (from 1), the top of its box, in
// points from the top of the page, and its left edge, in points from the left.
struct PdfWord {
    int page;
    double top;
    QString text;
    double left = 0;
    double right = 0;
};

// Every word of the PDF at `path`, read with pdftotext; none when the file cannot be read.
std::vector<PdfWord> pdfWords(const QString& path);
// The text of the PDF at `path` as pdftotext lays it out (-layout); empty when it cannot be read.
QString pdfLayoutText(const QString& path);
// The first word on `page` that starts with `start`.
std::optional<PdfWord> firstWord(const std::vector<PdfWord>& words, int page, const QString& start);
// Page 1 of the PDF at `path` as a picture, a point a pixel (72 dots an inch), drawn with
// pdftoppm into the file `stem`.png; a null picture when it cannot be drawn.
QImage pdfFirstPage(const QString& path, const QString& stem);

} // namespace test
