/*
 * Translates the paper codes of the print settings into labels and page sizes, and keeps the
 * default printer's paper for a short while. pageSize() and label() both pass their code through
 * readable() first, so an unknown code is shown and printed alike. The label methods share one
 * table, so a text taken from labels() leads back to its code through codeOfLabel().
 */
#include "paper_size.h"

#include <QElapsedTimer>
#include <QPrinterInfo>

#include <array>

namespace rt::list {
namespace {

struct Entry {
    int code;
    const char16_t* label;
};

constexpr std::array<Entry, 6> kEntries{{
    {PaperSize::kDefault, u"默认纸张"},
    {PaperSize::kA3, u"A3 297 x 420 毫米"},
    {PaperSize::kA4, u"A4 210 x 297 毫米"},
    {PaperSize::kA5, u"A5 148 x 210 毫米"},
    {PaperSize::kB4, u"B4 250 x 354 毫米"},
    {PaperSize::kB5, u"B5 182 x 257 毫米"},
}};

QPageSize askedDefaultPaper()
{
    return QPrinterInfo::defaultPrinter().defaultPageSize();
}

} // namespace

QPageSize DefaultPrinterPaper::pageSize()
{
    // The timer starts once the answer is in, so a slow print system does not use up the time the
    // paper is kept. An invalid paper is kept just as long; the fallback to A4 happens in
    // PaperSize::pageSize().
    if (!m_asked.isValid() || m_asked.hasExpired(kKeptMilliseconds)) {
        m_paper = askedDefaultPaper();
        m_asked.start();
    }
    return m_paper;
}

void DefaultPrinterPaper::clear()
{
    m_asked.invalidate();
    m_paper = QPageSize();
}

bool PaperSize::isKnown(int code)
{
    for (const Entry& entry : kEntries)
        if (entry.code == code)
            return true;
    return false;
}

int PaperSize::readable(int code)
{
    return isKnown(code) ? code : kA4;
}

QPageSize PaperSize::pageSize(int code, DefaultPrinterPaper* defaultPaper)
{
    switch (readable(code)) {
    case kDefault: {
        const QPageSize own = defaultPaper ? defaultPaper->pageSize() : askedDefaultPaper();
        return own.isValid() ? own : QPageSize(QPageSize::A4);
    }
    case kA3:
        return QPageSize(QPageSize::A3);
    case kA5:
        return QPageSize(QPageSize::A5);
    case kB4:
        // ExactMatch matters: a fuzzy match tolerates a few points, and ISO B4 is only one
        // millimetre (under 3 points) shorter, so the size could become 353.
        return QPageSize(QSizeF(250, 354), QPageSize::Millimeter, QStringLiteral("B4 250 x 354"),
                         QPageSize::ExactMatch);
    case kB5:
        return QPageSize(QSizeF(182, 257), QPageSize::Millimeter, QStringLiteral("B5 182 x 257"),
                         QPageSize::ExactMatch);
    default:
        return QPageSize(QPageSize::A4);
    }
}

QStringList PaperSize::labels()
{
    QStringList all;
    for (const Entry& entry : kEntries)
        all.append(QString::fromUtf16(entry.label));
    return all;
}

QString PaperSize::label(int code)
{
    const int shown = readable(code);
    for (const Entry& entry : kEntries)
        if (entry.code == shown)
            return QString::fromUtf16(entry.label);
    return QString();
}

std::optional<int> PaperSize::codeOfLabel(const QString& label)
{
    const QString trimmed = label.trimmed();
    for (const Entry& entry : kEntries)
        if (trimmed == QStringView(entry.label))
            return entry.code;
    return std::nullopt;
}

} // namespace rt::list
