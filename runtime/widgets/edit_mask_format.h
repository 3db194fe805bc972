#pragma once

#include "value/decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace rt::widgets {

// An edit mask of the system, read once: a date mask ("yyyy-mm-dd", "yyyy年mm月",
// "yyyy.mm.dd", "yyyy", "yymmdd", "yyyy-mm-dd hh:mm"), a number mask ("###",
// "##", "###,###.00") or anything else, which is taken as free text.
//
// A date mask shows fixed positions; an empty one shows zeros ("0000-00-00") and
// reads as no date. A date without day or month reads as the first day or month.
// Two-digit years are 2000–2049 for 00–49 and 1950–1999 for 50–99.
//
// Over a text value (a char column) a mask that is no date mask is a row of positions, and
// the text is kept as typed: under "###" the code "007" stays "007". A position '#' or '0'
// takes a digit, 'a' or 'A' a letter or digit, 'x' or 'X' any character, '!' any character
// in upper case, '^' any in lower case; any other mask character takes only itself.
class EditMaskFormat {
public:
    enum class Kind { Date, DateTime, Number, Text };
    enum class FieldKind { Year, Month, Day, Hour, Minute, Second };
    struct Field {
        FieldKind kind;
        int start;      // position in the shown text
        int length;     // digits
    };

    static EditMaskFormat parse(const QString& mask);
    // The same mask over a text value: a date mask stays one, any other is positions.
    static EditMaskFormat parseForText(const QString& mask);

    Kind kind() const { return m_kind; }
    bool holdsDate() const { return m_kind == Kind::Date || m_kind == Kind::DateTime; }
    const QString& mask() const { return m_mask; }

    // Date masks.
    const std::vector<Field>& fields() const { return m_fields; }
    // The mask for QLineEdit::setInputMask, with '0' as the blank.
    QString inputMask() const;
    QString emptyText() const;
    // All digit positions zero or blank.
    bool isEmptyText(QStringView shown) const;
    // None for the empty text and for a text that is no date of this mask.
    std::optional<QDateTime> readDateTime(QStringView shown) const;
    QString formatDateTime(const QDateTime& value) const;
    // The field at a cursor position, or the last date field (the day of
    // "yyyy-mm-dd") when the cursor stands on none.
    const Field* fieldAt(int cursor) const;

    // Number masks.
    int integerDigits() const { return m_integerDigits; }
    int decimals() const { return m_decimals; }
    // Widens the integer part for a spin range whose high end needs more digits
    // than the mask has ("#" with "1~12").
    void widenIntegerDigits(int digits);
    // Over a decimal column the column's limits stand while typing rather than the
    // picture's: up to `digits` digits before the point and, where the picture has
    // decimals, after it, so that no key typed is dropped unseen. The list then rounds the
    // value to its scale and refuses one the column cannot keep; the text shown on leaving
    // keeps the picture.
    void typeUpTo(int digits);
    // While typing: a leading minus sign, digits (commas where the mask groups), at most one
    // point, no more digits than the mask has on either side.
    bool acceptsTyped(QStringView typed) const;
    // None for an empty text or one acceptsTyped refuses.
    std::optional<rt::Decimal> readNumber(QStringView shown) const;
    QString formatNumber(const rt::Decimal& value) const;

    // Text masks with positions (parseForText); a free text mask has none.
    int positions() const { return int(m_positions.size()); }
    // While typing: no more characters than positions, each of its position's kind; '!' and
    // '^' positions change the case of what is typed. False leaves `typed` as it was.
    bool acceptsText(QString& typed) const;

private:
    Kind m_kind = Kind::Text;
    QString m_mask;
    std::vector<Field> m_fields;
    QString m_template;         // date masks: the shown text with zeros for digits
    int m_integerDigits = 0;
    int m_decimals = 0;
    int m_typedDecimals = 0;    // while typing; m_decimals unless typeUpTo() widened it
    bool m_fixedDecimals = false;
    bool m_grouped = false;
    QString m_positions;        // text masks over a text value: one mask character a position
};

} // namespace rt::widgets
