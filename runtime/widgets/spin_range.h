#pragma once

#include "value/decimal.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace rt::widgets {

// The spin range of an edit mask, "low~high": dates ("1992.01.01~2200.01.01") or
// numbers ("1~500"). Each side is read in the kind the mask needs.
class SpinRange {
public:
    // None when the text has no "~" between two non-empty sides.
    static std::optional<SpinRange> parse(QStringView text);

    // None when a side is not of that kind, or low lies above high.
    std::optional<std::pair<QDate, QDate>> dates() const;
    std::optional<std::pair<rt::Decimal, rt::Decimal>> numbers() const;

private:
    SpinRange(QString low, QString high) : m_low(std::move(low)), m_high(std::move(high)) {}

    QString m_low;
    QString m_high;
};

} // namespace rt::widgets
