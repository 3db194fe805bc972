// The save of a document window: the checks, then header, lines, cash row and outstanding
// amount written in one transaction. The lists keep their values and row states until the
// commit has succeeded; a failure rolls everything back and leaves the input as it was.
#include "document_window.h"

#include "document_messages.h"
#include "document_rows.h"
#include "document_writer.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "documents/family/line_entry/serial_check.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/numbering/typed_number_check.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "value/clock.h"

namespace documents {

bool DocumentWindow::save()
{
    const bool saved = saveSteps();
    saveEnded();
    return saved;
}

bool DocumentWindow::saveSteps()
{
    // Refused texts are told and leave their cells: the save goes on with the values the rows keep.
    takePendingText(typedLists());
    if (!maySave()) {
        const char* refused = m_member.texts.modifyRefused;
        refusal(refused ? QString::fromUtf8(refused) : QStringLiteral("你不具备修改数据权限"),
                m_member.texts.rightsRefusedWithStopSign && !m_member.texts.modifyRefusedAsNotice);
        if_changed = false;
        return false;
    }
    if (wf_checkch() == -1)
        return false;
    if (dw_1->store()->rowCount() == 0)
        return false;
    const bool withCash = cashRowWanted();
    // A cash row is never written for a document that is not stored: a new document with a
    // receipt typed is saved whole.
    if (if_changed || (if_add && withCash)) {
        // Trimmed first, so the header, its lines and its cash rows store one number.
        trimTypedNumber(*dw_1->store(), 1, u"djhm");
        if (!headerChecks(withCash) || !numberUsable() || !completeDocument() || !writeDocument(withCash))
            return false;
    } else if (withCash) {
        if (!writeCashAlone())
            return false;
    } else if (!writer().writeOutstandingAlone(dw_1->store()->item(1, u"djhm").toString())) {
        saveFailed();
        return false;
    }
    fillDocumentList();
    return true;
}

bool DocumentWindow::cashRowWanted() const
{
    const rt::list::ListStore& cash = *dw_3->store();
    if (!if_xjchanged || cash.rowCount() == 0)
        return false;
    const rt::Value amount = cash.item(1, QString::fromLatin1(m_member.cashAmountColumn));
    return !amount.isNull() && !amount.toDecimal().isZero();
}

bool DocumentWindow::headerChecks(bool withCash)
{
    const rt::list::ListStore& header = *dw_1->store();
    const char* refusal = nullptr;
    if (m_member.requiredHeader.empty()) {
        if (isBlank(header.item(1, u"djhm")))
            refusal = "单据号码不能为空";
        else if (isBlank(header.item(1, u"orderno")))
            refusal = m_member.texts.partnerMissing;
        else if (isBlank(header.item(1, u"jsr")))
            refusal = "经手人不能为空";
        else if (withCash && isBlank(dw_3->store()->item(1, u"zh")))
            refusal = m_member.texts.accountMissing;
    } else {
        for (const RequiredHeaderColumn& required : m_member.requiredHeader)
            if (isBlank(header.item(1, QString::fromLatin1(required.column)))) {
                refusal = required.refusal;
                break;
            }
        if (!refusal && withCash)
            refusal = cashRefusal();
    }
    if (refusal)
        notice(QString::fromUtf8(refusal));
    return refusal == nullptr;
}

bool DocumentWindow::numberUsable()
{
    if (numberStorable(*dw_1->store()))
        return true;
    notice(noDocumentNumberRefusal());
    return false;
}

const char* DocumentWindow::cashRefusal() const
{
    const rt::list::ListStore& header = *dw_1->store();
    if (isBlank(dw_3->store()->item(1, u"zh")))
        return m_member.texts.accountMissing;
    if (isBlank(header.item(1, u"orderno")))
        return m_member.texts.partnerMissing;
    if (isBlank(header.item(1, u"jsr")))
        return "经手人不能为空";
    return nullptr;
}

bool DocumentWindow::completeDocument()
{
    rt::list::ListStore& header = *dw_1->store();
    rt::list::ListStore& lines = *dw_2->store();
    // The empty line the serial entry and 增行 leave at the end is not part of the document.
    if (m_member.savedLines != SavedLines::ChecksEvery && lines.rowCount() > 0 && isBlank(lines.item(lines.rowCount(), u"spdm")))
        lines.deleteRow(lines.rowCount());

    if (!linesAcceptable())
        return false;
    const QString number = header.item(1, u"djhm").toString().trimmed();
    rt::Decimal total;
    for (int line = 1; line <= lines.rowCount(); ++line)
        total += lines.item(line, QString::fromLatin1(m_member.lineAmountColumn)).toDecimal();
    const rt::Value warehouse = header.item(1, u"ckdm");
    const int lineKind = m_member.lineKinds.kindFor(header);
    for (int line = 1; line <= lines.rowCount(); ++line) {
        // The number, the warehouse code and the kind are texts and a small whole number: every line takes them.
        if (lines.item(line, u"djhm").toString() != number)
            (void)lines.setItem(line, u"djhm", number);
        if (m_member.linesTakeHeaderWarehouse && lines.item(line, u"ywdjmx_ckdm") != warehouse)
            (void)lines.setItem(line, u"ywdjmx_ckdm", warehouse);
        // A member's kind of 0 leaves the lines' own kinds; a kind worked out from the header is
        // written as it comes, 0 included.
        if (m_member.lineKinds.writes() && lines.item(line, u"ywdjmx_lx") != rt::Value(lineKind))
            (void)lines.setItem(line, u"ywdjmx_lx", lineKind);
    }
    completeLines();
    if (!m_member.linesTakeHeaderWarehouse && lines.rowCount() > 0)
        (void)header.setItem(1, u"ckdm", lines.item(1, u"ywdjmx_ckdm"));   // a code read from a column alike
    // The total stored is that of the lines stored, 0 once every line is deleted: one taken as
    // the lines lost the focus still holds a line 删行 deleted after, and a total kept from goods
    // no longer on the document would stay owed in its outstanding amount. A total its column
    // cannot hold would be stored as another figure: the save stops, and the lines stay as typed
    // for the operator to split.
    if (m_member.headerTotal != HeaderTotal::None && header.setItem(1, u"je", total.rounded(2)) != 1) {
        dw_1->tellNotHeld(u"je", total);
        return false;
    }

    // The stamp is a text, which its column takes as it comes; the summary is written under
    // the save's lock.
    if (m_member.stampsSave)
        (void)header.setItem(1, u"wb9", m_clock.now().toString(QStringLiteral("yy-MM-dd HH:mm")) + QStringLiteral("【")
                                            + common::globals().uname + QStringLiteral("】"));
    return true;
}

bool DocumentWindow::linesAcceptable()
{
    if (m_member.savedLines == SavedLines::DropsBlankLastTakesRest)
        return true;
    for (int line = 1; line <= dw_2->store()->rowCount(); ++line)
        if (!lineAcceptable(line))
            return false;
    return true;
}

bool DocumentWindow::lineAcceptable(int line)
{
    const rt::list::ListStore& lines = *dw_2->store();
    const rt::Value quantity = lines.item(line, u"sl");
    // An empty or cleared quantity is refused as 0 is: stored, the stock triggers would carry it into spkc.
    if (quantity.isNull() || quantity.toDecimal().isZero()) {
        notice(QString::fromUtf8(m_member.texts.quantityMissing));
        return false;
    }
    // A code of blanks names no product: such a line is a line without a product, refused alike.
    if (isBlank(lines.item(line, u"spdm"))) {
        const char* blankLine = m_member.texts.blankLine;
        notice(blankLine ? QString::fromUtf8(blankLine) : QStringLiteral("商品明细中有空行，请检查！"));
        return false;
    }
    return true;
}

DocumentWriter DocumentWindow::writer() const
{
    return DocumentWriter({m_member.outstanding == Outstanding::NotKept ? nullptr : m_member.cashAmountColumn});
}

bool DocumentWindow::writeDocument(bool withCash)
{
    rt::list::ListStore& cash = *dw_3->store();
    DocumentWriteSteps steps;
    steps.ownRows = [this](const QString& number) { return writeOwnRows(number); };
    steps.ownRowsAfterLines = m_member.ownRowsAfterLines;
    steps.fillCash = [this] { return wf_fksj(*dw_1, *dw_3); };
    steps.settled = [this](bool committed) { ownRowsSettled(committed); };
    steps.checkUnderLock = [this] {
        CheckUnderLock check = m_member.storedSerialRefusal && if_add ? storedSerialsUnderLock() : CheckUnderLock{};
        if (!check.failed && check.refusal.isEmpty())
            check.warnings = warningsUnderLock();
        return check;
    };
    steps.completeHeader = [this] {
        const std::optional<rt::Value> summary = savedSummary();
        // A text, which zy takes as it comes.
        return summary && dw_1->store()->setItem(1, u"zy", *summary) == 1;
    };
    // Two workstations may propose one number: a proposed one taken gives way to the next free one, a typed one is refused.
    if (!numberWasTyped())
        steps.nextNumber = [this]() -> std::optional<QString> {
            const NumberProposal next = proposeNumber(rt::sqlca(), numberRule(), ld_rq.isValid() ? ld_rq : common::globals().unyr);
            return next.failed ? std::nullopt : std::optional<QString>(next.number);
        };
    const DocumentWriteResult result = writer().writeDocument({*dw_1->store(), {dw_2->store()}, &cash}, withCash, steps);
    if (!result.written) {
        // Told only now, the write rolled back: no box stands open while the lock is held.
        if (!result.refusal.isEmpty())
            notice(result.refusal);
        else if (result.numberTaken)
            notice(QStringLiteral("该单据号码已存在!请检查!"));
        else if (result.conflict)
            outcome(changedElsewhere(result.number));
        else
            saveFailed();
        return false;
    }
    const QString& number = result.number;
    const bool renumbered = result.renumbered;
    if (!m_member.savedStaysNew)
        if_add = false;
    if_changed = false;
    if_xjchanged = false;

    // What the checks under the lock warned of, now that no box holds it.
    for (const QString& warning : result.warnings)
        notice(warning);
    outcome(result.numberReplaced ? QStringLiteral("数据已保存成功!单据号码已改为[") + number + QStringLiteral("]")
                                  : QStringLiteral("数据已保存成功!"));
    const bool logsNumber = m_member.numberInLogs == NumberInLogs::SaveAndDelete
                            || m_member.numberInLogs == NumberInLogs::SaveOnly;
    common::f_log(common::globals().uname, QString::fromUtf8(m_member.texts.savedLog) + (logsNumber ? number : QString()));
    if (renumbered) {
        // The cash rows moved in the database: the part shows them under their new number.
        readCashPart(cash, number);
    } else if (withCash) {
        cash.retrieve({number});
    }
    if (m_member.rereadsHeaderAfterSave)
        dw_1->store()->retrieve({number});
    dw_2->store()->retrieve({number});
    linesReadBack(number);
    showLinesLeftEdge();
    return true;
}

CheckUnderLock DocumentWindow::storedSerialsUnderLock()
{
    const StoredSerialRefusal& refusal = *m_member.storedSerialRefusal;
    const StoredSerialFinding found = firstRefusedSerial(*dw_2, *dw_5, refusal);
    return {found.lookUpFailed, found.serial.isEmpty() ? QString() : refusal.refusal(found.serial)};
}

bool DocumentWindow::writeCashAlone()
{
    const rt::list::ListStore& header = *dw_1->store();
    const char* refusal = cashRefusal();
    if (refusal == m_member.texts.accountMissing && m_member.texts.cashAloneAccountMissing)
        refusal = m_member.texts.cashAloneAccountMissing;
    if (refusal) {
        notice(QString::fromUtf8(refusal));
        return false;
    }
    const QString number = header.item(1, u"djhm").toString();
    bool conflict = false;
    if (!writer().writeCash(*dw_3->store(), number, [this] { return wf_fksj(*dw_1, *dw_3); }, &conflict)) {
        if (conflict)
            outcome(changedElsewhere(number));
        else
            saveFailed(QString::fromUtf8(m_member.texts.cashSaveFailed));
        return false;
    }
    if_xjchanged = false;
    outcome(QStringLiteral("数据已保存成功!"));
    common::f_log(common::globals().uname,
                  QString::fromUtf8(m_member.texts.cashSavedLog) + (m_member.texts.cashSavedLogWithNumber ? number : QString()));
    dw_3->store()->retrieve({number});
    return true;
}

std::optional<rt::Value> DocumentWindow::savedSummary() const
{
    rt::Value name{QString()};   // no partner row leaves the empty text
    const rt::SqlStatus found = rt::sqlca().selectInto(
        u"SELECT unit FROM yhda WHERE orderno = :orderno",
        {{QStringLiteral("orderno"), dw_1->store()->item(1, u"orderno")}}, {&name});
    if (found.failed())
        return std::nullopt;
    return summary(name);
}

} // namespace documents
