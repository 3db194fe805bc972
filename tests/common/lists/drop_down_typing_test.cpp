#include "lists_window.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QComboBox>

namespace {

using DropDownTyping = ListsWindow;

// A drop-down list that takes typing shows the picked entry's text in its edit, and a listed
// text typed into it picks that entry.
TEST_F(DropDownTyping, AListedTextPicksItsEntry)
{
    ASSERT_EQ(window->dw_1->setDataObject(library, QStringLiteral("d_lists_order")), 1);
    activate();
    window->dw_1->setFocus();
    ASSERT_EQ(window->dw_1->setColumn(u"maker"), 1);
    const auto* box = window->dw_1->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QStringLiteral("诺基亚"));
    EXPECT_EQ(window->dw_1->setText(1, u"maker", QStringLiteral("三星")), 1);
    EXPECT_EQ(window->dw_1->store()->item(1, u"maker").toString(), QStringLiteral("S"));
    EXPECT_EQ(box->currentText(), QStringLiteral("三星"));
}

} // namespace
