/*
 * Reads a mask string into a small description and then uses it to check, read and write the text
 * an edit shows. parse() settles the kind: number masks become digit counts and flags, date masks
 * a template of zeros plus fields that point into it. Reading and formatting dates both go through
 * those field positions, so mask, template and shown text line up character for character. Numbers
 * pass the same test when read as while typed, but are written by the picture's own decimals.
 * Refused text gives false or an empty optional, with no message.
 */
#include "edit_mask_format.h"

#include <algorithm>

namespace rt::widgets {
namespace {

bool isDateLetter(QChar c)
{
    return c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's';
}

// At least one '#' or '0' is required, so a mask of bare punctuation such as "," is not a number.
// No date letter passes, so a date mask can never be caught here.
bool isNumberMask(const QString& mask)
{
    return !mask.isEmpty() && std::all_of(mask.begin(), mask.end(), [](QChar c) {
        return c == u'#' || c == u'0' || c == u',' || c == u'.';
    }) && mask.count(u'.') <= 1 && (mask.contains(u'#') || mask.contains(u'0'));
}

// Characters that QLineEdit::setInputMask reads as mask syntax.
bool isInputMaskMeta(QChar c)
{
    return QStringView(u"AaNnXx9Dd#HhBb0><!{}[];\\").contains(c);
}

int digitCount(QStringView text)
{
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
}

} // namespace

EditMaskFormat EditMaskFormat::parse(const QString& mask)
{
    EditMaskFormat format;
    format.m_mask = mask;
    if (isNumberMask(mask)) {
        format.m_kind = Kind::Number;
        const qsizetype point = mask.indexOf(u'.');
        // Commas only switch grouping on and are not counted as digits: "###,###.00" gives 6
        // integer digits, 2 decimals, fixed decimals and grouping.
        const QStringView integerPart = point < 0 ? QStringView(mask) : QStringView(mask).left(point);
        const QStringView decimalPart = point < 0 ? QStringView() : QStringView(mask).mid(point + 1);
        format.m_integerDigits = int(integerPart.count(u'#') + integerPart.count(u'0'));
        format.m_decimals = int(decimalPart.size());
        format.m_typedDecimals = format.m_decimals;
        format.m_fixedDecimals = decimalPart.contains(u'0');
        format.m_grouped = integerPart.contains(u',');
        return format;
    }
    // The letter 'm' is ambiguous: before any 'h' it is the month, after one the minute. In
    // "yyyy-mm-dd hh:mm" the first pair is the month at 5 and the second the minute at 14.
    bool sawHour = false;
    for (qsizetype at = 0; at < mask.size();) {
        const QChar c = mask[at];
        if (!isDateLetter(c)) {
            format.m_template += c;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < mask.size() && mask[end] == c)
            ++end;
        FieldKind kind = FieldKind::Year;
        switch (c.unicode()) {
        case u'y': kind = FieldKind::Year; break;
        case u'm': kind = sawHour ? FieldKind::Minute : FieldKind::Month; break;
        case u'd': kind = FieldKind::Day; break;
        case u'h': kind = FieldKind::Hour; sawHour = true; break;
        default: kind = FieldKind::Second; break;
        }
        // The start is taken before the zeros are appended. Each mask character adds exactly one
        // template character, so the start is also the run's place in the mask.
        format.m_fields.push_back(Field{kind, int(format.m_template.size()), int(end - at)});
        format.m_template += QString(end - at, u'0');
        at = end;
    }
    const auto has = [&](FieldKind kind) {
        return std::any_of(format.m_fields.begin(), format.m_fields.end(),
                           [&](const Field& field) { return field.kind == kind; });
    };
    // A year or a day is what makes a date. "hh:mm" or a word that happens to hold date letters
    // stays Text, and its fields are dropped.
    if (has(FieldKind::Year) || has(FieldKind::Day))
        format.m_kind = sawHour ? Kind::DateTime : Kind::Date;
    else
        format.m_fields.clear();
    return format;
}

EditMaskFormat EditMaskFormat::parseForText(const QString& mask)
{
    EditMaskFormat format = parse(mask);
    if (format.holdsDate())
        return format;
    // Started afresh so that nothing of a number reading remains: "###" gets kind Text and no
    // digit counts, only its three positions.
    EditMaskFormat text;
    text.m_mask = mask;
    text.m_positions = mask;
    return text;
}

bool EditMaskFormat::acceptsText(QString& typed) const
{
    if (m_positions.isEmpty())
        return true;
    // Only too long a text is refused. A shorter one passes, since this runs at each key: "12" is
    // fine under "###".
    if (typed.size() > m_positions.size())
        return false;
    // Case changes go into a copy, because a later position may still refuse. Under "!!#" the text
    // "abx" has become "ABx" when the 'x' fails, and the caller keeps "abx".
    QString fitted = typed;
    for (qsizetype at = 0; at < fitted.size(); ++at) {
        const QChar position = m_positions[at];
        const QChar c = fitted[at];
        switch (position.unicode()) {
        case u'#':
        case u'0':
            if (c < u'0' || c > u'9')
                return false;
            break;
        case u'a':
        case u'A':
            if (!c.isLetterOrNumber())
                return false;
            break;
        case u'x':
        case u'X':
            break;
        case u'!':
            fitted[at] = c.toUpper();
            break;
        case u'^':
            fitted[at] = c.toLower();
            break;
        default:
            if (c != position)
                return false;
            break;
        }
    }
    typed = fitted;
    return true;
}

QString EditMaskFormat::inputMask() const
{
    QString inputMask;
    for (qsizetype at = 0; at < m_template.size(); ++at) {
        const bool isDigitPosition = std::any_of(m_fields.begin(), m_fields.end(), [&](const Field& f) {
            return at >= f.start && at < f.start + f.length;
        });
        if (isDigitPosition) {
            inputMask += u'9';
            continue;
        }
        // A literal that Qt would read as syntax needs a backslash: "yyyy[mm]" becomes
        // "9999\[99\];0".
        if (isInputMaskMeta(m_template[at]))
            inputMask += u'\\';
        inputMask += m_template[at];
    }
    return inputMask + QStringLiteral(";0");
}

QString EditMaskFormat::emptyText() const
{
    return holdsDate() ? m_template : QString();
}

// Looks at the digit positions alone. Positions past the end of a short text count as empty, so
// callers compare the length first.
bool EditMaskFormat::isEmptyText(QStringView shown) const
{
    for (const Field& field : m_fields)
        for (const QChar c : shown.mid(field.start, field.length))
            if (c != u'0' && c != u' ')
                return false;
    return true;
}

std::optional<QDateTime> EditMaskFormat::readDateTime(QStringView shown) const
{
    // Separators are not compared, only the length and the digit fields: "2014/04/01" is read
    // under "yyyy-mm-dd", and formatting puts the mask's own separators back.
    if (!holdsDate() || shown.size() != m_template.size() || isEmptyText(shown))
        return std::nullopt;
    // These stand in for fields the mask lacks, so "yyyy" reads 2014 as 2014-01-01 00:00. A field
    // that is present overrides them even when zero, so "2014-00-00" is no date.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    for (const Field& field : m_fields) {
        bool ok = false;
        const int value = shown.mid(field.start, field.length).toInt(&ok);
        if (!ok)
            return std::nullopt;
        switch (field.kind) {
        case FieldKind::Year:
            year = field.length == 2 ? (value < 50 ? 2000 + value : 1900 + value) : value;
            break;
        case FieldKind::Month: month = value; break;
        case FieldKind::Day: day = value; break;
        case FieldKind::Hour: hour = value; break;
        case FieldKind::Minute: minute = value; break;
        case FieldKind::Second: second = value; break;
        }
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QString EditMaskFormat::formatDateTime(const QDateTime& value) const
{
    if (!value.isValid())
        return emptyText();
    QString shown = m_template;
    for (const Field& field : m_fields) {
        int part = 0;
        switch (field.kind) {
        // Two digits carry only the years 1950 to 2049 back through readDateTime.
        case FieldKind::Year: part = field.length == 2 ? value.date().year() % 100 : value.date().year(); break;
        case FieldKind::Month: part = value.date().month(); break;
        case FieldKind::Day: part = value.date().day(); break;
        case FieldKind::Hour: part = value.time().hour(); break;
        case FieldKind::Minute: part = value.time().minute(); break;
        case FieldKind::Second: part = value.time().second(); break;
        }
        // Filling to exactly the field's length keeps the later starts valid: month 4 goes in as
        // "04".
        shown.replace(field.start, field.length,
                      QString::number(part).rightJustified(field.length, u'0', true));
    }
    return shown;
}

// Both ends count, so a cursor just behind a field's last digit still belongs to it. Where fields
// touch, the earlier wins: cursor 2 in "yymmdd" is the year. Behind the last character of
// "yyyy年mm月" no field matches and the month is returned. The pointer leads into m_fields and lasts
// only as long as this format does.
const EditMaskFormat::Field* EditMaskFormat::fieldAt(int cursor) const
{
    for (const Field& field : m_fields)
        if (cursor >= field.start && cursor <= field.start + field.length)
            return &field;
    const auto dateField = std::find_if(m_fields.rbegin(), m_fields.rend(), [](const Field& field) {
        return field.kind == FieldKind::Year || field.kind == FieldKind::Month
               || field.kind == FieldKind::Day;
    });
    return dateField == m_fields.rend() ? nullptr : &*dateField;
}

void EditMaskFormat::widenIntegerDigits(int digits)
{
    // Never narrows: a later range with a smaller high end keeps the width already reached.
    m_integerDigits = std::max(m_integerDigits, digits);
}

void EditMaskFormat::typeUpTo(int digits)
{
    widenIntegerDigits(digits);
    // A picture without decimals stays at zero, and so goes on refusing the point. m_decimals is
    // left alone because formatNumber rounds to it.
    if (m_decimals > 0)
        m_typedDecimals = std::max(m_typedDecimals, digits);
}

// Unfinished entries such as "-" or "1." must pass here, or the number could not be typed at all;
// readNumber turns away those without a digit.
bool EditMaskFormat::acceptsTyped(QStringView typed) const
{
    // A leading minus sign: the number's sign is the column's rule to judge, not the picture's.
    if (typed.startsWith(u'-'))
        typed = typed.mid(1);
    const qsizetype point = typed.indexOf(u'.');
    if (point >= 0 && (m_typedDecimals == 0 || typed.indexOf(u'.', point + 1) >= 0))
        return false;
    const QStringView integerPart = point < 0 ? typed : typed.left(point);
    const QStringView decimalPart = point < 0 ? QStringView() : typed.mid(point + 1);
    const bool plainCharacters =
        std::all_of(integerPart.begin(), integerPart.end(),
                    [&](QChar c) { return c.isDigit() || (m_grouped && c == u','); })
        && std::all_of(decimalPart.begin(), decimalPart.end(), [](QChar c) { return c.isDigit(); });
    // Commas do not use up places: "1,234" counts as four digits.
    return plainCharacters && digitCount(integerPart) <= m_integerDigits
           && decimalPart.size() <= m_typedDecimals;
}

std::optional<rt::Decimal> EditMaskFormat::readNumber(QStringView shown) const
{
    const QString trimmed = shown.trimmed().toString();
    if (trimmed.isEmpty() || !acceptsTyped(trimmed) || digitCount(trimmed) == 0)
        return std::nullopt;
    QString plain = trimmed;
    plain.remove(u',');
    return rt::Decimal::parse(plain.toStdString());
}

QString EditMaskFormat::formatNumber(const rt::Decimal& value) const
{
    const rt::Decimal rounded = value.rounded(m_decimals);
    QString shown = QString::fromStdString(m_fixedDecimals ? rounded.toString(m_decimals)
                                                           : rounded.toTrimmedString());
    if (!m_grouped)
        return shown;
    const bool negative = shown.startsWith(u'-');
    const qsizetype point = shown.indexOf(u'.');
    qsizetype groupEnd = point < 0 ? shown.size() : point;
    // Works leftwards from the point, so an insertion never shifts the places still to come:
    // "-1234567.5" gets commas at 5 and then 2, giving "-1,234,567.5". The bound keeps a comma
    // from following the sign, so "-123" stays as it is.
    for (qsizetype at = groupEnd - 3; at > (negative ? 1 : 0); at -= 3)
        shown.insert(at, u',');
    return shown;
}

} // namespace rt::widgets
