/*
 * Checks the serials of a line list for repeats and against stored or sold ones. Each check copies
 * the serials into the scratch list and sorts them, so that equal ones stand next to each other
 * and a look at the neighbour finds a repeat. SoldSerialWarnings keeps the serials checkBeforeSave
 * warned of, and soldMeanwhile leaves those out, so it relies on that check having run first.
 */
#include "serial_check.h"

#include "serial_lookup.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents {

namespace {

// Trimming serves this test only; comparisons and lookups use the serial with its spaces.
bool isBlankSerial(const rt::Value& serial)
{
    return serial.isNull() || serial.toString().trimmed().isEmpty();
}

// The serials of `lines` in `scratch`, sorted.
rt::list::ListStore& sortedSerials(rt::list::ListControl& lines, rt::list::ListControl& scratch)
{
    const rt::list::ListStore& shown = *lines.store();
    // The scratch list's former rows are lost, and a reference returned by an earlier call shows
    // the new contents.
    rt::list::ListStore& sorted = *scratch.store();
    // Only the serials are copied: a copy of whole rows would need the work list to have the
    // columns of whichever line layout is shown, and a copy refused would pass every repeat.
    sorted.reset();
    for (int row = 1; row <= shown.rowCount(); ++row)
        (void)sorted.setItem(sorted.insertRow(0), u"ywdjmx_wb1", shown.item(row, u"ywdjmx_wb1"));   // A serial into the work list's text column of its kind: always taken.
    sorted.setSort(QStringLiteral("ywdjmx_wb1 A"));
    sorted.sort();
    return sorted;
}

} // namespace

QString soldSerialWarning(const QString& serial)
{
    return QStringLiteral("该手机串号[%1已经出库，请检查是否输入正确！").arg(serial);
}

int checkSerials(rt::list::ListControl& lines, rt::list::ListControl& scratch, bool newDocument,
                 const std::function<bool(const QString& serial)>& storedSerialPasses)
{
    const rt::list::ListStore& sorted = sortedSerials(lines, scratch);
    int result = 1;
    for (int row = 1; row <= sorted.rowCount(); ++row) {
        const rt::Value serial = sorted.item(row, u"ywdjmx_wb1");
        if (isBlankSerial(serial))
            continue;
        const QString s = serial.toString();
        // Runs for each filled row, repeats included, and a refusal ends the check before later
        // rows are compared.
        if (newDocument && !storedSerialPasses(s))
            return -1;
        // The last row has no neighbour to compare with.
        if (row == sorted.rowCount())
            break;
        const rt::Value next = sorted.item(row + 1, u"ywdjmx_wb1");
        // The loop goes on after a repeat, so a serial on three lines gives two messages.
        if (!next.isNull() && next.toString() == s) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:[%1]有重复，请检查！").arg(s));
            result = -1;
        }
    }
    return result;
}

int checkSerials(rt::list::ListControl& lines, rt::list::ListControl& scratch, bool newDocument,
                 const StoredSerialRefusal& refusal)
{
    return checkSerials(lines, scratch, newDocument, [&refusal](const QString& serial) {
        // A lookup without an answer counts as not stored here and lets the serial pass, whereas
        // firstRefusedSerial reports it.
        if (!refusal.stored(serial).value_or(false))
            return true;
        rt::messageBox(QStringLiteral("提示"), refusal.refusal(serial));
        return false;
    });
}

StoredSerialFinding firstRefusedSerial(rt::list::ListControl& lines, rt::list::ListControl& scratch,
                                       const StoredSerialRefusal& refusal)
{
    const rt::list::ListStore& sorted = sortedSerials(lines, scratch);
    for (int row = 1; row <= sorted.rowCount(); ++row) {
        const rt::Value serial = sorted.item(row, u"ywdjmx_wb1");
        if (isBlankSerial(serial))
            continue;
        const std::optional<bool> stored = refusal.stored(serial.toString());
        // The flag with an empty serial keeps a lookup without an answer apart from both a refused
        // serial and the default finding of none.
        if (!stored)
            return {true, QString()};
        if (*stored)
            return {false, serial.toString()};
    }
    return {};
}

int SoldSerialWarnings::checkBeforeSave(rt::list::ListControl& lines, rt::list::ListControl& scratch,
                                        bool newDocument)
{
    // Each check starts afresh, so a serial warned of in an earlier attempt is not held back from
    // soldMeanwhile unless it is warned of again.
    m_warned.clear();
    return checkSerials(lines, scratch, newDocument, [this](const QString& serial) {
        if (serialSold(serial)) {
            rt::messageBox(QStringLiteral("提示"), soldSerialWarning(serial));
            m_warned.insert(serial);
        }
        // A sold serial is warned about but does not stop the check, so only a repeat can make the
        // result -1.
        return true;
    });
}

QStringList SoldSerialWarnings::soldMeanwhile(rt::list::ListControl& lines, rt::list::ListControl& scratch) const
{
    const rt::list::ListStore& sorted = sortedSerials(lines, scratch);
    QStringList warnings;
    QString previous;
    for (int row = 1; row <= sorted.rowCount(); ++row) {
        const rt::Value serial = sorted.item(row, u"ywdjmx_wb1");
        // Comparing with the last serial taken gives one lookup per serial: A, A, B asks about A
        // and B once each.
        if (isBlankSerial(serial) || serial.toString() == previous)
            continue;
        previous = serial.toString();
        if (!m_warned.contains(previous) && serialSold(previous))
            warnings.append(soldSerialWarning(previous));
    }
    return warnings;
}

} // namespace documents
