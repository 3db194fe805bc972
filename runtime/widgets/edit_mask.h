#pragma once

#include "ui/unit_rect.h"

// moc of Qt 6.4 cannot read the standard <concepts> header that the decimal type
// brings in; it needs nothing from it.
#ifndef Q_MOC_RUN
#include "edit_mask_format.h"
#endif

#include <QAbstractSpinBox>

#include <optional>

namespace rt {
class Clock;
}

namespace rt::widgets {

// The system's edit mask: an edit that takes only what its mask allows, with
// optional spin buttons (and Up/Down keys) stepping within a spin range, and
// optional auto-skip to the next control once a key has filled the mask's last
// place (a key it cannot take leaves the cursor where it is). Without spin
// buttons Up, Down, Page Up and Page Down are not the edit's own: they go on to
// what holds it, as from a plain edit (a list's grid moves to another row).
//
// text() is what the edit shows: "0000-00-00" for an empty "yyyy-mm-dd" edit, ""
// for an empty number edit. A date edit reads as a QDate, null when empty. What
// the operator types is checked when it is committed (Enter or leaving the edit):
// a text that is no date of the mask, or that lies outside the spin range, is
// refused, the operator told so, and the edit goes back to its last accepted text.
// `modified` is emitted when a commit or a spin step changes the accepted text.
class EditMask : public QAbstractSpinBox {
    Q_OBJECT
public:
    EditMask(const QString& name, const QString& mask, const UnitRect& rect,
             QWidget* parent = nullptr);
    // With a mask already read (EditMaskFormat::parseForText for a text value).
    EditMask(const QString& name, const EditMaskFormat& format, const UnitRect& rect,
             QWidget* parent = nullptr);

    const EditMaskFormat& format() const { return m_format; }

    void setSpin(bool spin);
    bool spin() const { return m_spin; }
    // "1992.01.01~2200.01.01" for a date mask, "1~500" for a number mask; false,
    // and no range, when the text is not a range of the mask's kind.
    bool setSpinRange(const QString& range);
    // Whether the spin range also refuses what is typed or set (the default), or only bounds
    // the spin steps, leaving an entry outside it to the window's own check.
    void setRangeLimitsEntry(bool limits) { m_rangeLimitsEntry = limits; }
    void setIncrement(int increment) { m_increment = increment > 0 ? increment : 1; }
    void setAutoSkip(bool autoSkip) { m_autoSkip = autoSkip; }
    void setDisplayOnly(bool displayOnly) { setReadOnly(displayOnly); }
    // GBK bytes a text mask takes while the operator types (a char column's width); 0 means
    // no limit.
    void setByteLimit(int bytes) { m_byteLimit = bytes; }
    // Off in a list's cell: a text the edit would refuse stays as typed, for the list to
    // refuse (and tell) when the cursor leaves the cell.
    void setChecksOwnEntry(bool checks) { m_checksOwnEntry = checks; }
    // Where an empty date edit starts spinning: today of this clock.
    void setClock(const rt::Clock& clock) { m_clock = &clock; }

    // Each returns false and leaves the edit as it was when the value does not fit
    // the mask or the range. An empty text, or a null date, empties the edit.
    bool setText(const QString& text);
    bool setDate(const QDate& date);
    bool setDateTime(const QDateTime& dateTime);
    bool setNumber(const std::optional<rt::Decimal>& number);

    QDate date() const;
    QDateTime dateTime() const;
    std::optional<rt::Decimal> number() const;

    // A spin step (the arrows, Up and Down): the field under the cursor of a date
    // edit, `increment` of a number edit. From empty it shows the start: today
    // (within the range) or the range's low end.
    void stepBy(int steps) override;

signals:
    void modified();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The line edit's text and cursor, before a key and after it.
    struct Entry {
        QString text;
        int cursor = 0;
    };
    Entry entry() const;
    // Whether the key written since `before` changed the text or moved the cursor on.
    bool wroteInto(const Entry& before) const;
    // The canonical shown form of a text, or none when it is refused.
    std::optional<QString> accepted(const QString& text) const;
    // Within the spin range, true without one.
    bool inRange(const QDateTime& value) const;
    bool inRange(const rt::Decimal& value) const;
    std::optional<QDateTime> shownDateTime() const;
    std::optional<rt::Decimal> shownNumber() const;
    QDateTime spinStart() const;
    QDateTime steppedDateTime(const QDateTime& from, int steps) const;
    rt::Decimal steppedNumber(const std::optional<rt::Decimal>& from, int steps) const;
    rt::Decimal largestNumber() const;
    void showAccepted(const QString& shown);
    void commitTyped();
    // Commits and moves the focus to the next control when the mask is full.
    void skipWhenFull();

    EditMaskFormat m_format;
    QString m_acceptedText;
    bool m_spin = false;
    bool m_autoSkip = false;
    int m_increment = 1;
    bool m_rangeLimitsEntry = true;
    bool m_checksOwnEntry = true;
    bool m_tellingRefusal = false;
    int m_byteLimit = 0;
    std::optional<std::pair<QDate, QDate>> m_dateRange;
    std::optional<std::pair<rt::Decimal, rt::Decimal>> m_numberRange;
    const rt::Clock* m_clock;
};

} // namespace rt::widgets
