#pragma once

#include <QElapsedTimer>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace rt::list {

// The default printer's own paper, asked of the print system at most once a second: a report
// lays its pages out again at every change of its rows, and each asking costs more than the
// laying out of a page. One paper kept, owned by the report that lays pages out on it
// (ListReport), which clears it when the operator chooses a paper.
class DefaultPrinterPaper {
public:
    static constexpr qint64 kKeptMilliseconds = 1000;

    QPageSize pageSize();
    // The next pageSize() asks the print system again.
    void clear();

private:
    QElapsedTimer m_asked;
    QPageSize m_paper;
};

// The paper sizes a list prints on, by the codes its print settings use:
// 0 the printer's own paper, 8 A3, 9 A4, 11 A5, 12 B4 (250 × 354 mm), 13 B5 (182 × 257 mm).
// B4 and B5 are made from their millimetres: 250 × 354 is neither ISO B4 (250 × 353) nor
// JIS B4, so no named Qt size fits both.
class PaperSize {
public:
    static constexpr int kDefault = 0;
    static constexpr int kA3 = 8;
    static constexpr int kA4 = 9;
    static constexpr int kA5 = 11;
    static constexpr int kB4 = 12;
    static constexpr int kB5 = 13;

    static bool isKnown(int code);
    // The code as it reads back: a code the list does not know reads as A4.
    static int readable(int code);
    // The page size of a code; 0 is the default printer's paper (as `defaultPaper` keeps it, or
    // asked of the print system without one), or A4 without a printer; an unknown code prints
    // on A4.
    static QPageSize pageSize(int code, DefaultPrinterPaper* defaultPaper = nullptr);
    // The entries of the paper list in the order shown, and the code of an entry.
    static QStringList labels();
    static QString label(int code);
    static std::optional<int> codeOfLabel(const QString& label);
};

} // namespace rt::list
