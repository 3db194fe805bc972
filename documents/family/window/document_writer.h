#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace rt::list {
class ListStore;
}

namespace documents {

// The stores a document save writes, in this order: the header (row 1 holds the number), the
// member's own rows, each store of lines, the cash row, then the outstanding amount yk (the
// member's own rows after the lines where its steps say so).
struct DocumentStores {
    rt::list::ListStore& header;
    std::vector<rt::list::ListStore*> lines;
    rt::list::ListStore* cash = nullptr;   // none: the document has no cash row to write
};

// What a check that refuses a save says when it is made again under the write lock.
struct CheckUnderLock {
    // The check could not be made (a statement failed): the save fails with that cause.
    bool failed = false;
    // What refuses the save, in the words the check gives before the save; empty: it passes.
    QString refusal;
    // What the check finds that warns and lets the save go on, for the window to tell once the
    // save has committed.
    QStringList warnings;
};

// What a member does inside the save's transaction; each step left out is skipped.
struct DocumentWriteSteps {
    // The checks that refuse a save by what is stored, made again first once the write lock is
    // taken: what another program committed since they were made before the save counts, and
    // nothing is committed between them and this save's COMMIT. A refusal or a check that
    // could not be made rolls the save back.
    std::function<CheckUnderLock()> checkUnderLock;
    // The header's number was proposed, not typed: when another document has taken it, the
    // next free number of its rule, counted under the write lock (none: the save fails).
    // Left out, a number found taken refuses the save.
    std::function<std::optional<QString>()> nextNumber;
    // What the header takes from stored rows (a partner's name in its summary), read under
    // the lock, where no other program's lock makes the reading fail, just before the header
    // is written; false (a reading failed) fails the save.
    std::function<bool()> completeHeader;
    // Rows of the member's own, after the header and before the lines; false fails the save.
    std::function<bool(const QString& number)> ownRows;
    // The member's own rows follow the lines instead, before the cash row.
    bool ownRowsAfterLines = false;
    // Fills the cash row from the header before it is written; false fails the save.
    std::function<bool()> fillCash;
    // The end of the save: committed, or rolled back.
    std::function<void(bool committed)> settled;
};

// How the save keeps the header's outstanding amount: yk = je less the sum of
// `cashAmountColumn` over the document's cash rows, empty where je is. Without a column yk is
// left alone.
struct OutstandingRule {
    const char* cashAmountColumn = nullptr;
};

// What a document save wrote.
struct DocumentWriteResult {
    bool written = false;
    // The stored document's number was changed: its lines (through the header's trigger) and
    // its cash rows now stand under the new number.
    bool renumbered = false;
    QString number;
    // A stored row was found nowhere: another program changed or deleted it since it was read.
    bool conflict = false;
    // The number was found taken by another document: refused when typed, replaced (by
    // `number`) when proposed.
    bool numberTaken = false;
    bool numberReplaced = false;
    // The refusal of the check made again under the write lock, for the window to tell once
    // the save is rolled back.
    QString refusal;
    // The warnings of that check, for the window to tell once the save has committed.
    QStringList warnings;
};

// The save of a document apart from its window: header, lines, cash row and yk written in one
// transaction, each step and the COMMIT checked. A stored row is written only as it was read:
// one another program changed or deleted meanwhile fails the save as a conflict. On a failure everything is rolled back and
// the stores keep their values and row states, so the same save can be repeated whole; after
// the commit the stores count as stored. The writer shows and logs nothing: that is the
// window's.
class DocumentWriter {
public:
    explicit DocumentWriter(OutstandingRule outstanding) : m_outstanding(outstanding) {}

    // The whole document. The cash row is written only `withCash`; a stored header whose
    // number was changed takes every cash row of its old number with it. The write lock is
    // taken first, so the checks of the steps and the numbers are made where no other
    // program writes.
    DocumentWriteResult writeDocument(const DocumentStores& stores, bool withCash,
                                      const DocumentWriteSteps& steps = {}) const;
    // Removes the stored document the stores hold in one transaction under the write lock:
    // its cash rows, its lines and its header, each row deleted only as it was read, then
    // what no list holds (the other cash rows of its number; the lines the header's trigger
    // takes). A row another program changed or deleted meanwhile refuses the delete as a
    // conflict and nothing is removed; the stores then hold their rows as deleted, to be read
    // again. `number` is the stored number.
    DocumentWriteResult deleteDocument(const DocumentStores& stores) const;
    // The cash row of the stored document `number` alone, with its yk; `conflict` tells a
    // failure by a row another program changed or deleted.
    bool writeCash(rt::list::ListStore& cash, const QString& number, const std::function<bool()>& fillCash,
                   bool* conflict = nullptr) const;
    // The yk of the stored document `number` alone.
    bool writeOutstandingAlone(const QString& number) const;

    // yk of `number` inside the caller's transaction; true when nothing is to be written.
    bool writeOutstanding(const QString& number) const;

private:
    // The steps' check under the lock: false when it refuses (its refusal in `result`) or
    // could not be made.
    static bool passesCheckUnderLock(const DocumentWriteSteps& steps, DocumentWriteResult& result);
    // Makes sure no other document holds the header's number, under the write lock: a
    // proposed one found taken is replaced in the header and the lines.
    static bool claimNumber(const DocumentStores& stores, const DocumentWriteSteps& steps,
                            const QString& storedNumber, DocumentWriteResult& result);
    // The end of writeDocument: the stores count as stored, or keep what they hold.
    static void settle(const DocumentStores& stores, const DocumentWriteSteps& steps, bool committed,
                       bool withCash = false);

    OutstandingRule m_outstanding;
};

} // namespace documents
