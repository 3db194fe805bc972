#include "header_entry.h"

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/numbering/typed_number_check.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_pick.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "text/gbk.h"
#include "text/string_functions.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_functions.h"

namespace documents {

namespace {

constexpr int kAddressLength = 50;

const QString kCancelled = QStringLiteral("-1");

struct PartnerContact {
    QString deputy;
    QString phone;
    QString address;
};

// Empty fields for a partner without a row, or when it cannot be read.
PartnerContact partnerContact(const QString& orderno)
{
    rt::Value deputy, phone, address;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        QStringLiteral("SELECT deputy, phone, address FROM yhda WHERE orderno = :orderno"),
        {{QStringLiteral("orderno"), rt::Value(orderno)}}, {&deputy, &phone, &address});
    if (!read.ok())
        return {};
    return {deputy.toString(), phone.toString(), address.toString()};
}

} // namespace

HeaderEntryValues headerEntryValues(const DocumentMember& member)
{
    HeaderEntryValues values{member.partnerKind, member.pickList,           member.numberRule,
                             member.lineListFor, member.fillsPartnerContact, member.dueDateAtOpening,
                             member.partnerButtonColumn};
    values.pickListByWarehouse = member.listsByWarehouse;
    values.currentNumberRule = member.currentNumberRule;
    return values;
}

HeaderEntry::HeaderEntry(rt::Window& window, HeaderEntryHost& host, const HeaderEntryValues& values)
    : m_header(*window.control<rt::list::ListControl>(QStringLiteral("dw_1"))), m_host(host), m_values(values)
{
    window.on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
    window.on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [this] { return buttonclicked(); });
}

long HeaderEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_header.eventArgs();
    const QString& column = args.objectName;
    m_host.markChanged();
    if (column == u"djhm") {
        m_host.markReceiptChanged();
        return m_values.testsTypedNumber ? testTypedNumber(args.row, args.data) : 0;
    }
    if (column == u"orderno")
        fillPartner(args.row, args.data);
    else if (column == u"kpqk")
        m_host.showLineLayout(m_values.lineListFor(args.data));
    else if (column == u"rq")
        renumber(args.row, args.data);
    return 0;
}

long HeaderEntry::buttonclicked()
{
    const rt::list::ListEventArgs& args = m_header.eventArgs();
    if (args.objectName == u"b_1")
        return pickPartner(args.row);
    if (args.objectName == u"b_dh")
        lookUpDocument();
    return 0;
}

void HeaderEntry::fillPartner(int row, const QString& orderno)
{
    if (!m_values.fillsPartnerContact)
        return;
    const PartnerContact contact = partnerContact(orderno);
    rt::list::ListStore& store = *m_header.store();
    // The partner's contact texts, into text columns.
    (void)store.setItem(row, u"wb1", rt::Value(contact.deputy));
    (void)store.setItem(row, u"wb2", rt::Value(contact.phone));
    (void)store.setItem(row, u"wb3", rt::Value(m_values.cutsAddressInBytes ? rt::text::byteLeft(contact.address, kAddressLength)
                                                                      : contact.address.left(kAddressLength)));
}

long HeaderEntry::pickPartner(int row)
{
    const bool opened = rt::openWithParm(QStringLiteral("w_sel_khxx"), m_values.partnerKind) == 1;
    // A partner added from inside the picker shows in the drop-down from now on.
    const QString column = QString::fromLatin1(m_values.partnerButtonColumn);
    if (m_values.rereadsPartnersOnPick)
        if (rt::list::ListInstance* partners = m_header.getChild(column))
            partners->retrieve();
    const QString orderno = rt::text::trim(rt::message().stringParm);
    if (!opened || orderno == kCancelled || orderno.isEmpty())
        return 1;
    row = row >= 1 ? row : 1;
    if (column != u"orderno") {
        writePartnerName(row, orderno);
        return 0;
    }
    // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    (void)m_header.store()->setItem(row, u"orderno", rt::Value(orderno));
    fillPartner(row, orderno);
    (void)m_header.setColumn(u"ckdm");
    // Written by the window, so no itemchanged marks it.
    m_host.markChanged();
    return 0;
}

void HeaderEntry::writePartnerName(int row, const QString& orderno)
{
    rt::Value unit;
    const rt::SqlStatus read = rt::sqlca().selectInto(QStringLiteral("SELECT unit FROM yhda WHERE trim(orderno) = :orderno"),
                                                      {{QStringLiteral("orderno"), rt::Value(orderno)}}, {&unit});
    const QString name = read.ok() ? unit.toString() : QString();
    // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    (void)m_header.store()->setItem(row, QString::fromLatin1(m_values.partnerButtonColumn), rt::Value(name));
    (void)m_header.setColumn(u"bz");
    m_host.markChanged();
}

void HeaderEntry::lookUpDocument()
{
    // The button is pressed with the cursor still in a header field: a text the field refuses
    // keeps the cursor there. The question takes the rest of what is being typed, so that an
    // edit not yet left is asked about rather than dropped by the load; a save refused or
    // failed keeps the operator's input on screen.
    if (m_header.acceptText() < 0 && m_header.hasPendingEdit())
        return;
    if (!m_host.offerSave())
        return;
    const QString djhm = pickDocumentNumber(QString::fromLatin1(m_values.pickList),
                                            m_values.pickListByWarehouse ? warehousePattern() : QString());
    if (djhm.isEmpty())
        return;
    m_host.loadDocument(djhm);
}

long HeaderEntry::testTypedNumber(int row, const QString& typed)
{
    return checkTypedNumber(typed);
}

void HeaderEntry::renumber(int row, const QString& typedDate)
{
    const QDate date = QDate::fromString(typedDate.left(10), QStringLiteral("yyyy-MM-dd"));
    // A date cleared or not readable gives no number of its own: the document keeps its number.
    if (!date.isValid())
        return;
    m_host.setDocumentDate(date);
    if (m_values.renumbersOnDateEdit)
        if (const std::optional<QString> number =
                newNumber(m_values.currentNumberRule ? m_values.currentNumberRule() : m_values.numberRule, date))
            (void)m_header.store()->setItem(row, u"djhm", rt::Value(*number));   // Text columns take any text.
    if (m_values.dueDateFor)
        (void)m_header.store()->setItem(row, u"qx", rt::Value(QDateTime(m_values.dueDateFor(date), QTime(0, 0))));   // A due date into its date column.
}

} // namespace documents
