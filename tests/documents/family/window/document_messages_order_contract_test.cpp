// What the family's line buttons and delete say, and what follows each message, for every
// member as an operator drives it: the number erased with the keys, the buttons pressed with
// the mouse, the messages read in the order they were shown.
#include "contract_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>

#include <string_view>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

class DocumentMessagesOrder : public test::contract::MemberContract {
protected:
    // True when the input focus stands in `list` (on the list or in one of its editors).
    static bool focusIn(const rt::list::ListControl& list)
    {
        rt::testing::processEvents();
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == &list || list.isAncestorOf(focus));
    }

    // Empties the lines with 删行, each answered Yes.
    void deleteEveryLine(documents::DocumentWindow& w)
    {
        while (w.dw_2->store()->rowCount() > 0) {
            ASSERT_EQ(w.dw_2->setRow(1), 1);
            ui.dialogs.answer(1);
            press(w, "cb_6");
        }
        said();
    }
};

// 增行 with the number erased says so once and gives the header the focus; 商品选择 on empty
// lines says the same and opens the product picker after it all the same.
TEST_P(DocumentMessagesOrder, AnErasedNumberIsToldBeforeTheLinesAndThePickerGoOn)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    deleteEveryLine(w);
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
    said();

    press(w, "cb_5");
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(focusIn(*w.dw_1));

    if (!w.control(QStringLiteral("cb_14")))
        return;
    const QString picker = QString::fromLatin1(w.member().productPicker);
    rt::windowClasses().add<test::contract::PickerStandIn>(picker);
    // The transfer's picker writes into the current line only: without one it is not opened.
    const bool opensAllTheSame = std::string_view(m.className) != "w_ckdb_pl";
    QString toldBeforePicker = QStringLiteral("(not opened)");
    if (opensAllTheSame)
        ui.modal.whenOpened(picker, [&](rt::Window& opened) {
            toldBeforePicker = said();
            rt::close(&opened);
        });
    press(w, "cb_14");
    if (opensAllTheSame) {
        EXPECT_EQ(toldBeforePicker, "[单据号码#]不能为空");
        EXPECT_EQ(said(), "");
    } else {
        EXPECT_EQ(rt::findWindow(picker), nullptr);
        EXPECT_EQ(said(), "[单据号码#]不能为空");
    }
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

// Quick copy with no current line says so and puts the focus into the lines, which then start
// their first line; with the number erased, that start says in its turn that the number is
// missing and the header takes the focus.
TEST_P(DocumentMessagesOrder, QuickCopyWithoutALineIsToldAndTheLinesStartOne)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const char* quickCopy = w.member().quickCopyButton;
    if (!quickCopy || !w.control(QString::fromLatin1(quickCopy)))
        GTEST_SKIP() << "no quick copy";
    deleteEveryLine(w);
    w.dw_1->setFocus();
    press(w, quickCopy);
    EXPECT_EQ(said(), "你还未选择当前记录行");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_TRUE(focusIn(*w.dw_2));

    deleteEveryLine(w);
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
    said();
    press(w, quickCopy);
    EXPECT_EQ(said(), "你还未选择当前记录行|[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(focusIn(*w.dw_1));
}

// "删除成功!" is told once the delete is committed, over the new document that takes the
// deleted one's place.
TEST_P(DocumentMessagesOrder, TheDeleteIsToldOverTheNewDocument)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString deleted = saveDocument(w, m, {"P1"});
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("改"));
    ui.dialogs.acknowledgeOkMessages(false);
    QString whenTold;
    ui.dialogs.answer(1);
    ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
        if (request.text == QStringLiteral("删除成功!")) {
            const rt::list::ListStore& header = *w.dw_1->store();
            const rt::list::RowStatus status = header.rowStatus(1);
            whenTold = storedUnder(deleted) + QStringLiteral(" new:")
                       + QString::number(status == rt::list::RowStatus::New || status == rt::list::RowStatus::NewModified)
                       + QStringLiteral(" remark:") + header.item(1, u"bz").toString();
        }
        return rt::DialogReply{1, {}};
    });
    press(w, "cb_2");
    EXPECT_EQ(said(), QString::fromUtf8(m.deleteQuestion) + QStringLiteral("|删除成功!"));
    EXPECT_EQ(whenTold, "0/0/0 new:1 remark:");
    EXPECT_TRUE(w.if_add);
}

// Yes to the question of 增加 or of a step runs the save: its refusal is told after the
// question, and the document stays with its edits and flags, for a save that did not complete
// lets nothing replace what it could not store.
TEST_P(DocumentMessagesOrder, ASaveThatRefusesAfterYesIsToldAndKeepsTheDocument)
{
    const ContractMember& m = GetParam();
    const struct {
        const char* name;
        const char* button;
        const char* question;
    } commands[] = {{"增加", "cb_1", "当前记录已修改,是否保存?"}, {"oldest", nullptr, "数据已被修改，是否保存?"}};
    auto& w = openMember(m);
    saveDocument(w, m, {"Q2"});
    press(w, "cb_1");
    const QString storedBefore = storedCount();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        typeDocument(w, m, {"P1"});
        typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
        const int lines = w.dw_2->store()->rowCount();
        said();
        ui.dialogs.answer(1);
        press(w, c.button ? c.button : m.steps[0]);
        EXPECT_EQ(said(), QString::fromUtf8(c.question) + QStringLiteral("|单据号码不能为空"));
        EXPECT_TRUE(test::number(w).trimmed().isEmpty());
        EXPECT_EQ(w.dw_2->store()->rowCount(), lines);
        EXPECT_TRUE(w.if_changed && w.if_add);
        EXPECT_EQ(storedCount(), storedBefore);
        ui.dialogs.answer(2);
        press(w, "cb_1");
        said();
    }
}

// Yes to 增加's question saves first: the question, the save's outcome, then the new document.
TEST_P(DocumentMessagesOrder, YesToTheNewDocumentsQuestionSavesBeforeTheNewOneComes)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    const QString typed = test::number(w);
    said();
    ui.dialogs.answer(1);
    press(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|数据已保存成功!");
    EXPECT_EQ(storedUnder(typed), stored(m, 1, 0));
    EXPECT_NE(test::number(w), typed);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
}

// 打印 with an edit still being typed takes it, tells that the document is changed and opens
// no preview.
TEST_P(DocumentMessagesOrder, PrintWithAnEditBeingTypedIsToldAndOpensNothing)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    saveDocument(w, m, {"P1"});
    typeStaying(*w.dw_1, 1, u"bz", QStringLiteral("改"));
    press(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    for (const char* preview : {"w_preview", "w_preview_dj"})
        EXPECT_EQ(rt::findWindow(QString::fromLatin1(preview)), nullptr) << preview;
    EXPECT_EQ(w.dw_1->store()->item(1, u"bz").toString(), "改");
    EXPECT_TRUE(w.if_changed);
}

// "数据已保存成功!" is told once the document is stored, before the log records the save; a
// cash row typed with it is stored by then too.
TEST_P(DocumentMessagesOrder, TheSaveIsToldOnceStoredAndLoggedAfter)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    if (m.cashColumn)
        typeCash(w, m, QStringLiteral("30"));
    said();
    ui.dialogs.acknowledgeOkMessages(false);
    QString whenTold;
    ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
        if (request.text == QStringLiteral("数据已保存成功!"))
            whenTold = storedUnder(test::number(w)) + QStringLiteral(" logged:") + logged();
        return rt::DialogReply{1, {}};
    });
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    const QString number = test::number(w);
    EXPECT_EQ(whenTold, stored(m, 1, m.cashColumn ? 1 : 0) + QStringLiteral(" logged:"));
    EXPECT_EQ(logged(), savedLog(m, number));
}

INSTANTIATE_TEST_SUITE_P(Members, DocumentMessagesOrder, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace
