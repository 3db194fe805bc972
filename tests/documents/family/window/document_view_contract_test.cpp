// The family's views: a member's window opened by number, locked. The header takes no
// typing, no button but print and exit can be pressed, and nothing is written; print and
// exit act.
#include "contract_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/preview/register_preview_windows.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

using test::contract::ContractFixture;
using test::contract::ContractView;
using test::contract::MemberName;

class DocumentView : public ContractFixture, public ::testing::WithParamInterface<ContractView> {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        test::registerDocumentPrinting();
        common::registerPreviewWindows(rt::windowClasses());
        test::printForCompany(folder, 10);
    }
};

TEST_P(DocumentView, OpensLockedWithOnlyPrintAndExitActing)
{
    const ContractView& v = GetParam();
    const test::contract::ContractMember& m = test::contract::member(v.memberClassName);
    v.registerWindows(rt::windowClasses(), test::documentClock());
    auto& entry = openMember(m);
    const QString stored = saveDocument(entry, m, {"P1", "Q2"});
    rt::close(&entry);
    const QString before = storedCount();
    const QString logs = logged();

    auto& w = openView(v.className, stored);
    EXPECT_EQ(test::number(w), stored);
    EXPECT_GT(w.dw_2->store()->rowCount(), 0);
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);

    // The header (and the lines of a view that locks them): keys typed into them change
    // nothing.
    const auto typeKeys = [&](rt::list::ListControl& list, const char16_t* column) {
        // A locked list may refuse the moves and the text alike: what it shows is read after.
        list.setFocus();
        (void)list.setRow(1);
        (void)list.setColumn(QStringView(column));
        QWidget* keys = QApplication::focusWidget();
        QTest::keyClicks(keys && list.isAncestorOf(keys) ? keys : &list, QStringLiteral("98"));
        QTest::keyClick(keys && list.isAncestorOf(keys) ? keys : &list, Qt::Key_Tab);
        (void)list.acceptText();
    };
    const QString lines = shown(w, "sl", "dw_2");
    typeKeys(*w.dw_1, u"djhm");
    EXPECT_EQ(test::number(w), stored);
    if (v.linesLocked) {
        typeKeys(*w.dw_2, m.quantityColumn);
        EXPECT_EQ(shown(w, "sl", "dw_2"), lines);
    }
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);

    // Every button of the design but print and exit is disabled; a click on one does nothing.
    int buttons = 0;
    for (QAbstractButton* button : w.widget()->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName();
        if (!name.startsWith(u"cb_"))
            continue;
        ++buttons;
        const bool acts = name == u"cb_7" || name == u"cb_4";
        EXPECT_EQ(button->isEnabled(), acts) << name.toStdString();
        if (!acts)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_GT(buttons, 2);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(storedCount(), before);
    EXPECT_EQ(logged(), logs);
    EXPECT_EQ(test::number(w), stored);

    bool printed = false;
    ui.modal.whenOpened(QString::fromLatin1(v.preview), [&](rt::Window& preview) {
        printed = true;
        rt::close(&preview);
    });
    press(w, "cb_7");
    EXPECT_TRUE(printed);
    press(w, "cb_4");
    EXPECT_EQ(rt::findWindow(QString::fromLatin1(v.className)), nullptr);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(storedCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Views, DocumentView, ::testing::ValuesIn(test::contract::views()), MemberName());

} // namespace
