/*
 * Corrects the glyph-to-text maps of a finished PDF by overwriting hexadecimal codes in place.
 * printedIn() builds the lookup from the drawn text and its font; mendFile() reads the file and
 * hands its bytes to mended(), which finds each map block, and mendBlock() and mendCode() go down
 * to the single code. No step changes the length of the data, so positions found earlier stay
 * valid. The search runs over the raw bytes, so a map has to stand there uncompressed to be found.
 */
#include "pdf_text_map.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QSaveFile>
#include <QSet>

#include <cstring>

namespace rt::list {
namespace {

// Rewrites the four hexadecimal digits at `at` when they name a character to mend.
void mendCode(QByteArray& pdf, qsizetype at, const PdfTextMap::TextOf& textOf)
{
    bool ok = false;
    const uint code = pdf.mid(at, 4).toUInt(&ok, 16);
    if (!ok)
        return;
    const uint mended = textOf(code);
    // A code above FFFF would need more than four digits and move the rest of the file, so it is
    // not written. With 手 printed, "2F3F" becomes "624B".
    if (mended == code || mended > 0xFFFF)
        return;
    const QByteArray digits = QByteArray::number(mended, 16).toUpper().rightJustified(4, '0');
    for (qsizetype i = 0; i < 4; ++i)
        pdf[at + i] = digits[i];
}

// The lines of a bfrange or bfchar block between `from` and `to`. A bfchar line is
// "<glyph> <text>"; a bfrange line "<first> <last> [<text> …]", or "<first> <last> <text>"
// for texts that count up with the glyphs, mended only where it names one glyph.
void mendBlock(QByteArray& pdf, qsizetype from, qsizetype to, bool ranges, const PdfTextMap::TextOf& textOf)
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
            // Tokens count the <...> groups of a line. In "<0005> <0005> <2F3F>" first and last
            // agree, so the text at token 2 is mended; in "<0005> <0007> <0041>" it is left, since
            // a new start would change the text of all three glyphs. Inside brackets each glyph
            // has its own text, so each is mended.
            const bool text = ranges ? token >= 2 && (inArray || oneGlyph) : token == 1;
            // Longer texts, such as a surrogate pair of eight digits, stay as they are.
            if (text && digits.size() == 4)
                mendCode(pdf, i + 1, textOf);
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

PdfTextMap::TextOf PdfTextMap::printedIn(const QString& drawn, const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const auto glyphOf = [raw](uint code) -> quint32 {
        // Anything but exactly one glyph counts as 0, the missing glyph, which is never matched;
        // otherwise all characters the font lacks would look alike.
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(char16_t(code))));
        return glyphs.size() == 1 ? glyphs.front() : 0;
    };
    QSet<uint> printed;
    QHash<quint32, uint> printedByGlyph;
    for (const QChar c : drawn) {
        if (c.isSurrogate() || printed.contains(c.unicode()))
            continue;
        printed.insert(c.unicode());
        // When two printed characters share a glyph, the first one drawn keeps it.
        if (const quint32 glyph = glyphOf(c.unicode()); glyph != 0 && !printedByGlyph.contains(glyph))
            printedByGlyph.insert(glyph, c.unicode());
    }
    // The lambda holds copies, so it may outlive this call. A printed character is returned before
    // the glyph lookup and is never replaced by another.
    return [glyphOf, printed, printedByGlyph](uint code) {
        if (code > 0xFFFF || printed.contains(code))
            return code;
        const quint32 glyph = glyphOf(code);
        return glyph != 0 ? printedByGlyph.value(glyph, code) : code;
    };
}

QByteArray PdfTextMap::mended(QByteArray pdf, const TextOf& textOf)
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
            mendBlock(pdf, at + qsizetype(std::strlen(block.begin)), stop, block.ranges, textOf);
            at = stop;
        }
    }
    return pdf;
}

bool PdfTextMap::mendFile(const QString& path, const TextOf& textOf)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray written = file.readAll();
    file.close();
    const QByteArray mended = PdfTextMap::mended(written, textOf);
    if (mended == written)
        return true;
    // QSaveFile replaces the target only on commit(), so a failed write leaves the PDF as it was.
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(mended) == mended.size() && out.commit();
}

} // namespace rt::list
