/*
 * Reads PDF files back through the command-line programs pdftotext and pdftoppm, so that a test
 * can check printed words, their places and the look of the first page. Each reader starts its
 * program, waits up to thirty seconds and returns an empty result if it does not finish in time.
 */
#include "pdf_words.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace test {

QString pdfLayoutText(const QString& path)
{
    QProcess tool;
    // The last "-" sends the text to standard output, so no file is left behind.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    // Page starts and words are matched by one expression, so they come in document order. Word
    // matches capture left edge, top, right edge and text.
    static const QRegularExpression pageOrWord(
        QStringLiteral("<page |<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto match = pageOrWord.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Each page tag raises the count before its words come: the first word after the second
        // tag gets page 2.
        if (found.captured(0).startsWith(u"<page"))
            ++page;
        else
            words.push_back({page, found.captured(2).toDouble(),
                             QTextDocumentFragment::fromHtml(found.captured(4)).toPlainText(),
                             found.captured(1).toDouble(), found.captured(3).toDouble()});
    }
    return words;
}

std::optional<PdfWord> firstWord(const std::vector<PdfWord>& words, int page, const QString& start)
{
    // First means first in the order of `words`, which need not be the topmost on the page.
    for (const PdfWord& word : words)
        if (word.page == page && word.text.startsWith(start))
            return word;
    return std::nullopt;
}

QImage pdfFirstPage(const QString& path, const QString& stem)
{
    QProcess tool;
    // With -singlefile the picture is named `stem`.png, without a page number, which is the name
    // loaded below.
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), QStringLiteral("-singlefile"), path, stem});
    if (!tool.waitForFinished(30000))
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace test
