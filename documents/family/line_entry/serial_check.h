#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace rt::list {
class ListControl;
}

namespace documents {

// The warning a new sale gives for a handset a stored sale holds already.
QString soldSerialWarning(const QString& serial);

// The serial test a save runs before it writes anything (wf_checkch): the serials of `lines` are
// copied into the work list `scratch` (any list with the column ywdjmx_wb1) and sorted there, so
// the operator's list keeps its order. Every serial that stands on the next line too is reported
// ("手机串号:[…]有重复，请检查！"); lines without serial (empty or blanks only) are skipped. In a
// new document `storedSerialPasses` is asked for every serial (it tells the operator what it
// finds) and stops the test at once, with -1, when it says no. 1 when no serial repeats, -1
// when one does.
int checkSerials(rt::list::ListControl& lines, rt::list::ListControl& scratch, bool newDocument,
                 const std::function<bool(const QString& serial)>& storedSerialPasses);

// A serial a new document may not carry once a stored line holds it, as a member's save
// refuses it: the look-up (none when it could not be made) and the refusal the operator reads.
struct StoredSerialRefusal {
    std::optional<bool> (*stored)(const QString& serial);
    QString (*refusal)(const QString& serial);
};

// The test above with such a refusal: the first serial the look-up finds is told and stops
// the test with -1; a look-up that fails lets its serial pass.
int checkSerials(rt::list::ListControl& lines, rt::list::ListControl& scratch, bool newDocument,
                 const StoredSerialRefusal& refusal);

// What the look-up finds over the serials of `lines`, in the order the test above asks it:
// the first serial a stored line holds (empty when none does), or that a look-up failed, which
// ends the search. Tells nothing: it is made again inside the save's write.
struct StoredSerialFinding {
    bool lookUpFailed = false;
    QString serial;
};
StoredSerialFinding firstRefusedSerial(rt::list::ListControl& lines, rt::list::ListControl& scratch,
                                       const StoredSerialRefusal& refusal);

// The sold-before warning of a new sale, made before its save and again under the save's
// lock, where two programs selling one handset at once cannot both pass it. The warning never
// stops a save: the test before it warns of each sold serial (and tells the repeats, as
// checkSerials does); the test under the lock finds the serials another program sold since,
// for the window to tell once the save has committed, when no box holds the lock.
class SoldSerialWarnings {
public:
    // checkSerials with the warning, remembering the serials it warned of.
    int checkBeforeSave(rt::list::ListControl& lines, rt::list::ListControl& scratch, bool newDocument);
    // The warnings of the serials of `lines` that passed the test before and that a stored sale
    // holds now, in serial order, each once. A look-up that fails warns of nothing.
    QStringList soldMeanwhile(rt::list::ListControl& lines, rt::list::ListControl& scratch) const;

private:
    QSet<QString> m_warned;
};

} // namespace documents
