#include "pdf_text_map.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace rt::list {
namespace {

// The character a glyph named by `code` stands for in the system's texts: an ideograph for
// its radical, a space for a tab (a drawn line has no tabs); else `code` itself.
uint mendedCode(uint code)
{
    if (code == 0x09)
        return 0x20;
    const bool radical = (code >= 0x2E80 && code <= 0x2EFF) || (code >= 0x2F00 && code <= 0x2FDF);
    if (!radical)
        return code;
    const QString ideograph = QString(QChar(char16_t(code))).normalized(QString::NormalizationForm_KC);
    return ideograph.size() == 1 ? ideograph.at(0).unicode() : code;
}

// Rewrites the four hexadecimal digits at `at` when they name a character to mend.
void mendCode(QByteArray& pdf, qsizetype at)
{
    bool ok = false;
    const uint code = pdf.mid(at, 4).toUInt(&ok, 16);
    if (!ok)
        return;
    const uint mended = mendedCode(code);
    if (mended == code)
        return;
    const QByteArray digits = QByteArray::number(mended, 16).toUpper().rightJustified(4, '0');
    for (qsizetype i = 0; i < 4; ++i)
        pdf[at + i] = digits[i];
}

// The lines of a bfrange or bfchar block between `from` and `to`. A bfchar line is
// "<glyph> <text>"; a bfrange line "<first> <last> [<text> …]", or "<first> <last> <text>"
// for texts that count up with the glyphs, mended only where it names one glyph.
void mendBlock(QByteArray& pdf, qsizetype from, qsizetype to, bool ranges)
{
    for (qsizetype line = from; line < to;) {
        qsizetype end = pdf.indexOf('\n', line);
        if (end < 0 || end > to)
            end = to;
        int token = 0;
        bool inArray = false;
        bool oneGlyph = false;
        QByteArray first;
        for (qsizetype i = line; i < end; ++i) {
            if (pdf[i] == '[')
                inArray = true;
            if (pdf[i] != '<')
                continue;
            const qsizetype close = pdf.indexOf('>', i);
            if (close < 0 || close > end)
                break;
            const QByteArray digits = pdf.mid(i + 1, close - i - 1);
            const bool text = ranges ? token >= 2 && (inArray || oneGlyph) : token == 1;
            if (text && digits.size() == 4)
                mendCode(pdf, i + 1);
            if (token == 0)
                first = digits;
            else if (token == 1)
                oneGlyph = digits == first;
            ++token;
            i = close;
        }
        line = end + 1;
    }
}

} // namespace

QByteArray PdfTextMap::mended(QByteArray pdf)
{
    struct Block {
        const char* begin;
        const char* end;
        bool ranges;
    };
    for (const Block& block : {Block{"beginbfrange", "endbfrange", true}, Block{"beginbfchar", "endbfchar", false}}) {
        for (qsizetype at = pdf.indexOf(block.begin); at >= 0; at = pdf.indexOf(block.begin, at)) {
            const qsizetype stop = pdf.indexOf(block.end, at);
            if (stop < 0)
                break;
            mendBlock(pdf, at + qsizetype(std::strlen(block.begin)), stop, block.ranges);
            at = stop;
        }
    }
    return pdf;
}

bool PdfTextMap::mendFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray written = file.readAll();
    file.close();
    const QByteArray mended = PdfTextMap::mended(written);
    if (mended == written)
        return true;
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(mended) == mended.size() && out.commit();
}

} // namespace rt::list
