#include "edit_mask.h"

#include "entry_messages.h"
#include "field_label.h"
#include "nul_characters.h"
#include "spin_range.h"
#include "text/full_width_digits.h"
#include "text/gbk.h"
#include "ui/unit_geometry.h"
#include "value/date_text.h"
#include "value/system_clock.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

namespace rt::widgets {

EditMask::EditMask(const QString& name, const QString& mask, const UnitRect& rect, QWidget* parent)
    : EditMask(name, EditMaskFormat::parse(mask), rect, parent)
{
}

EditMask::EditMask(const QString& name, const EditMaskFormat& format, const UnitRect& rect, QWidget* parent)
    : QAbstractSpinBox(parent), m_format(format), m_clock(&rt::SystemClock::instance())
{
    setObjectName(name);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // A wheel turned over the field takes no cursor, as on the desktop: in a form of several
    // records it would move the cursor into whichever record the scrolling brought under it.
    setFocusPolicy(Qt::StrongFocus);
    if (m_format.holdsDate())
        lineEdit()->setInputMask(m_format.inputMask());
    showAccepted(m_format.emptyText());
    rt::layout::setGeometry(this, rect);
    connect(this, &QAbstractSpinBox::editingFinished, this, &EditMask::commitTyped);
}

void EditMask::setSpin(bool spin)
{
    m_spin = spin;
    setButtonSymbols(spin ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

bool EditMask::setSpinRange(const QString& range)
{
    m_dateRange.reset();
    m_numberRange.reset();
    const auto spinRange = SpinRange::parse(range);
    if (!spinRange)
        return false;
    if (m_format.holdsDate()) {
        m_dateRange = spinRange->dates();
        return m_dateRange.has_value();
    }
    if (m_format.kind() == EditMaskFormat::Kind::Number) {
        m_numberRange = spinRange->numbers();
        if (m_numberRange) {
            const QString highDigits =
                QString::fromStdString(m_numberRange->second.abs().truncated(0).toString());
            m_format.widenIntegerDigits(int(highDigits.size()));
        }
        return m_numberRange.has_value();
    }
    return false;
}

bool EditMask::setText(const QString& text)
{
    const auto shown = accepted(text);
    if (!shown)
        return false;
    showAccepted(*shown);
    return true;
}

bool EditMask::setDate(const QDate& date)
{
    return setDateTime(date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime());
}

bool EditMask::setDateTime(const QDateTime& dateTime)
{
    if (!m_format.holdsDate() || (dateTime.isValid() && !inRange(dateTime)))
        return false;
    showAccepted(m_format.formatDateTime(dateTime));
    return true;
}

bool EditMask::setNumber(const std::optional<rt::Decimal>& number)
{
    if (m_format.kind() != EditMaskFormat::Kind::Number)
        return false;
    return setText(number ? m_format.formatNumber(*number) : QString());
}

QDate EditMask::date() const
{
    return dateTime().date();
}

QDateTime EditMask::dateTime() const
{
    return shownDateTime().value_or(QDateTime());
}

std::optional<rt::Decimal> EditMask::number() const
{
    return shownNumber();
}

std::optional<QString> EditMask::accepted(const QString& text) const
{
    switch (m_format.kind()) {
    case EditMaskFormat::Kind::Date:
    case EditMaskFormat::Kind::DateTime: {
        if (text.isEmpty()
            || (text.size() == m_format.emptyText().size() && m_format.isEmptyText(text)))
            return m_format.emptyText();
        // The mask's own form first; a script may also hand a date as the system
        // writes dates elsewhere ("2014-4-1", "2014.04.01").
        std::optional<QDateTime> value = m_format.readDateTime(text);
        if (!value)
            value = rt::parseDateTimeText(text);
        if (!value || (m_rangeLimitsEntry && !inRange(*value)))
            return std::nullopt;
        return m_format.formatDateTime(*value);
    }
    case EditMaskFormat::Kind::Number: {
        if (text.trimmed().isEmpty())
            return QString();
        const auto value = m_format.readNumber(text);
        if (!value || (m_rangeLimitsEntry && !inRange(*value)) || value->abs() > largestNumber())
            return std::nullopt;
        return m_format.formatNumber(*value);
    }
    case EditMaskFormat::Kind::Text:
        break;
    }
    return text;
}

bool EditMask::inRange(const QDateTime& value) const
{
    return !m_dateRange
           || (value.date() >= m_dateRange->first && value.date() <= m_dateRange->second);
}

bool EditMask::inRange(const rt::Decimal& value) const
{
    return !m_numberRange || (value >= m_numberRange->first && value <= m_numberRange->second);
}

std::optional<QDateTime> EditMask::shownDateTime() const
{
    return m_format.readDateTime(text());
}

std::optional<rt::Decimal> EditMask::shownNumber() const
{
    return m_format.readNumber(text());
}

rt::Decimal EditMask::largestNumber() const
{
    __int128 largest = 1;
    for (int digit = 0; digit < m_format.integerDigits() + m_format.decimals(); ++digit)
        largest *= 10;
    return rt::Decimal::fromUnscaled(largest - 1, m_format.decimals());
}

QValidator::State EditMask::validate(QString& input, int& pos) const
{
    if (m_format.kind() == EditMaskFormat::Kind::Number) {
        // Digits from an input method's full-width mode are the digits they stand for.
        input = rt::text::numberInHalfWidth(input);
        return m_format.acceptsTyped(input) ? QValidator::Acceptable : QValidator::Invalid;
    }
    if (m_format.kind() == EditMaskFormat::Kind::Text) {
        dropNulCharacters(input, pos);
        // Refused rather than cut: a stored text the program shows is never shortened.
        if (m_byteLimit > 0 && rt::text::byteLength(input) > m_byteLimit)
            return QValidator::Invalid;
        return m_format.acceptsText(input) ? QValidator::Acceptable : QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void EditMask::keyPressEvent(QKeyEvent* event)
{
    // The spin box would take these keys as steps even with no spin to make, and a list's
    // grid then never moved off a masked cell: what was typed next went into the same row.
    const int key = event->key();
    const bool rowKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (!m_spin && rowKey && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    // A key a date mask cannot hold is refused as a whole: the line edit's own mask rule
    // erased the selected date first, so a slip of one letter left an empty, invalid date.
    const QString typed = event->text();
    if (m_format.holdsDate() && typed.size() == 1 && typed[0].isPrint() && !typed[0].isDigit()
        && !m_format.emptyText().contains(typed[0])
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    // A character key or a paste may fill the last place; any other key only moves, deletes or
    // commits. A key the mask could not take left the text and the cursor as they were.
    const bool writes = (typed.size() == 1 && typed[0].isPrint()) || event->matches(QKeySequence::Paste);
    const Entry before = entry();
    QAbstractSpinBox::keyPressEvent(event);
    if (writes && wroteInto(before))
        skipWhenFull();
}

void EditMask::inputMethodEvent(QInputMethodEvent* event)
{
    const Entry before = entry();
    QAbstractSpinBox::inputMethodEvent(event);
    if (!event->commitString().isEmpty() && wroteInto(before))
        skipWhenFull();
}

EditMask::Entry EditMask::entry() const
{
    return {lineEdit()->text(), lineEdit()->cursorPosition()};
}

bool EditMask::wroteInto(const Entry& before) const
{
    // A digit typed over the same digit of a date leaves the text as it was and moves the
    // cursor on: that place was filled too.
    const Entry after = entry();
    return after.text != before.text || after.cursor > before.cursor;
}

void EditMask::wheelEvent(QWheelEvent* event)
{
    // A field that does not spin has nothing to turn: the wheel goes on to what lies beneath,
    // which scrolls, as over a plain edit.
    if (stepEnabled() == StepNone) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

QAbstractSpinBox::StepEnabled EditMask::stepEnabled() const
{
    if (!m_spin || isReadOnly())
        return StepNone;
    if (m_format.holdsDate()) {
        const auto shown = shownDateTime();
        if (!shown || !m_dateRange)
            return StepUpEnabled | StepDownEnabled;
        StepEnabled enabled = StepNone;
        if (shown->date() < m_dateRange->second)
            enabled |= StepUpEnabled;
        if (shown->date() > m_dateRange->first)
            enabled |= StepDownEnabled;
        return enabled;
    }
    if (m_format.kind() == EditMaskFormat::Kind::Number) {
        const auto shown = shownNumber();
        if (!shown)
            return StepUpEnabled | StepDownEnabled;
        const rt::Decimal low = m_numberRange ? m_numberRange->first : rt::Decimal(0);
        const rt::Decimal high = m_numberRange ? m_numberRange->second : largestNumber();
        StepEnabled enabled = StepNone;
        if (*shown < high)
            enabled |= StepUpEnabled;
        if (*shown > low)
            enabled |= StepDownEnabled;
        return enabled;
    }
    return StepNone;
}

void EditMask::stepBy(int steps)
{
    if (!m_spin || isReadOnly())
        return;
    const int cursor = lineEdit()->cursorPosition();
    QString stepped;
    if (m_format.holdsDate()) {
        const auto shown = shownDateTime();
        stepped = m_format.formatDateTime(shown ? steppedDateTime(*shown, steps) : spinStart());
    } else if (m_format.kind() == EditMaskFormat::Kind::Number) {
        stepped = m_format.formatNumber(steppedNumber(shownNumber(), steps));
    } else {
        return;
    }
    const bool changed = stepped != m_acceptedText;
    showAccepted(stepped);
    lineEdit()->setCursorPosition(cursor);
    if (changed)
        emit modified();
}

QDateTime EditMask::spinStart() const
{
    QDate start = m_clock->today();
    if (m_dateRange)
        start = std::clamp(start, m_dateRange->first, m_dateRange->second);
    return QDateTime(start, QTime(0, 0));
}

QDateTime EditMask::steppedDateTime(const QDateTime& from, int steps) const
{
    const EditMaskFormat::Field* field = m_format.fieldAt(lineEdit()->cursorPosition());
    QDateTime to = from;
    switch (field ? field->kind : EditMaskFormat::FieldKind::Day) {
    case EditMaskFormat::FieldKind::Year: to = from.addYears(steps); break;
    case EditMaskFormat::FieldKind::Month: to = from.addMonths(steps); break;
    case EditMaskFormat::FieldKind::Day: to = from.addDays(steps); break;
    case EditMaskFormat::FieldKind::Hour: to = from.addSecs(qint64(steps) * 3600); break;
    case EditMaskFormat::FieldKind::Minute: to = from.addSecs(qint64(steps) * 60); break;
    case EditMaskFormat::FieldKind::Second: to = from.addSecs(steps); break;
    }
    if (m_dateRange) {
        if (to.date() < m_dateRange->first)
            to.setDate(m_dateRange->first);
        if (to.date() > m_dateRange->second)
            to.setDate(m_dateRange->second);
    }
    return to;
}

rt::Decimal EditMask::steppedNumber(const std::optional<rt::Decimal>& from, int steps) const
{
    const rt::Decimal low = m_numberRange ? m_numberRange->first : rt::Decimal(0);
    const rt::Decimal high = m_numberRange ? m_numberRange->second : largestNumber();
    if (!from)
        return low;
    const rt::Decimal to = *from + rt::Decimal(qint64(steps) * m_increment);
    return std::clamp(to, low, high);
}

void EditMask::showAccepted(const QString& shown)
{
    m_acceptedText = shown;
    lineEdit()->setText(shown);
}

void EditMask::commitTyped()
{
    const QString typed = text();
    // The message box about it takes the focus, which commits again.
    if (typed == m_acceptedText || m_tellingRefusal)
        return;
    const auto shown = accepted(typed);
    if (!shown) {
        // A list's cell keeps it: the list refuses it in its own words and lets it be mended.
        if (!m_checksOwnEntry)
            return;
        m_tellingRefusal = true;
        tellRefusedValue(typed, labelOfControl(*this));
        m_tellingRefusal = false;
        showAccepted(m_acceptedText);
        return;
    }
    const bool changed = *shown != m_acceptedText;
    showAccepted(*shown);
    if (changed)
        emit modified();
}

void EditMask::skipWhenFull()
{
    if (!m_autoSkip)
        return;
    const QString shown = text();
    bool full = false;
    switch (m_format.kind()) {
    case EditMaskFormat::Kind::Date:
    case EditMaskFormat::Kind::DateTime:
        full = lineEdit()->cursorPosition() >= shown.size();
        break;
    case EditMaskFormat::Kind::Number:
        full = int(std::count_if(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); }))
               >= m_format.integerDigits() + m_format.decimals();
        break;
    case EditMaskFormat::Kind::Text:
        full = m_format.positions() > 0 && shown.size() >= m_format.positions();
        break;
    }
    if (!full)
        return;
    commitTyped();
    focusNextChild();
}

} // namespace rt::widgets
