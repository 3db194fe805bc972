// The sales header's reactions, on a small window that counts the header entry's marks, takes
// a completed save or a load as the point from which changes are pending again, and loads
// documents as the sales window does.
#include "documents/family/header/header_entry.h"
#include "documents/family/window/unsaved_question.h"

#include "documents/family/lines/line_layout.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/sales/window/sales_lists.h"
#include "documents/sales/window/sales_numbers.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list/def/program_definitions.h"
#include "ui/control_builder.h"
#include "ui/message.h"

#include <QAbstractButton>

#include <memory>

namespace {

using documents::sales::lineListFor;
using rt::list::ListControl;
using rt::list::RowStatus;

// The values the sales window gives its header entry.
const documents::HeaderEntryValues& salesValues()
{
    // A function-local static, so the reference handed to the entry stays valid for every window
    // the tests open. "kh" is what the partner picker finds in its message parameter, and
    // "w_sel_xsd" is the pick list behind the button b_dh.
    static const documents::HeaderEntryValues values{"kh", "w_sel_xsd", documents::sales::documentNumbers(),
                                                     lineListFor, true, nullptr};
    return values;
}

// The window is its own HeaderEntryHost: the entry reacts to edits and buttons in dw_1 and calls
// back here to mark changes, set the date, switch the line layout, offer a save or load a
// document. Marks are counted rather than kept as flags, so a test can tell a new mark from an
// earlier one. Pending means that a counter has moved past the value it had at the last settle().
class w_sales_header_test : public rt::Window, public documents::HeaderEntryHost {
public:
    w_sales_header_test()
        : Window(rt::WindowKind::Main)
    {
        setSize(3000, 2400);
        rt::ControlBuilder build(*this);
        dw_1 = build.add(new ListControl(QStringLiteral("dw_1"), {20, 20, 2441, 800}), 10);
        dw_2 = build.add(new ListControl(QStringLiteral("dw_2"), {20, 840, 2800, 700}), 20);
        dw_3 = build.add(new ListControl(QStringLiteral("dw_3"), {20, 1560, 1200, 400}), 30);
        dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_xsd"));
        dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_xsdmx"));
        dw_3->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_xssk"));
        for (ListControl* list : {dw_1, dw_2, dw_3})
            list->setTransaction(&rt::sqlca());
        // Built last, when the three lists exist with their definitions and transaction. The
        // window goes in twice because it is both the window and the host.
        entry = std::make_unique<documents::HeaderEntry>(*this, *this, salesValues());
    }

    // Gives each list its row 1, the row all tests edit. The values go straight into the store,
    // which sets no mark, so a freshly opened window has nothing pending.
    long open() override
    {
        const int row = dw_1->store()->insertRow(0);
        EXPECT_EQ(dw_1->store()->setItem(row, u"djhm", rt::Value(QStringLiteral("XS20140411001"))), 1);
        EXPECT_EQ(dw_1->store()->setItem(row, u"rq", rt::Value(QDate(2014, 4, 11))), 1);
        dw_2->store()->insertRow(0);
        dw_3->store()->insertRow(0);
        return 0;
    }

    void markChanged() override { ++m_marks; }
    void markReceiptChanged() override { ++m_receiptMarks; }
    void setDocumentDate(const QDate& date) override { ld_rq = date; }
    // Goes through switchLineLayout rather than a bare setDataObject, since the lines already
    // entered have to survive the change of definition.
    void showLineLayout(const QString& definition) override
    {
        documents::switchLineLayout(*dw_2, rt::list::programDefinitions(), definition);
    }
    // The window's question, as the document windows ask it; the save counted.
    bool offerSave() override
    {
        // The condition is passed as a function that reads the counters when the question needs
        // them. Document and receipt marks count alike, so a change to either one is enough.
        const int answer = documents::askToSave({dw_1, dw_2, dw_3}, [this] { return changed() || receiptChanged(); },
                                                documents::SaveQuestion::Plain);
        // 1 is Yes. Everything else lets the look-up go on without a save: a No, and also the case
        // where nothing was pending and no question appeared.
        if (answer != 1)
            return true;
        // Counted before the outcome is known, so a save that does not complete counts too. Such a
        // save also skips settle(), which keeps the changes pending, and the false returned stops
        // the look-up.
        ++saves;
        if (saveCompletes)
            settle();
        return saveCompletes;
    }
    // The order matters: the header comes first because its kpqk chooses the line layout, and the
    // layout has to be in place before the lines are retrieved into it.
    void loadDocument(const QString& djhm) override
    {
        loaded.append(djhm);
        dw_1->store()->retrieve({djhm});
        showLineLayout(lineListFor(dw_1->store()->item(1, u"kpqk").toString()));
        dw_2->store()->retrieve({djhm});
        // A document without a stored receipt still needs a row 1 in dw_3, so a blank one is
        // inserted.
        if (dw_3->store()->retrieve({djhm}) == 0)
            dw_3->store()->insertRow(0);
        // Comes last, so that marks set while loading do not count as pending changes.
        settle();
    }

    // The marks so far, of the document and of its receipt.
    int marks() const { return m_marks; }
    int receiptMarks() const { return m_receiptMarks; }
    // Whether the document or its receipt was marked since the last completed save or load.
    bool changed() const { return m_marks > m_settledMarks; }
    bool receiptChanged() const { return m_receiptMarks > m_settledReceiptMarks; }

    ListControl* dw_1;
    ListControl* dw_2;
    ListControl* dw_3;
    // As a member it is destroyed before the Window base, so the entry never outlives the window
    // it refers to.
    std::unique_ptr<documents::HeaderEntry> entry;
    // The same date open() writes into the header, so a changed value shows that the entry called
    // setDocumentDate.
    QDate ld_rq{2014, 4, 11};
    // A test sets this to false to play a save that was accepted with Yes but did not complete.
    bool saveCompletes = true;
    int saves = 0;
    QStringList loaded;

private:
    // Moves the baseline up to the counters instead of setting them to zero. marks() and
    // receiptMarks() therefore only grow, and a test can compare them across a save or load.
    void settle()
    {
        m_settledMarks = m_marks;
        m_settledReceiptMarks = m_receiptMarks;
    }

    int m_marks = 0;
    int m_receiptMarks = 0;
    int m_settledMarks = 0;
    int m_settledReceiptMarks = 0;
};

// The partner picker and the sales pick list, as far as the header needs them: they close
// with the value the test gives them.
class w_pick_stand_in : public rt::Window {
public:
    w_pick_stand_in()
        : Window(rt::WindowKind::Response)
    {
    }
};

// Opens the small window on a database with two partners. Tests edit through setText or press a
// form button, queue the pickers' results beforehand, and then read the stores, the counters and
// the recorded dialogs.
class HeaderEntry : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        rt::windowClasses().add<w_sales_header_test>(QStringLiteral("w_sales_header_test"));
        rt::windowClasses().add<w_pick_stand_in>(QStringLiteral("w_sel_khxx"));
        rt::windowClasses().add<w_pick_stand_in>(QStringLiteral("w_sel_xsd"));
        // Ten characters longer than the 50 that arrive in wb3, so the partner test sees the
        // address being cut.
        const QString longAddress = QString(60, QChar(u'路'));
        exec(QStringLiteral("INSERT INTO yhda (orderno, unit, khxz, deputy, phone, address) VALUES "
                            "('K1', '华强电子', '客户', '张三', '0755-1234', '%1'), "
                            "('K2', '南方通讯', '客户', '李四', '020-5678', '广州')")
                 .arg(longAddress));
        // The cast holds because this name was registered for exactly this class just above.
        w = &static_cast<w_sales_header_test&>(open(QStringLiteral("w_sales_header_test")));
    }

    rt::list::ListStore& header() { return *w->dw_1->store(); }
    rt::list::ListStore& lines() { return *w->dw_2->store(); }
    QString headerText(const char16_t* column) { return header().item(1, column).toString(); }
    void press(const char* button) { pressFormButton(*w->dw_1, button); }

    // The stand-in picker `className` closes with `value`, once it has seen `parm`.
    void whenPicked(const char* className, const QString& value, const QString& parm = QString())
    {
        // The reaction runs later, when the button opens the picker, so value and parm are
        // captured by copy.
        ui.modal.whenOpened(QString::fromLatin1(className), [value, parm](rt::Window& picker) {
            // A null QString, the default, means that the parameter is not checked. An empty but
            // non-null one would be compared.
            if (!parm.isNull())
                EXPECT_EQ(rt::message().stringParm, parm);
            rt::closeWithReturn(&picker, value);
        });
    }

    static void pressFormButton(ListControl& form, const char* name)
    {
        auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
        // ASSERT_NE leaves only this helper, not the calling test. A missing button is reported
        // here and the test then runs on without the click.
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    w_sales_header_test* w = nullptr;
};

TEST_F(HeaderEntry, AnEditMarksTheDocumentAndOnlyTheNumberMarksTheReceipt)
{
    EXPECT_EQ(w->dw_1->setText(1, u"bz", QStringLiteral("备注")), 1);
    EXPECT_TRUE(w->changed());
    EXPECT_FALSE(w->receiptChanged());
    EXPECT_EQ(w->dw_1->setText(1, u"wb2", QStringLiteral("123")), 1);
    EXPECT_FALSE(w->receiptChanged());

    // No stored document has this number, so it is accepted without a message. The receipt is
    // marked as well because it is stored under the same number.
    EXPECT_EQ(w->dw_1->setText(1, u"djhm", QStringLiteral("XS20140411777")), 1);
    EXPECT_TRUE(w->receiptChanged());
    EXPECT_EQ(headerText(u"djhm"), QStringLiteral("XS20140411777"));
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(HeaderEntry, APartnerFillsTheContactFieldsAndAnUnknownOneEmptiesThem)
{
    ASSERT_EQ(w->dw_1->setText(1, u"orderno", QStringLiteral("K1")), 1);
    EXPECT_EQ(headerText(u"wb1"), QStringLiteral("张三"));
    EXPECT_EQ(headerText(u"wb2"), QStringLiteral("0755-1234"));
    // The stored address has 60 characters; the first 50 are kept.
    EXPECT_EQ(headerText(u"wb3"), QString(50, QChar(u'路')));
    EXPECT_TRUE(w->changed());

    // The same partner through the partner button fills the fields the same way.
    const int marksBeforeButton = w->marks();
    // Other values are put into the store first, so the checks below cannot pass on what the typed
    // K1 left behind.
    EXPECT_EQ(header().setItem(1, u"orderno", rt::Value(QStringLiteral("零售"))), 1);
    EXPECT_EQ(header().setItem(1, u"wb1", rt::Value(QStringLiteral("x"))), 1);
    // The picker returns the key with blanks around it; the header must hold it trimmed, as K1.
    whenPicked("w_sel_khxx", QStringLiteral(" K1 "), QStringLiteral("kh"));
    press("b_1");
    EXPECT_EQ(headerText(u"orderno"), QStringLiteral("K1"));
    EXPECT_EQ(headerText(u"wb1"), QStringLiteral("张三"));
    EXPECT_EQ(headerText(u"wb3"), QString(50, QChar(u'路')));
    // changed() is already true from the typed partner, so only a higher count proves that the
    // button marked the document too.
    EXPECT_GT(w->marks(), marksBeforeButton);
    EXPECT_FALSE(w->receiptChanged());

    // The unknown partner is accepted as typed, with result 1; only the contact fields lose their
    // old values.
    ASSERT_EQ(w->dw_1->setText(1, u"orderno", QStringLiteral("NOBODY")), 1);
    EXPECT_EQ(headerText(u"wb1"), QString());
    EXPECT_EQ(headerText(u"wb2"), QString());
    EXPECT_EQ(headerText(u"wb3"), QString());
}

TEST_F(HeaderEntry, ACancelledPartnerPickerChangesNothing)
{
    whenPicked("w_sel_khxx", QStringLiteral("-1"));
    press("b_1");
    // The new header row carries 零售 without open() writing it, and "-1" from the picker must not
    // replace it.
    EXPECT_EQ(headerText(u"orderno"), QStringLiteral("零售"));
    EXPECT_FALSE(w->changed());
}

TEST_F(HeaderEntry, TheInvoiceKindSwitchesTheLineLayoutKeepingTheLines)
{
    EXPECT_EQ(lines().setItem(1, u"spdm", rt::Value(QStringLiteral("P1"))), 1);
    EXPECT_EQ(lines().setItem(1, u"ywdjmx_wb1", rt::Value(QStringLiteral("SN1"))), 1);
    // The kinds alternate between the two layouts, starting from d_xsdmx, so each pass makes a
    // real switch. Both invoice kinds take d_xsdmx_hs, the delivery note and the receipt take
    // d_xsdmx.
    const struct {
        const char* kind;
        const char* layout;
    } kinds[] = {{"普通票", "d_xsdmx_hs"}, {"送货单", "d_xsdmx"}, {"增值税发票", "d_xsdmx_hs"}, {"收据", "d_xsdmx"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        ASSERT_EQ(w->dw_1->setText(1, u"kpqk", QString::fromUtf8(kind.kind)), 1);
        EXPECT_EQ(w->dw_2->dataObject(), QString::fromLatin1(kind.layout));
        ASSERT_EQ(lines().rowCount(), 1);
        EXPECT_EQ(lines().item(1, u"spdm").toString(), QStringLiteral("P1"));
        EXPECT_EQ(lines().item(1, u"ywdjmx_wb1").toString(), QStringLiteral("SN1"));
        // The row must stay new and modified, or a later save would no longer treat it as a line
        // to insert.
        EXPECT_EQ(lines().rowStatus(1), RowStatus::NewModified);
    }
}

TEST_F(HeaderEntry, TheDateRenumbersTheDocumentAndBecomesTheWindowsDate)
{
    // Sales 001 and 003 exist on that day. The next number is the highest plus one, 004; the gap
    // at 002 is not filled.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS20140412001', '2014-04-12 00:00:00', 2), "
                        "('XS20140412003', '2014-04-12 00:00:00', 2), ('JH20140412001', '2014-04-12 00:00:00', 1)"));
    const int receiptMarks = w->receiptMarks();
    ASSERT_EQ(w->dw_1->setText(1, u"rq", QStringLiteral("2014-04-12")), 1);
    EXPECT_EQ(headerText(u"djhm"), QStringLiteral("XS20140412004"));
    EXPECT_EQ(w->ld_rq, QDate(2014, 4, 12));
    EXPECT_TRUE(w->changed());
    // Unlike a typed number, a number changed through the date sets no receipt mark.
    EXPECT_EQ(w->receiptMarks(), receiptMarks);

    // A stored document is renumbered too; its old number stays its stored key for the save.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, kpqk) VALUES ('XS20140401001', '2014-04-01 00:00:00', 2, '收据')"));
    w->loadDocument(QStringLiteral("XS20140401001"));
    ASSERT_EQ(w->dw_1->setText(1, u"rq", QStringLiteral("2014-04-13")), 1);
    EXPECT_EQ(headerText(u"djhm"), QStringLiteral("XS20140413001"));
    // The last argument asks for the value as it was retrieved, which the renumbering leaves
    // untouched. The current value is already XS20140413001.
    EXPECT_EQ(header().item(1, u"djhm", rt::list::Buffer::Primary, true).toString(), QStringLiteral("XS20140401001"));
}

TEST_F(HeaderEntry, ATypedNumberOfAnyStoredDocumentIsRefusedTheDocumentsOwnStoredOneAsWell)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, kpqk) VALUES ('JH20140411001', '2014-04-11 00:00:00', 1, '收据'), "
                        "('XS20140401001', '2014-04-01 00:00:00', 2, '收据')"));
    ui.dialogs.acknowledgeOkMessages();
    // -1 means that the edit was refused. The number belongs to a purchase document of kind 1, so
    // the check is not limited to sales.
    EXPECT_EQ(w->dw_1->setText(1, u"djhm", QStringLiteral("JH20140411001")), -1);
    // Ours, then the list's validation message on the value the header refused.
    ASSERT_EQ(ui.dialogs.messages().size(), 2u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("请注意:"));
    EXPECT_EQ(ui.dialogs.messageTexts().front(), QStringLiteral("该单据号码已存在!请检查!"));
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("“JH20140411001”不是“单据号码”的有效值。"));
    EXPECT_EQ(headerText(u"djhm"), QStringLiteral("XS20140411001"));
    // The refused edit was the first one since opening, so both marks must come from it: the
    // header marks before it checks the number.
    EXPECT_TRUE(w->changed());
    EXPECT_TRUE(w->receiptChanged());
    (void)w->dw_1->setText(1, u"djhm", QStringLiteral("XS20140411001"));  // the refused text taken back

    // A stored document given another number does not take its own stored one back.
    w->loadDocument(QStringLiteral("XS20140401001"));
    // 009 exists only on screen. The database still holds the document under 001, so typing 001
    // again meets its own stored row and is refused.
    ASSERT_EQ(w->dw_1->setText(1, u"djhm", QStringLiteral("XS20140401009")), 1);
    EXPECT_EQ(w->dw_1->setText(1, u"djhm", QStringLiteral("XS20140401001")), -1);
    EXPECT_EQ(headerText(u"djhm"), QStringLiteral("XS20140401009"));
    // Each refusal shows two messages, so the second one starts at index 2.
    ASSERT_EQ(ui.dialogs.messages().size(), 4u);
    EXPECT_EQ(ui.dialogs.messageTexts()[2], QStringLiteral("该单据号码已存在!请检查!"));
}

TEST_F(HeaderEntry, TheLookUpSavesFirstAndGoesOnOnlyWhenTheSaveCompletedOrWasDeclined)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx, kpqk) VALUES "
                        "('XS20140401001', '2014-04-01 00:00:00', 'K2', 2, '增值税发票');"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm) VALUES ('XS20140401001', 'P1', 1, 2, '01')"));

    // Nothing pending: no question, the chosen document is loaded.
    whenPicked("w_sel_xsd", QStringLiteral("XS20140401001"));
    // open() left no mark, so offerSave asks nothing and the picker opens at once.
    press("b_dh");
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_EQ(w->loaded, QStringList{QStringLiteral("XS20140401001")});
    EXPECT_EQ(w->dw_2->dataObject(), QStringLiteral("d_xsdmx_hs"));
    EXPECT_EQ(lines().rowCount(), 1);
    EXPECT_EQ(w->dw_3->store()->rowCount(), 1);
    // This document has no receipt, so the row is the blank one loadDocument inserts, with a null
    // account.
    EXPECT_TRUE(w->dw_3->store()->item(1, u"zh").isNull());

    // Pending changes, Yes, and a save that does not complete: no pick list, the edits stay.
    (void)w->dw_1->setText(1, u"bz", QStringLiteral("改过"));   // what became of it is read below
    // No picker reaction is queued for this pass, because the pick list must not open after the
    // failed save.
    w->saveCompletes = false;
    ui.dialogs.answer(1);
    press("b_dh");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("当前记录已修改,是否保存?")});
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("提示"));
    EXPECT_EQ(w->saves, 1);
    EXPECT_EQ(w->loaded.size(), 1);
    EXPECT_EQ(headerText(u"bz"), QStringLiteral("改过"));
    EXPECT_TRUE(w->changed());

    // No, and the pick list cancelled: the document stays with its edits and flags.
    ui.dialogs.answer(2);
    whenPicked("w_sel_xsd", QStringLiteral("-1"));
    press("b_dh");
    // Still the one attempt from before: No goes on to the pick list without saving.
    EXPECT_EQ(w->saves, 1);
    EXPECT_EQ(w->loaded.size(), 1);
    EXPECT_EQ(headerText(u"bz"), QStringLiteral("改过"));
    EXPECT_TRUE(w->changed());

    // Yes with a save that completes: the pick list opens and its choice is loaded.
    w->saveCompletes = true;
    ui.dialogs.answer(1);
    whenPicked("w_sel_xsd", QStringLiteral("XS20140401001"));
    press("b_dh");
    EXPECT_EQ(w->saves, 2);
    EXPECT_EQ(w->loaded.size(), 2);
    // The completed save and the load after it both settle the marks.
    EXPECT_FALSE(w->changed());
}

} // namespace
